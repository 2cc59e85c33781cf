// The camera: the three turns, the per-render centre and scale, the depth
// guard and the conversion of projected coordinates to integers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "viewer/render/render_view.h"

namespace {

using viewer::Model;
using viewer::ViewState;

constexpr double quarter_turn = std::numbers::pi / 2;
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

// Follows the origin through project and project_point. The height is 240 + 0.2857 - 2.8571 =
// 237.43 and is stored as 237; the column 320.29 is stored as 320. The depth keeps its full
// precision.
TEST(Projection, TheOriginLandsBesideTheCentreWithTheDefaultView)
{
    Model program;
    program.view.surface_width = 640;
    program.view.surface_height = 480;
    const viewer::PerRenderValues values = viewer::per_render_values(program.view);
    const viewer::Projection p =
        viewer::project(program.view, values, viewer::set_eye_rotation(program.view, 0), 0, 0, 0);
    EXPECT_DOUBLE_EQ(p.depth, 350);
    EXPECT_DOUBLE_EQ(p.screen_x, 320 + 100.0 / 350);
    EXPECT_DOUBLE_EQ(p.screen_y, 240 + 100.0 / 350 - 1000.0 / 350);
    // The same height in decimals, as a check on the fractions above.
    EXPECT_NEAR(p.screen_y, 240 + 0.2857142857 - 2.857142857, 1e-9);

    // The new point 1 is left at its initial coordinates, which the expected values take to be the
    // origin.
    allocate_scene_tables(program.scene, 1, 0);
    program.scene.point_count = 1;
    viewer::project_point(program, values, viewer::set_eye_rotation(program.view, 0), 1);
    EXPECT_EQ(program.scene.points[1].screen_x, 320);
    EXPECT_EQ(program.scene.points[1].screen_y, 237);
    EXPECT_DOUBLE_EQ(program.scene.points[1].depth, 350);
}

// With distance 100, object_size and focal_distance 1 (scale 1): h, v and the
// depth of a point can be read off the projection.
TEST(Projection, TurnsAlphaThenBetaThenGammaWithFixedSigns)
{
    struct Case {
        const char* name;
        double alpha, beta, gamma, eye;
        double x, y, z;
        double h, v, depth;  // screen_x = centre_x - h / depth, screen_y = centre_y + v / depth
    };
    // Each turn is a quarter, so a coordinate of 10 moves wholly onto another axis. The last rows
    // fix the order. With alpha first, y = 10 goes down and beta then takes it to the right, h =
    // -10; with beta first, y would stay and end below, v = 10. Likewise z = 10 goes right by beta
    // and then nearer by gamma, depth 90; the other way round the depth would remain 100.
    const Case cases[] = {
        {"positive x lies left of the centre", 0, 0, 0, 0, 10, 0, 0, 10, 0, 100},
        {"positive z lies below the centre", 0, 0, 0, 0, 0, 0, 10, 0, 10, 100},
        {"y points away from the viewer", 0, 0, 0, 0, 0, 10, 0, 0, 0, 110},
        {"alpha turns z towards the viewer", quarter_turn, 0, 0, 0, 0, 0, 10, 0, 0, 90},
        {"alpha turns y downwards", quarter_turn, 0, 0, 0, 0, 10, 0, 0, 10, 100},
        {"beta turns x downwards", 0, quarter_turn, 0, 0, 10, 0, 0, 0, 10, 100},
        {"beta turns z to the right", 0, quarter_turn, 0, 0, 0, 0, 10, -10, 0, 100},
        {"gamma turns x away from the viewer", 0, 0, quarter_turn, 0, 10, 0, 0, 0, 0, 110},
        {"gamma turns y to the right", 0, 0, quarter_turn, 0, 0, 10, 0, -10, 0, 100},
        {"the eye angle adds to gamma", 0, 0, quarter_turn / 2, quarter_turn / 2, 10, 0, 0, 0, 0, 110},
        {"alpha before beta", quarter_turn, quarter_turn, 0, 0, 0, 10, 0, -10, 0, 100},
        {"beta before gamma", 0, quarter_turn, quarter_turn, 0, 0, 0, 10, 0, 0, 90},
    };
    for (const Case& c : cases) {
        ViewState view;
        view.object_size = 1;
        view.focal_distance = 1;
        view.distance = 100;
        // A shift would add its own term to the screen position and hide h and v.
        view.shift_right_left = 0;
        view.shift_up_down = 0;
        view.surface_width = 200;
        view.surface_height = 100;
        view.alpha_rad = c.alpha;
        view.beta_rad = c.beta;
        view.gamma_rad = c.gamma;
        const viewer::PerRenderValues values = viewer::per_render_values(view);
        // Half the surface plus 1 / 100: the centre lies slightly off the middle, as the origin
        // does in the test above.
        EXPECT_DOUBLE_EQ(values.centre_x, 100.01) << c.name;
        EXPECT_DOUBLE_EQ(values.centre_y, 50.01) << c.name;
        const viewer::Projection p =
            viewer::project(view, values, viewer::set_eye_rotation(view, c.eye), c.x, c.y, c.z);
        // A tolerance is needed because the cosine of the rounded quarter turn is not exactly 0.
        EXPECT_NEAR(p.depth, c.depth, 1e-9) << c.name;
        EXPECT_NEAR(p.screen_x, values.centre_x - c.h / c.depth, 1e-9) << c.name;
        EXPECT_NEAR(p.screen_y, values.centre_y + c.v / c.depth, 1e-9) << c.name;
    }
}

// The eye angle enters only the returned sines and cosines. If it were added to the view, the
// angles of both eyes and of every frame would pile up.
TEST(Projection, EyeRotationLeavesGammaAsItWas)
{
    ViewState view;
    view.alpha_rad = 0.1;
    view.beta_rad = 0.2;
    view.gamma_rad = 0.3;
    const viewer::RotationTrig trig = viewer::set_eye_rotation(view, -0.05);
    EXPECT_DOUBLE_EQ(trig.cos_alpha, std::cos(0.1));
    EXPECT_DOUBLE_EQ(trig.sin_beta, std::sin(0.2));
    EXPECT_DOUBLE_EQ(trig.sin_gamma, std::sin(0.3 - 0.05));
    EXPECT_DOUBLE_EQ(view.gamma_rad, 0.3);
}

TEST(Projection, AZeroDepthBecomesMinusOneAndTheScreenPositionIsStillComputed)
{
    ViewState view;
    view.surface_width = 640;
    view.surface_height = 480;
    const viewer::PerRenderValues values = viewer::per_render_values(view);
    // At y = -350 the point cancels the distance of 350 and the depth is exactly 0. With -1 put in
    // its place, x = 7 gives 7 x 1000 to the right, and the vertical shift, -1000 / depth, turns
    // into +1000.
    const viewer::Projection p = viewer::project(view, values, viewer::set_eye_rotation(view, 0), 7, -350, 0);
    EXPECT_EQ(p.depth, -1);
    EXPECT_DOUBLE_EQ(p.screen_x, values.centre_x + 7000);
    EXPECT_DOUBLE_EQ(p.screen_y, values.centre_y + 1000);
}

// In C++ the conversion of a double to an integer type that cannot hold it is undefined, so the
// limits have to be applied before the cast.
TEST(Projection, ScreenCoordinatesTruncateTowardZeroAndSaturate)
{
    struct Case {
        const char* name;
        double value;
        std::int32_t expected;
    };
    // The two rows around 2147483648 mark the edge: 2147483647.9 still fits once its fraction is
    // cut, 2147483648.0 is the first value that does not. NaN has no nearest limit and is given
    // the lowest value.
    const Case cases[] = {
        {"positive fraction", 1.9, 1},
        {"negative fraction", -1.9, -1},
        {"beyond 16 bits stays wide", 40000.5, 40000},
        {"largest", 2147483647.9, highest},
        {"just above", 2147483648.0, highest},
        {"lowest", -2147483648.9, lowest},
        {"far above", 1e300, highest},
        {"far below", -1e300, lowest},
        {"infinity", std::numeric_limits<double>::infinity(), highest},
        {"minus infinity", -std::numeric_limits<double>::infinity(), lowest},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), lowest},
    };
    for (const Case& c : cases)
        EXPECT_EQ(viewer::screen_coordinate(c.value), c.expected) << c.name;
}

TEST(Projection, PointNumbersOutsideTheTableChangeNothing)
{
    Model program;
    allocate_scene_tables(program.scene, 2, 0);
    // A marker in the last slot, right beside the number 3 tried below.
    program.scene.points[2].screen_x = 5;
    const viewer::PerRenderValues values = viewer::per_render_values(program.view);
    const viewer::RotationTrig trig = viewer::set_eye_rotation(program.view, 0);
    // Two points give the slots 0 to 2, so -1 and 3 lie just outside on either side. Such numbers
    // have to be ignored, not clamped to the nearest slot, or the marker would change.
    viewer::project_point(program, values, trig, -1);
    viewer::project_point(program, values, trig, 3);
    EXPECT_EQ(program.scene.points[2].screen_x, 5);
}

}  // namespace
