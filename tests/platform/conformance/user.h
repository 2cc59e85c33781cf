#pragma once
// What a user does to a backend's windows, the same for both backends: the
// headless one plays it as script steps, the desktop one sends it as input
// events on Qt's offscreen platform. Each test executable of the
// conformance suite links exactly one of the two.

#include <ostream>
#include <vector>

#include "platform/event.h"
#include "platform/window.h"

namespace platform::conformance {

struct Seen {
    EventKind kind;
    int control_id;
    friend bool operator==(const Seen&, const Seen&) = default;
};

inline void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << "{" << static_cast<int>(seen.kind) << ", " << seen.control_id << "}";
}

constexpr EventKind note = EventKind::ControlNotification;

// A backend without windows, answers or records left from an earlier test.
void start_backend();
// Shows the dialog and waits until it is the active window.
void show_dialog(WindowHandle dialog);
// Every event the program would take now, in order (all of them of `dialog`).
std::vector<Seen> drain(int dialog);

void click(WindowHandle control);  // the left button on the control
// Into the control, which the user clicks first when it has no focus.
void type_text(WindowHandle control, const char* text);
void press_tab(bool shift = false);
void press_mnemonic(WindowHandle window, char letter);  // Alt + letter
void press_key(WindowHandle window, char letter);       // the letter alone
void choose_item(WindowHandle combo, int index);        // drop the list down, click the item
void close_box(WindowHandle window);

}  // namespace platform::conformance
