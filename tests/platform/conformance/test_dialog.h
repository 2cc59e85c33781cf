#pragma once
// The dialog the backend tests share: two radio groups, an edit, a combo, a
// button and a label, created hidden.

#include "platform/window.h"

namespace platform::test_dialog {

constexpr int number = 7;

// Its controls, in the order they are made.
constexpr int name_label = 1;
constexpr int name_edit = 2;
constexpr int radio_a = 3;  // A and B are one group, C and D another
constexpr int radio_b = 4;
constexpr int radio_c = 5;
constexpr int radio_d = 6;
constexpr int word_combo = 7;
constexpr int go_button = 8;

inline WindowHandle create()
{
    const WindowHandle d = create_window(number, WindowStyle::Dialog, "Test", {10, 20, 300, 200});
    create_control(d, {name_label, ControlKind::Text, {0, 0, 50, 20}, "&Name:", false, false});
    create_control(d, {name_edit, ControlKind::Edit, {50, 0, 50, 20}, "", true, false});
    create_control(d, {radio_a, ControlKind::Radio, {0, 30, 50, 20}, "A", true, true});
    create_control(d, {radio_b, ControlKind::Radio, {0, 50, 50, 20}, "B", false, false});
    create_control(d, {radio_c, ControlKind::Radio, {0, 70, 50, 20}, "C", true, true});
    create_control(d, {radio_d, ControlKind::Radio, {0, 90, 50, 20}, "D", true, false});
    create_control(d, {word_combo, ControlKind::Combo, {0, 110, 90, 100}, "", true, false});
    create_control(d, {go_button, ControlKind::PushButton, {0, 140, 90, 25}, "&Go", true, false});
    return d;
}

}  // namespace platform::test_dialog
