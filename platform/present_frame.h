#pragma once
// The hook between the off-screen bitmap and a window.

#include "platform/surface/raster_surface.h"
#include "platform/window.h"

namespace platform {

// Copies a finished frame to (0, 0) of the window's client area in one piece.
// At most one frame is presented per display refresh: the call returns once
// the frame is on its way, waiting (without spinning) when frames come faster.
void present_frame(WindowHandle window, const RasterSurface& frame);

}  // namespace platform
