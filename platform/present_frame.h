#pragma once
// The hook between the off-screen bitmap and a window.

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface/raster_surface.h"
#include "platform/window.h"

namespace platform {

// Shows a finished frame at (0, 0) of the window's client area in one piece,
// from the frame's own buffer (the window keeps a share of it until the next
// frame, so no copy is made). At most one frame is presented per display
// refresh: the call returns once the frame is on its way, waiting (without
// spinning) when frames come faster.
void present_frame(WindowHandle window, const RasterSurface& frame);

// The window's client area in the screen's device pixels: the size of the
// frames to present to it. Larger than client_size() on a screen that Qt
// scales (HiDPI), so that the picture is drawn at the screen's resolution.
Size frame_size(WindowHandle window);

// The pointer relative to the window's client area, in the pixels of its
// frames (see frame_size).
Point pointer_in_frame(WindowHandle window);

// When the frame after the one due at `due` and presented at `now` is due:
// one interval after `due`, so that a frame that is a little late does not
// move the schedule (which would slow the rate down by every delay); after a
// stall of a whole interval or more, one interval from now.
constexpr std::int64_t next_frame_due(std::int64_t due, std::int64_t now, std::int64_t interval)
{
    return now - due >= interval ? now + interval : due + interval;
}

}  // namespace platform
