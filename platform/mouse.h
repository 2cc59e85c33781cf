#pragma once

#include "platform/geometry.h"
#include "platform/window.h"

namespace platform {

enum class PointerShape { Arrow, Busy };

void set_pointer_shape(PointerShape shape);

// The pointer position in client pixels of `window`; it may lie outside.
Point pointer_position(WindowHandle window);
void move_pointer_to(Point screen_position);

struct MouseButtons {
    bool left = false;
    bool right = false;
    bool middle = false;
    friend bool operator==(const MouseButtons&, const MouseButtons&) = default;
};

// The buttons as they are at this moment, not as the queue last saw them.
MouseButtons mouse_buttons();

// How often the right button alone went down over `window` since the last
// call, as the window system reported it. A tap whose press and release both
// fall between two reads of mouse_buttons() counts here too.
int take_right_presses(WindowHandle window);

}  // namespace platform
