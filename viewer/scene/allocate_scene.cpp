/*
 * Replaces the scene's tables, then resets the navigation directions and rebuilds the mode hints
 * in the current language.
 */
#include "viewer/scene/allocate_scene.h"

namespace viewer {

void allocate_scene(Model& model, int point_capacity, int polyline_capacity)
{
    allocate_scene_tables(model.scene, point_capacity, polyline_capacity);
    model.navigation.direction_flags = {};
    model.navigation.mode_hints = build_mode_hints(is_german(model));
}

}  // namespace viewer
