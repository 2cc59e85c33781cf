#pragma once
// Saved views: camera settings stored under a keyword in the model file.

#include <string>

#include "viewer/model.h"

namespace viewer {

// Applies the saved views whose keyword begins with the search word, in
// block order (the last one decides); each places the pointer where it was
// saved. True when at least one was applied.
bool apply_saved_view(Model& model);

// Adds the current view under `keyword` (the user's answer; empty: nothing
// happens) to the model file, with the pointer position in the view window's
// client pixels.
void save_view_under_keyword(Model& model, const std::string& keyword, int cursor_x, int cursor_y);

}  // namespace viewer
