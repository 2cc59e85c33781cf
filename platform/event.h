#pragma once
// The program's view of one window message.

#include "platform/window.h"

namespace platform {

enum class EventKind {
    None = 0,
    Other = 1,
    MouseEvent = 2,            // pointer moved or button pressed/released
    MouseButtonEvent = 3,      // a MouseEvent sent while a button was held, for the current output window
    CloseRequest = 4,          // close box or system menu Close; nothing is destroyed
    MenuOrSelection = 20,      // menu command, or a combo selection change (code 1)
    ControlNotification = 30,  // any other notification of a child control
    FileDrop = 40,             // a file dropped on the window; its path is dropped_file()
};

struct Event {
    EventKind kind = EventKind::None;
    int dialog = -1;           // the number given to create_window
    int control_id = 0;        // for ControlNotification and MenuOrSelection
    WindowHandle window;       // the top-level window the message belongs to
    bool button_held = false;  // MouseEvent: a mouse button was down when it was sent
};

}  // namespace platform
