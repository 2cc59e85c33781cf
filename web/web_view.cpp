// The web page's view: the viewer's load, view start, pointer angles, button
// steps and rendering, driven by the page's events instead of a frame loop.

#include "web/web_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "viewer/export/png_file.h"
#include "viewer/navigation_steps.h"
#include "viewer/render/prepare_view.h"
#include "viewer/render/render_view.h"
#include "viewer/scene/builtin_logo.h"
#include "viewer/scene/load_messages.h"
#include "viewer/scene/model_reader.h"

namespace web {

namespace {

using viewer::ButtonPress;
using viewer::Model;
using viewer::NavigationMode;
using viewer::OptionFlag;

constexpr double pi = std::numbers::pi;

// For titles that replace the opening one. Clearing title_is_first makes a later set_german
// rebuild the title from the mode hints.
void set_title(WebView& web, std::string title)
{
    web.title = std::move(title);
    web.title_is_first = false;
}

const char* first_title(const Model& model) { return viewer::first_view_title(viewer::is_german(model)); }

// One pass of the view's button handling at `now` microseconds, as a frame
// of the view window handles the buttons it finds held.
double handle_buttons(WebView& web, double now)
{
    // Both set_buttons and button_tick end here, so a fresh press and a repeat take the same path.
    viewer::NavigationState& navigation = web.model.navigation;
    const auto time = static_cast<std::int64_t>(now);
    const ButtonPress press =
        viewer::classify_buttons((web.buttons & 1) != 0, (web.buttons & 2) != 0, (web.buttons & 4) != 0);
    // Read before either button acts, so a left step uses the mode this pass began with, even if
    // the right button then changes it.
    const NavigationMode mode = viewer::valid_mode(navigation.navigation_mode);
    if (const auto direction =
            viewer::left_button(navigation, web.left, press == ButtonPress::left_alone, time)) {
        // The menu has no step of its own, so this case stays out of apply_mode_step. The flag
        // stays set until the page takes it.
        if (mode == NavigationMode::view_menu) {
            // The page opens its menu; the view goes on in the first mode.
            web.view_menu_requested = true;
            navigation.navigation_mode = NavigationMode::distance;
            set_title(web, viewer::mode_hint(web.model, NavigationMode::distance));
        } else if (const std::optional<std::string> title =
                       viewer::apply_mode_step(web.model, mode, *direction)) {
            set_title(web, *title);
        }
    }
    // Called on passes without a right press too, with false, so that the repeat state also learns
    // of a release.
    if (viewer::repeat_due(web.right, press == ButtonPress::right_alone, time,
                           viewer::right_repeat_delay_microseconds)) {
        navigation.navigation_mode = viewer::next_mode(navigation.navigation_mode);
        set_title(web, viewer::mode_hint(web.model, navigation.navigation_mode));
    }
    // Read after the calls above, which update held and next_due. The time returned is on the same
    // microsecond clock as `now`.
    if (press == ButtonPress::left_alone && web.left.held)
        return static_cast<double>(web.left.next_due);
    if (press == ButtonPress::right_alone && web.right.held)
        return static_cast<double>(web.right.next_due);
    return -1;
}

}  // namespace

void reset_settings(WebView& web)
{
    // Saved first because the fresh Model replaces everything in the old one, scene and search
    // word included; a model must therefore be loaded after this call, not before.
    const bool german = viewer::is_german(web.model);
    web.model = Model{};
    web.model.option_flags.set(OptionFlag::stereo_on, true);
    web.model.option_flags.set(OptionFlag::german, german);
}

void load_model(WebView& web, const std::string& path, int width, int height)
{
    Model& model = web.model;
    // A width or height of zero or less becomes 1. The size is set before the load because the
    // reader fits the model to it.
    model.view.surface_width = std::max(width, 1);
    model.view.surface_height = std::max(height, 1);
    web.messages.clear();
    // The texts are copied into strings of their own, so the list does not depend on how long the
    // reader's message lives.
    model.message_sink = [&web](Model&, const viewer::Message& message) {
        web.messages.push_back({std::string(message.english_title), std::string(message.english_text),
                                std::string(message.german_title), std::string(message.german_text)});
    };
    viewer::load_model_with_capped_messages(model, path);
    model.message_sink = nullptr;
}

void start_view(WebView& web, int width, int height, std::optional<viewer::ClientPoint> pointer)
{
    Model& model = web.model;
    viewer::ViewState& view = model.view;
    // Set before prepare_view, whose fallback pointer is the centre worked out from this view.
    view.surface_width = std::max(width, 1);
    view.surface_height = std::max(height, 1);
    model.navigation.navigation_mode = NavigationMode::distance;
    // Until the pointer comes over the canvas it stands at the centre, as
    // orbelo-render draws a picture that no saved view places.
    viewer::prepare_view(model, pointer.value_or(viewer::client_centre(view)));
    // Assigned directly, since set_title would clear title_is_first.
    web.title = first_title(model);
    web.title_is_first = true;
    // A button held in the previous view does not carry over; the page has to report it again
    // through set_buttons.
    web.buttons = 0;
    web.left = {};
    web.right = {};
    if (web.frame.width() != view.surface_width || web.frame.height() != view.surface_height)
        web.frame = platform::RasterSurface(view.surface_width, view.surface_height);
}

viewer::ClientPoint start_pointer(const WebView& web)
{
    const viewer::ViewState& view = web.model.view;
    // Works the position back from the angles. At width 800, a gamma of pi/2 gives 800 - 200 =
    // 600; at height 600, an alpha of pi gives 300.
    const double x = view.surface_width - view.gamma_rad * view.surface_width / (2 * pi);
    const double y = view.alpha_rad * view.surface_height / (2 * pi);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

void follow_pointer(WebView& web, int x, int y) { viewer::turn_by_pointer(web.model.view, {x, y}); }

double set_buttons(WebView& web, int buttons, double now)
{
    // Keeps the three known bits, so 9 becomes 1 and still counts as the left button alone.
    web.buttons = buttons & 7;
    return handle_buttons(web, now);
}

// Uses the buttons last given to set_buttons, so a release has to arrive there to end the repeats.
double button_tick(WebView& web, double now) { return handle_buttons(web, now); }

void set_eye_colours(WebView& web, bool black_background, bool red_blue, viewer::EyeColours colours)
{
    // The nested choice names one of four pairs and assigns to it; black with red_blue false sets
    // eye_colours_black_red_green. The active colours are not touched here.
    viewer::ColourSettings& c = web.model.colours;
    (black_background ? (red_blue ? c.eye_colours_black_red_blue : c.eye_colours_black_red_green)
                      : (red_blue ? c.eye_colours_white_red_blue : c.eye_colours_white_red_green)) = colours;
}

void set_search_keyword(WebView& web, const std::string& keyword) { web.model.search_keyword = keyword; }

void set_german(WebView& web, bool german)
{
    // The flag and the hints change before the title is rebuilt from the model. title_is_first
    // keeps its value, so a second switch picks the same kind of title.
    web.model.option_flags.set(OptionFlag::german, german);
    web.model.navigation.mode_hints = viewer::build_mode_hints(german);
    web.title = web.title_is_first ? first_title(web.model)
                                   : viewer::mode_hint(web.model, web.model.navigation.navigation_mode);
}

void show_logo(WebView& web, int width, int height)
{
    Model& model = web.model;
    model.view.surface_width = std::max(width, 1);
    model.view.surface_height = std::max(height, 1);
    // Emptied before the logo loads, so nothing of the previous model is left beside it.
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
    // The model borrows the frame for this one draw and gives it up below.
    model.current_surface = &web.frame;
    viewer::render_view(model, viewer::EyeThreads::One);
    model.current_surface = nullptr;
    const std::size_t count =
        static_cast<std::size_t>(web.frame.width()) * static_cast<std::size_t>(web.frame.height());
    // Resizing may move the pixels, so an address taken from an earlier call may no longer hold
    // after a change of size.
    web.rgba.resize(count);
    const platform::Pixel* pixels = web.frame.pixels();
    std::uint32_t* out = web.rgba.data();
    // Red, green, blue and an opaque alpha in memory order (WebAssembly is
    // little-endian) from 0x00RRGGBB.
    for (std::size_t i = 0; i < count; ++i) {
        const platform::Pixel p = pixels[i];
        // Swaps red and blue and leaves green in place: 0x00112233 becomes 0xFF332211, stored as
        // bytes 11 22 33 FF.
        out[i] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
    return web.rgba;
}

// Encodes the frame as last drawn; changes made since then show only after another render_rgba.
std::vector<std::uint8_t> frame_png(const WebView& web) { return viewer::encode_png(web.frame); }

}  // namespace web
