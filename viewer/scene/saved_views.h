#pragma once
// Saved views: camera settings stored under a keyword in the model file.

#include "viewer/program.h"

namespace viewer {

// Applies the saved view whose keyword is the search word, if there is one.
void apply_saved_view(Program& program);

// Asks for a keyword and adds the current view under it to the model file.
void save_view_under_keyword(Program& program, int cursor_x, int cursor_y);

}  // namespace viewer
