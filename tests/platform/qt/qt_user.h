#pragma once
// What a user does to the desktop backend's windows, sent as Qt input events
// on the offscreen platform, and what the program sees of it.

#include <ostream>
#include <vector>

#include <QWidget>

#include "platform/event.h"
#include "platform/window.h"

namespace platform::qt_test {

struct Seen {
    EventKind kind;
    int control_id;
    friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& seen, std::ostream* out);

// Every event the program would take now, in order (all of them of `dialog`).
std::vector<Seen> drain(int dialog);

QWidget* widget(WindowHandle handle);
// Shows the window and waits until it is the active one.
void show_and_activate(WindowHandle window);

void click(WindowHandle control);                        // the left button, where it hits the control
void type_text(WindowHandle control, const char* text);  // into the focused control
void press_tab(bool shift = false);
void press_mnemonic(WindowHandle window, char letter);  // Alt + letter
void press_key(WindowHandle window, char letter);       // the letter alone, to the focused control
void choose_item(WindowHandle combo, int index);        // drop the list down, click the item
void close_box(WindowHandle window);                    // what the window manager's close box does

constexpr EventKind note = EventKind::ControlNotification;

}  // namespace platform::qt_test
