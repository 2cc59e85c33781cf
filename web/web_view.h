#pragma once
// The view of the web page: one model, loaded as the viewer loads it, shown
// and steered as the view window shows and steers it. The page hands in the
// pointer, the buttons and the time; this module answers with the picture,
// the title and when a held button acts next.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"
#include "viewer/model.h"
#include "viewer/navigation_steps.h"

namespace web {

// One message of the reader, in both languages; the page shows one of them.
struct LoadMessage {
    std::string english_title;
    std::string english_text;
    std::string german_title;
    std::string german_text;
};

struct WebView {
    viewer::Model model;
    std::vector<LoadMessage> messages;  // of the last load, the cap's summary included
    std::string title;
    bool title_is_first = true;  // the mouse-button hint a view opens with
    platform::RasterSurface frame{0, 0};
    std::vector<std::uint32_t> rgba;  // the frame as the canvas takes it, RGBA bytes in memory order
    int buttons = 0;                  // as the page's pointer events report them
    viewer::ButtonRepeat left;
    viewer::ButtonRepeat right;
    bool view_menu_requested = false;
};

// The first-run settings with 3d-vision on, as orbelo-render starts.
void reset_settings(WebView& view);

// Loads the model file at `path` (the page writes it into the module's file
// system) with the program's cap on messages, fitting it to a view of
// `width` x `height`. A file that cannot be read, or holds no points or
// no polylines, leaves the built-in logo, as in the viewer.
void load_model(WebView& view, const std::string& path, int width, int height);

// Starts a view of `width` x `height` device pixels as the view command does:
// stereo angle, colours, first mode, the saved views the search word selects.
// The pointer is where a saved view put it, else `pointer`, else the centre.
void start_view(WebView& view, int width, int height, std::optional<viewer::ClientPoint> pointer);

// Where the pointer stands after start_view, in the frame's pixels.
viewer::ClientPoint start_pointer(const WebView& view);

// The pointer at (x, y) of the frame turns the model, as in the view window.
void follow_pointer(WebView& view, int x, int y);

// The buttons held now (1 left, 2 right, 4 middle), at `now` microseconds.
// Returns when a held button acts next (for button_tick), or a negative value.
double set_buttons(WebView& view, int buttons, double now);
double button_tick(WebView& view, double now);

// One of the settings' eye colour pairs, by background and glasses.
void set_eye_colours(WebView& view, bool black_background, bool red_blue, viewer::EyeColours colours);

// The search word marks polylines and selects saved views.
void set_search_keyword(WebView& view, const std::string& keyword);

// The interface language of the title and the messages. The title becomes
// the current mode's hint in that language, or the first title while it
// still shows.
void set_german(WebView& view, bool german);

// Replaces the scene with the built-in logo, fitted to `width` x `height`.
void show_logo(WebView& view, int width, int height);

// Draws the frame and returns its pixels as RGBA rows.
const std::vector<std::uint32_t>& render_rgba(WebView& view);

// The frame as a PNG file, as orbelo-render writes it.
std::vector<std::uint8_t> frame_png(const WebView& view);

}  // namespace web
