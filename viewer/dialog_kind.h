#pragma once

namespace viewer {

// Window numbers: the dialog kinds, and 1 for the view window.
enum DialogKind : int {
    ControlPanel = 0,
    ViewWindowNumber = 1,
    ViewMenu = 2,
    TuneDialog = 3,
    InfoDialog = 4,
};

inline constexpr int dialog_slot_count = 5;

}  // namespace viewer
