#pragma once

#include <cstddef>

namespace viewer {

// Window numbers: the dialog kinds, and 1 for the view window.
enum class DialogKind : int {
    ControlPanel = 0,
    ViewWindowNumber = 1,
    ViewMenu = 2,
    TuneDialog = 3,
    InfoDialog = 4,
};

inline constexpr int dialog_slot_count = 5;

// The number by which the platform's window calls know the window.
constexpr int window_number(DialogKind kind) { return static_cast<int>(kind); }

// The index of a dialog kind in Program::dialogs.
constexpr std::size_t slot(DialogKind kind) { return static_cast<std::size_t>(kind); }

// The same numbers by name, for the platform's window calls.
namespace window_id {
inline constexpr int panel = window_number(DialogKind::ControlPanel);
inline constexpr int view = window_number(DialogKind::ViewWindowNumber);
inline constexpr int view_menu = window_number(DialogKind::ViewMenu);
inline constexpr int tune = window_number(DialogKind::TuneDialog);
inline constexpr int info = window_number(DialogKind::InfoDialog);
}  // namespace window_id

}  // namespace viewer
