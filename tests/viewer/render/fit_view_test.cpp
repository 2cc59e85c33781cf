// The fitting of the view to a scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "viewer/render/fit_view.h"

namespace {

using viewer::Model;

// The distance is focal_distance x 100 / scale, with the smaller of two scales. Across, both
// divisions drop the rest: 1920 gives 960 div 130 = 7. Down, nothing is dropped: 540 / 80 = 6.75,
// which wins. A scale of 0, as from 50 div 130, is replaced by 0.000001, so the distance stays
// finite.
TEST(FitViewToScene, UsesTruncatedExtentsAndIntegerDivisionsForTheWidth)
{
    struct Case {
        const char* name;
        int width, height;
        std::vector<double> xs, ys;
        double focal_distance;
        double distance;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // The logo's extent, 130 x 80.
        {"logo on 1920 x 1080: sy is the smaller", 1920, 1080, {-65, 65}, {-40, 40}, 10, 1000 / 6.75},
        {"narrower than the extent: sx is 0", 100, 480, {-65, 65}, {-40, 40}, 10, 1000 / 0.000001},
        {"no surface yet", 0, 0, {-65, 65}, {-40, 40}, 10, 1000 / 0.000001},
        {"the focal distance scales the result", 640, 480, {-65, 65}, {-40, 40}, 4, 400 / 2.0},
        // x from -0.9 and 2.9 truncates to 0 .. 2: (9 div 2) div 2 = 2; unrounded 3.8 would give 1.
        {"edges truncate toward zero", 9, 100, {-0.9, 2.9}, {0, 0}, 10, 1000 / 2.0},
        // The box holds the origin: x from 5 to 6 gives 0 .. 6.
        {"the box always holds the origin", 24, 100, {5, 6}, {0, 0}, 10, 1000 / 2.0},
        {"an extent below 1 counts as 1", 10, 3, {0.5}, {0.2}, 10, 1000 / 1.5},
        {"NaN coordinates are passed over", 640, 480, {-65, nan, 65}, {-40, 40, nan}, 10, 500},
        {"an infinite extent gives the smallest scale",
         640,
         480,
         {-infinity, 65},
         {-40, 40},
         10,
         1000 / 0.000001},
    };
    for (const Case& c : cases) {
        Model program;
        program.view.surface_width = c.width;
        program.view.surface_height = c.height;
        program.view.focal_distance = c.focal_distance;
        // The lists may differ in length. The shorter one is filled up with 0, which cannot widen
        // a box that holds the origin anyway.
        const std::size_t n = std::max(c.xs.size(), c.ys.size());
        // The tables must exist before the points are written below; the count is set separately.
        viewer::allocate_scene_tables(program.scene, static_cast<int>(n), 0);
        program.scene.point_count = static_cast<std::int16_t>(n);
        for (std::size_t p = 0; p < n; ++p) {
            // Point numbers start at 1, so list entry 0 goes to slot 1.
            program.scene.points[p + 1].x = p < c.xs.size() ? c.xs[p] : 0;
            program.scene.points[p + 1].y = p < c.ys.size() ? c.ys[p] : 0;
        }
        viewer::fit_view_to_scene(program);
        // The expected distances are worked out for this object size, so it is checked along with
        // them.
        EXPECT_EQ(program.view.object_size, 100) << c.name;
        EXPECT_DOUBLE_EQ(program.view.distance, c.distance) << c.name;
    }
}

}  // namespace
