#pragma once
// The four dialogs of the viewer, built control by control in the interface language.

#include <string>
#include <vector>

#include "platform/window.h"
#include "viewer/program.h"

namespace viewer {

// One row of a dialog's control table, with the caption and geometry of the
// language given.
struct ControlRow {
    int id = 0;
    platform::ControlKind kind = platform::ControlKind::Text;
    platform::Rect rect;
    std::string caption;
    bool tab_stop = false;
    bool group_start = false;
};

struct DialogLayout {
    std::string title;
    platform::Rect outer;              // screen position and outer size
    std::vector<ControlRow> controls;  // in creation (tab) order
};

// The layout of a dialog kind for a screen of the given size; `title` is used
// by the Tune dialog only ("German|English").
DialogLayout dialog_layout(DialogKind kind, bool german, platform::Size screen, const Program& program,
                           const std::string& title);

// Creates the dialog hidden, with all its controls, into program.dialogs[kind].
void build_dialog(Program& program, DialogKind kind, const std::string& title);
// Shows it; the first control with a tab stop takes the focus.
void show_dialog(Program& program, DialogKind kind);
void destroy_dialog(Program& program, DialogKind kind);
// The control `id` of an open dialog, or no window.
platform::WindowHandle dialog_control(const Program& program, DialogKind kind, int id);

}  // namespace viewer
