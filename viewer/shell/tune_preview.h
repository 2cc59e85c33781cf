#pragma once
// What the colour preview of the Tune dialog shows: a small wire-frame cube
// drawn by the renderer on the pair's background, three times side by side:
// the left eye's image alone, the right eye's alone, and both overlapping.
// Through the glasses, closing one eye should make the other eye's cube
// vanish.

#include <string>

#include "platform/surface/raster_surface.h"
#include "viewer/colours.h"
#include "viewer/program.h"

namespace viewer {

// Each of the three panels is this many pixels square.
inline constexpr int tune_preview_panel = 120;

platform::RasterSurface draw_tune_preview(const EyeColours& pair, bool black_background);

// The line of text under the picture, in the interface language.
std::string tune_preview_text(const Program& program);

}  // namespace viewer
