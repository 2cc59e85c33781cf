#pragma once
// A small window that stands beside the open colour chooser and shows a
// picture with one line of text under it, so that the user sees a colour in
// use while choosing it. It takes no input.

#include <string_view>

#include "platform/surface/raster_surface.h"

namespace platform {

// Opens the preview (beside the colour chooser that is open, else beside the
// active window) or replaces what it shows.
void show_colour_preview(const RasterSurface& picture, std::string_view text);

// Closes the preview; nothing happens when none is open.
void close_colour_preview();

}  // namespace platform
