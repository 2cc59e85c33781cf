#pragma once

#include "viewer/model.h"

namespace viewer {

// Fills the scene with the built-in logo (53 points, 22 polylines, 1 object)
// when it has no points or no polylines; otherwise does nothing.
void load_builtin_logo(Model& model);

// Sets object_size to 100 and derives distance so that the scene fits the
// drawing surface (surface_width x surface_height).
}  // namespace viewer
