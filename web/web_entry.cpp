// The functions the page calls (orbelo.js). One view per module instance;
// texts go out as UTF-8 C strings that stay valid until the next call.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

#include "viewer/option_flags.h"
#include "web/web_view.h"

namespace {

web::WebView& state()
{
    static web::WebView view;
    return view;
}

std::string& text_out()
{
    static std::string text;
    return text;
}

const char* out(std::string text)
{
    text_out() = std::move(text);
    return text_out().c_str();
}

std::vector<std::uint8_t>& png_out()
{
    static std::vector<std::uint8_t> png;
    return png;
}

// The fields of one message: 0 English title, 1 English text, 2 German title, 3 German text.
const std::string& message_field(const web::LoadMessage& message, int field)
{
    switch (field) {
    case 0: return message.english_title;
    case 1: return message.english_text;
    case 2: return message.german_title;
    default: return message.german_text;
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void orbelo_reset_settings() { web::reset_settings(state()); }

// Bits as the settings file keeps them: 1 3d-vision, 2 black background,
// 4 red/blue glasses, 8 radii, 16 German.
EMSCRIPTEN_KEEPALIVE void orbelo_set_option(int bit, int on)
{
    if (bit == static_cast<int>(viewer::OptionFlag::german))
        web::set_german(state(), on != 0);
    else
        state().model.option_flags.set(static_cast<viewer::OptionFlag>(bit), on != 0);
}

EMSCRIPTEN_KEEPALIVE int orbelo_option(int bit)
{
    return state().model.option_flags.has(static_cast<viewer::OptionFlag>(bit)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void orbelo_load(const char* path, int width, int height)
{
    web::load_model(state(), path, width, height);
}

// Colours as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE void orbelo_set_eye_colours(int black_background, int red_blue, int left, int right)
{
    const auto rgb = [](int value) {
        return viewer::Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                           static_cast<std::uint8_t>(value)};
    };
    web::set_eye_colours(state(), black_background != 0, red_blue != 0, {rgb(left), rgb(right)});
}

// The eye colour of the view: 0 left, 1 right, as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE int orbelo_eye_colour(int eye)
{
    const viewer::Rgb c = eye == 0 ? state().model.active_colours.left : state().model.active_colours.right;
    return (c.red << 16) | (c.green << 8) | c.blue;
}

EMSCRIPTEN_KEEPALIVE void orbelo_show_logo(int width, int height) { web::show_logo(state(), width, height); }

EMSCRIPTEN_KEEPALIVE int orbelo_message_count() { return static_cast<int>(state().messages.size()); }

EMSCRIPTEN_KEEPALIVE const char* orbelo_message(int index, int field)
{
    const auto& messages = state().messages;
    if (index < 0 || static_cast<std::size_t>(index) >= messages.size())
        return out({});
    return out(message_field(messages[static_cast<std::size_t>(index)], field));
}

EMSCRIPTEN_KEEPALIVE void orbelo_set_search(const char* keyword)
{
    web::set_search_keyword(state(), keyword);
}

EMSCRIPTEN_KEEPALIVE const char* orbelo_search() { return out(state().model.search_keyword); }

EMSCRIPTEN_KEEPALIVE int orbelo_saved_view_count()
{
    return static_cast<int>(state().model.saved_views.size());
}

// The keyword of a saved view: its line up to the first comma.
EMSCRIPTEN_KEEPALIVE const char* orbelo_saved_view_keyword(int index)
{
    const auto& views = state().model.saved_views;
    if (index < 0 || static_cast<std::size_t>(index) >= views.size())
        return out({});
    const std::string& line = views[static_cast<std::size_t>(index)];
    return out(line.substr(0, line.find(',')));
}

EMSCRIPTEN_KEEPALIVE double orbelo_distance() { return state().model.view.distance; }

EMSCRIPTEN_KEEPALIVE int orbelo_point_count() { return state().model.scene.point_count; }
EMSCRIPTEN_KEEPALIVE int orbelo_polyline_count() { return state().model.scene.polyline_count; }

// A pointer at x < 0 means none given: the centre, unless a saved view places it.
EMSCRIPTEN_KEEPALIVE void orbelo_start_view(int width, int height, int x, int y)
{
    std::optional<viewer::ClientPoint> pointer;
    if (x >= 0 && y >= 0)
        pointer = viewer::ClientPoint{x, y};
    web::start_view(state(), width, height, pointer);
}

EMSCRIPTEN_KEEPALIVE int orbelo_start_pointer_x() { return web::start_pointer(state()).x; }
EMSCRIPTEN_KEEPALIVE int orbelo_start_pointer_y() { return web::start_pointer(state()).y; }

EMSCRIPTEN_KEEPALIVE void orbelo_pointer(int x, int y) { web::follow_pointer(state(), x, y); }

EMSCRIPTEN_KEEPALIVE double orbelo_buttons(int buttons, double now)
{
    return web::set_buttons(state(), buttons, now);
}

EMSCRIPTEN_KEEPALIVE double orbelo_tick(double now) { return web::button_tick(state(), now); }

// Whether a step in the last mode asked for the view menu since the last call.
EMSCRIPTEN_KEEPALIVE int orbelo_take_view_menu()
{
    const bool requested = state().view_menu_requested;
    state().view_menu_requested = false;
    return requested ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* orbelo_title() { return out(state().title); }

EMSCRIPTEN_KEEPALIVE const std::uint32_t* orbelo_render() { return web::render_rgba(state()).data(); }

EMSCRIPTEN_KEEPALIVE int orbelo_frame_width() { return state().frame.width(); }
EMSCRIPTEN_KEEPALIVE int orbelo_frame_height() { return state().frame.height(); }

// The last frame as a PNG file: its size; orbelo_png_data gives the bytes.
EMSCRIPTEN_KEEPALIVE int orbelo_png()
{
    png_out() = web::frame_png(state());
    return static_cast<int>(png_out().size());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* orbelo_png_data() { return png_out().data(); }

}  // extern "C"
