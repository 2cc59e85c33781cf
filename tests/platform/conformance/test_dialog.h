#pragma once
// The dialog the backend tests share: two radio groups, an edit, a combo, a
// button and a label, created hidden.

#include "platform/window.h"

namespace platform::test_dialog {

constexpr int number = 7;

inline WindowHandle create()
{
    const WindowHandle d = create_window(number, WindowStyle::Dialog, "Test", {10, 20, 300, 200});
    create_control(d, {1, ControlKind::Text, {0, 0, 50, 20}, "&Name:", false, false});
    create_control(d, {2, ControlKind::Edit, {50, 0, 50, 20}, "", true, false});
    create_control(d, {3, ControlKind::Radio, {0, 30, 50, 20}, "A", true, true});
    create_control(d, {4, ControlKind::Radio, {0, 50, 50, 20}, "B", false, false});
    create_control(d, {5, ControlKind::Radio, {0, 70, 50, 20}, "C", true, true});
    create_control(d, {6, ControlKind::Radio, {0, 90, 50, 20}, "D", true, false});
    create_control(d, {7, ControlKind::Combo, {0, 110, 90, 100}, "", true, false});
    create_control(d, {8, ControlKind::PushButton, {0, 140, 90, 25}, "&Go", true, false});
    return d;
}

}  // namespace platform::test_dialog
