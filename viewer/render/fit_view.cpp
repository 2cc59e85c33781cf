#include "viewer/render/fit_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace viewer {

void fit_view_to_scene(Model& model)
{
    const Scene& scene = model.scene;
    ViewState& view = model.view;
    view.object_size = 100;

    // The box always holds the origin; its edges are truncated toward zero.
    // A NaN coordinate compares false and leaves the box as it was.
    double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    const int last = std::min<int>(scene.point_count, point_capacity(scene));
    for (int p = 1; p <= last; ++p) {
        const ScenePoint& point = scene.points[static_cast<std::size_t>(p)];
        if (point.x < min_x)
            min_x = std::trunc(point.x);
        if (point.x > max_x)
            max_x = std::trunc(point.x);
        if (point.y < min_y)
            min_y = std::trunc(point.y);
        if (point.y > max_y)
            max_y = std::trunc(point.y);
    }

    // sx with integer divisions that truncate toward zero; an extent wider
    // than the surface (or infinite) gives 0.
    const double extent_x = std::max(1.0, max_x - min_x);
    const std::int64_t width = view.surface_width;
    const std::int64_t quotient = extent_x > static_cast<double>(width < 0 ? -width : width)
                                      ? 0
                                      : width / static_cast<std::int64_t>(extent_x);
    const double sx = static_cast<double>(quotient / 2);
    const double sy = view.surface_height / std::max(1.0, max_y - min_y) * 0.5;
    const double s = std::min(sx, sy);
    view.distance = view.object_size * view.focal_distance / std::max(0.000001, s);
}

}  // namespace viewer
