#pragma once
// The View menu of the last mouse mode: save the view under a keyword, or
// export it as a bitmap or a metafile.

#include "viewer/program.h"

namespace viewer {

// Runs the menu over the disabled view window until one of its buttons
// closes it.
void view_menu(Program& program, int cursor_x, int cursor_y);

// The View menu's bitmap action: asks for a path, writes the last frame
// there and hands the file to the paint program.
void export_bitmap(Program& program);

}  // namespace viewer
