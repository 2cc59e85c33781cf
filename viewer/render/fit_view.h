#pragma once

#include "viewer/model.h"

namespace viewer {

// Sets the object size and the distance so that the scene's bounding box
// (around the origin) fills the view surface.
void fit_view_to_scene(Model& model);

}  // namespace viewer
