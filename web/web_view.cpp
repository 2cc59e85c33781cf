// The web page's view: the viewer's load, view start, pointer angles, button
// steps and rendering, driven by the page's events instead of a frame loop.

#include "web/web_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/format_number.h"
#include "viewer/export/png_file.h"
#include "viewer/render/prepare_view.h"
#include "viewer/render/render_view.h"
#include "viewer/scene/builtin_logo.h"
#include "viewer/scene/load_messages.h"
#include "viewer/scene/model_reader.h"

namespace web {

namespace {

using viewer::Model;
using viewer::NavigationMode;
using viewer::OptionFlag;

constexpr double pi = std::numbers::pi;

constexpr const char* view_title_german = "Maustasten-Funktionen: Links \"ausführen\", rechts \"wählen\".";
constexpr const char* view_title_english = "Mouse buttons: Left \"do\", right \"select\".";

constexpr double left_interval = 1e6 / 15;  // a held left button steps 15 times a second
constexpr double right_interval = 500'000;  // a held right button selects again after this

enum class Direction { First, Second };

const std::string& mode_hint(const Model& model, NavigationMode mode)
{
    return model.navigation.mode_hints[viewer::mode_number(mode) / 2];
}

const char* first_title(const Model& model)
{
    return viewer::is_german(model) ? view_title_german : view_title_english;
}

void apply_left_step(WebView& web, NavigationMode mode, Direction direction)
{
    if (mode == NavigationMode::distance || mode == NavigationMode::turn_beta ||
        mode == NavigationMode::spatial || mode == NavigationMode::view_menu)
        web.title_is_first = false;
    Model& model = web.model;
    viewer::ViewState& view = model.view;
    const bool first = direction == Direction::First;
    const double shift_step = view.distance / 100;
    switch (mode) {
    case NavigationMode::distance:
        view.distance = first ? std::min(view.distance * 1.1, 1e99) : view.distance * 0.9;
        web.title = mode_hint(model, mode) + " [vy=" + common::format_number(view.distance) + "]";
        break;
    case NavigationMode::right_left:
        view.shift_right_left =
            first ? std::min(view.shift_right_left + shift_step, double(view.surface_width))
                  : std::max(view.shift_right_left - shift_step, -double(view.surface_width));
        break;
    case NavigationMode::up_down:
        view.shift_up_down = first ? std::min(view.shift_up_down + shift_step, double(view.surface_height))
                                   : std::max(view.shift_up_down - shift_step, -double(view.surface_height));
        break;
    case NavigationMode::turn_beta:
        if (first) {
            view.beta_rad += 0.0349;
            if (view.beta_rad > 2 * pi)
                view.beta_rad -= 2 * pi;
        } else {
            view.beta_rad -= 0.0349;
            if (view.beta_rad < 0)
                view.beta_rad += 2 * pi;
        }
        web.title =
            mode_hint(model, mode) + " [beta=" + common::format_number(view.beta_rad / pi * 180) + "]";
        break;
    case NavigationMode::spatial:
        view.stereo_angle =
            first ? std::min(view.stereo_angle * 1.1, 0.2) : std::max(view.stereo_angle * 0.9, 1e-6);
        web.title = mode_hint(model, mode) + " [va=" + common::format_number(view.stereo_angle) + "]";
        break;
    case NavigationMode::view_menu:
        web.view_menu_requested = true;
        model.navigation.navigation_mode = NavigationMode::distance;
        web.title = mode_hint(model, NavigationMode::distance);
        break;
    }
}

bool repeat_due(ButtonRepeat& repeat, bool down, double now, double interval)
{
    if (!down) {
        repeat.held = false;
        return false;
    }
    if (!repeat.held) {
        repeat.held = true;
        repeat.next_due = now + interval;
        return true;
    }
    if (now < repeat.next_due)
        return false;
    repeat.next_due = now - repeat.next_due >= interval ? now + interval : repeat.next_due + interval;
    return true;
}

enum class Press { None, LeftAlone, RightAlone };

Press classify(int buttons)
{
    if (buttons == 1)
        return Press::LeftAlone;
    if (buttons == 2)
        return Press::RightAlone;
    return Press::None;
}

// One pass of the view's button handling at time `now`.
double handle_buttons(WebView& web, double now)
{
    viewer::NavigationState& navigation = web.model.navigation;
    const Press press = classify(web.buttons);
    const NavigationMode mode = viewer::valid_mode(navigation.navigation_mode);
    const std::size_t index = viewer::mode_number(mode);
    if (press == Press::LeftAlone) {
        navigation.direction_flags[index + 1] = true;
        if (repeat_due(web.left, true, now, left_interval))
            apply_left_step(web, mode,
                            navigation.direction_flags[index] ? Direction::Second : Direction::First);
    } else {
        repeat_due(web.left, false, now, left_interval);
        // Releasing the button reverses the direction of its mode for the next use.
        if (navigation.direction_flags[index + 1]) {
            navigation.direction_flags[index] = !navigation.direction_flags[index];
            navigation.direction_flags[index + 1] = false;
        }
    }
    if (repeat_due(web.right, press == Press::RightAlone, now, right_interval)) {
        navigation.navigation_mode = viewer::next_mode(navigation.navigation_mode);
        web.title = mode_hint(web.model, navigation.navigation_mode);
        web.title_is_first = false;
    }
    if (web.left.held && press == Press::LeftAlone)
        return web.left.next_due;
    if (web.right.held && press == Press::RightAlone)
        return web.right.next_due;
    return -1;
}

}  // namespace

void reset_settings(WebView& web)
{
    const bool german = viewer::is_german(web.model);
    web.model = Model{};
    web.model.option_flags.set(OptionFlag::stereo_on, true);
    web.model.option_flags.set(OptionFlag::german, german);
}

bool load_model(WebView& web, const std::string& path, int width, int height)
{
    Model& model = web.model;
    model.view.surface_width = std::max(width, 1);
    model.view.surface_height = std::max(height, 1);
    web.messages.clear();
    model.message_sink = [&web](Model&, const viewer::Message& message) {
        web.messages.push_back({std::string(message.english_title), std::string(message.english_text),
                                std::string(message.german_title), std::string(message.german_text)});
    };
    // The load fits the view to the scene; a failed load leaves it unfitted.
    model.view.distance = std::nan("");
    viewer::load_model_with_capped_messages(model, path);
    const bool loaded = !std::isnan(model.view.distance);
    if (!loaded)
        model.view.distance = viewer::ViewState{}.distance;
    model.message_sink = nullptr;
    return loaded;
}

void start_view(WebView& web, int width, int height, std::optional<viewer::ClientPoint> pointer)
{
    Model& model = web.model;
    viewer::ViewState& view = model.view;
    view.surface_width = std::max(width, 1);
    view.surface_height = std::max(height, 1);
    model.navigation.navigation_mode = NavigationMode::distance;
    // Until the pointer comes over the canvas it stands at the centre, as
    // orbelo-render draws a picture that no saved view places.
    viewer::prepare_view(model, pointer.value_or(viewer::client_centre(view)));
    web.title = first_title(model);
    web.title_is_first = true;
    web.buttons = 0;
    web.left = {};
    web.right = {};
    if (web.frame.width() != view.surface_width || web.frame.height() != view.surface_height)
        web.frame = platform::RasterSurface(view.surface_width, view.surface_height);
}

viewer::ClientPoint start_pointer(const WebView& web)
{
    const viewer::ViewState& view = web.model.view;
    const double x = view.surface_width - view.gamma_rad * view.surface_width / (2 * pi);
    const double y = view.alpha_rad * view.surface_height / (2 * pi);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

void follow_pointer(WebView& web, int x, int y) { viewer::turn_by_pointer(web.model.view, {x, y}); }

double set_buttons(WebView& web, int buttons, double now)
{
    web.buttons = buttons & 7;
    return handle_buttons(web, now);
}

double button_tick(WebView& web, double now) { return handle_buttons(web, now); }

void set_eye_colours(WebView& web, bool black_background, bool red_blue, viewer::EyeColours colours)
{
    viewer::ColourSettings& c = web.model.colours;
    (black_background ? (red_blue ? c.eye_colours_black_red_blue : c.eye_colours_black_red_green)
                      : (red_blue ? c.eye_colours_white_red_blue : c.eye_colours_white_red_green)) = colours;
}

void set_search_keyword(WebView& web, const std::string& keyword) { web.model.search_keyword = keyword; }

void set_german(WebView& web, bool german)
{
    web.model.option_flags.set(OptionFlag::german, german);
    web.model.navigation.mode_hints = viewer::build_mode_hints(german);
    web.title = web.title_is_first
                    ? first_title(web.model)
                    : mode_hint(web.model, viewer::valid_mode(web.model.navigation.navigation_mode));
}

void show_logo(WebView& web, int width, int height)
{
    Model& model = web.model;
    model.view.surface_width = std::max(width, 1);
    model.view.surface_height = std::max(height, 1);
    model.scene.point_count = 0;
    model.scene.polyline_count = 0;
    model.scene.object_count = 0;
    model.saved_views.clear();
    viewer::load_builtin_logo(model);
    web.messages.clear();
}

const std::vector<std::uint32_t>& render_rgba(WebView& web)
{
    Model& model = web.model;
    model.current_surface = &web.frame;
    viewer::render_view(model, viewer::EyeThreads::One);
    model.current_surface = nullptr;
    const std::size_t count =
        static_cast<std::size_t>(web.frame.width()) * static_cast<std::size_t>(web.frame.height());
    web.rgba.resize(count);
    const platform::Pixel* pixels = web.frame.pixels();
    std::uint32_t* out = web.rgba.data();
    // Red, green, blue and an opaque alpha in memory order (WebAssembly is
    // little-endian) from 0x00RRGGBB.
    for (std::size_t i = 0; i < count; ++i) {
        const platform::Pixel p = pixels[i];
        out[i] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
    return web.rgba;
}

std::vector<std::uint8_t> frame_png(const WebView& web) { return viewer::encode_png(web.frame); }

}  // namespace web
