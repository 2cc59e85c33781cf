/*
 * Rebuilds both scene tables at clamped sizes, discarding their old entries.
 */
#include "viewer/scene/scene.h"

#include <algorithm>

namespace viewer {

void allocate_scene_tables(Scene& scene, int point_capacity, int polyline_capacity)
{
    point_capacity = std::clamp(point_capacity, 0, max_scene_count);
    polyline_capacity = std::clamp(polyline_capacity, 0, max_scene_count);
    // The extra entry is slot 0: capacity 100 gives 101 entries, so number 100 stays valid.
    scene.points.assign(static_cast<std::size_t>(point_capacity) + 1, ScenePoint{});
    scene.polylines.assign(static_cast<std::size_t>(polyline_capacity) + 1, Polyline{});
}

}  // namespace viewer
