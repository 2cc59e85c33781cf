// The user of the conformance suite on the desktop backend: real input events
// on Qt's offscreen platform.

#include "tests/platform/conformance/user.h"
#include "tests/platform/qt/qt_user.h"

namespace platform::conformance {

void start_backend() {}

void show_dialog(WindowHandle dialog) { qt_test::show_and_activate(dialog); }

std::vector<Seen> drain(int dialog)
{
    std::vector<Seen> seen;
    for (const qt_test::Seen& s : qt_test::drain(dialog))
        seen.push_back({s.kind, s.control_id});
    return seen;
}

void click(WindowHandle control) { qt_test::click(control); }

// The desktop types into the focused control.
void type_text(WindowHandle control, const char* text)
{
    if (focused_window() != control)
        qt_test::click(control);
    qt_test::type_text(control, text);
}

void press_tab(bool shift) { qt_test::press_tab(shift); }
void press_mnemonic(WindowHandle window, char letter) { qt_test::press_mnemonic(window, letter); }
void press_key(WindowHandle window, char letter) { qt_test::press_key(window, letter); }
void choose_item(WindowHandle combo, int index) { qt_test::choose_item(combo, index); }
void close_box(WindowHandle window) { qt_test::close_box(window); }

}  // namespace platform::conformance
