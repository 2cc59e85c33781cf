/*
 * Replaces the scene's tables and then clears the navigation flags, so no held-button record
 * outlives the old scene.
 */
#include "viewer/scene/allocate_scene.h"

namespace viewer {

void allocate_scene(Program& program, int point_capacity, int polyline_capacity)
{
    allocate_scene_tables(program.scene, point_capacity, polyline_capacity);
    program.navigation.direction_flags = {};
    program.navigation.mode_hints = build_mode_hints(is_german(program));
}

}  // namespace viewer
