#pragma once

#include "viewer/model.h"

namespace viewer {

// Discards the scene's tables and creates empty ones of these capacities; also
// recreates the navigation directions and the mode hints in the current
// language. The counts are left to the caller.
void allocate_scene(Model& model, int point_capacity, int polyline_capacity);

}  // namespace viewer
