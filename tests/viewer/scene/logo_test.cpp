// The built-in logo.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "viewer/scene/builtin_logo.h"

namespace {

using viewer::Model;

// Sets only the surface size, which the logo loader needs to work out the viewing distance; the
// scene stays as a new model has it.
Model empty_program(int width, int height)
{
    Model program;
    program.view.surface_width = width;
    program.view.surface_height = height;
    return program;
}

TEST(BuiltinLogo, FillsAnEmptySceneWithItsPointsPolylinesAndLabels)
{
    Model program = empty_program(640, 480);
    // Set beforehand so that the checks at the end can show that loading the logo leaves the
    // search word, file name and saved views alone.
    program.search_keyword = "3";
    program.current_file_name = "MISSING.3DL";
    program.saved_views = {"VIEW,1"};
    viewer::load_builtin_logo(program);
    const viewer::Scene& scene = program.scene;
    EXPECT_EQ(scene.point_count, 53);
    EXPECT_EQ(scene.polyline_count, 22);
    EXPECT_EQ(scene.object_count, 1);
    // Numbering starts at 1, so the tables have one slot more than the counts: 54 for 53 points,
    // 23 for 22 polylines.
    ASSERT_EQ(scene.points.size(), 54u);
    ASSERT_EQ(scene.polylines.size(), 23u);

    struct PointCase {
        int p;
        double x, y, z;
    };
    const PointCase points[] = {{1, -65, -40, 17}, {4, 65, -40, 17},  {9, -65, -40, -17}, {16, 60, -35, -17},
                                {17, -50, 10, 7},  {27, -45, -25, 7}, {28, -50, -20, 7},  {39, -35, 10, 7},
                                {40, -10, -5, 7},  {44, 15, -25, 7},  {53, 35, -15, 7}};
    for (const PointCase& c : points) {
        const viewer::ScenePoint& point = scene.points[static_cast<std::size_t>(c.p)];
        EXPECT_EQ(point.x, c.x) << "point " << c.p;
        EXPECT_EQ(point.y, c.y) << "point " << c.p;
        EXPECT_EQ(point.z, c.z) << "point " << c.p;
    }
    for (int p = 1; p <= 53; ++p) {
        EXPECT_EQ(scene.points[static_cast<std::size_t>(p)].radius, 0) << p;
        EXPECT_EQ(scene.points[static_cast<std::size_t>(p)].label, "") << p;
        const double z = scene.points[static_cast<std::size_t>(p)].z;
        // Points 1 to 16 lie on two planes at z = 17 and z = -17, the others on a single plane at
        // z = 7.
        EXPECT_TRUE(p <= 16 ? (z == 17 || z == -17) : z == 7) << p;
    }

    struct PolylineCase {
        int i;
        std::vector<int> vertices;
        std::string label;
    };
    // A closed outline repeats its first vertex at the end, so 1, 2, 3, 4, 1 has five entries for
    // four sides.
    const PolylineCase polylines[] = {
        {1, {1, 2, 3, 4, 1}, "Rahmen"},  {4, {13, 14, 15, 16, 13}, "Rahmen"}, {5, {9, 1}, "Rahmen"},
        {12, {12, 4}, "Rahmen"},         {13, {17, 18, 19, 20, 21}, "3"},     {18, {37, 38, 39, 17}, "3"},
        {19, {40, 41, 42, 43, 40}, "-"}, {20, {44, 45, 46, 47, 48}, "D"},     {21, {48, 49, 44}, "D"},
        {22, {50, 51, 52, 53, 50}, "D"},
    };
    for (const PolylineCase& c : polylines) {
        const viewer::Polyline& line = scene.polylines[static_cast<std::size_t>(c.i)];
        ASSERT_EQ(line.vertex_count, static_cast<int>(c.vertices.size())) << "polyline " << c.i;
        // The expected list counts from 0 and the vertex slots from 1, hence k + 1.
        for (std::size_t k = 0; k < c.vertices.size(); ++k)
            EXPECT_EQ(line.vertices[k + 1], c.vertices[k]) << "polyline " << c.i << " vertex " << k + 1;
        EXPECT_EQ(line.label, c.label) << "polyline " << c.i;
    }
    int vertices = 0;
    for (int i = 1; i <= 22; ++i) {
        const viewer::Polyline& line = scene.polylines[static_cast<std::size_t>(i)];
        vertices += line.vertex_count;
        const char* expected = i <= 12 ? "Rahmen" : i <= 18 ? "3" : i == 19 ? "-" : "D";
        EXPECT_EQ(line.label, expected) << i;
    }
    // In table order: four closed outlines of 5 and eight edges of 2, then five lines of 5 and one
    // of 4, one of 5, and finally 5, 3 and 5, which makes 83 vertices in 22 polylines.
    EXPECT_EQ(vertices, 4 * 5 + 8 * 2 + 5 * 5 + 4 + 5 + 5 + 3 + 5);

    EXPECT_EQ(program.search_keyword, "3");
    EXPECT_EQ(program.current_file_name, "MISSING.3DL");
    EXPECT_EQ(program.saved_views, std::vector<std::string>{"VIEW,1"});
}

TEST(BuiltinLogo, FitsTheViewTo640By480)
{
    // Extent 130 x 80: sx = (640 div 130) div 2 = 2, sy = 480 / 80 * 0.5 = 3.
    Model program = empty_program(640, 480);
    // An unusual value, so that the 100 below must come from the loader.
    program.view.object_size = 7;
    viewer::load_builtin_logo(program);
    EXPECT_EQ(program.view.object_size, 100);
    EXPECT_DOUBLE_EQ(program.view.distance, 500);
}

// A scene counts as empty as soon as either count is 0, so points alone or polylines alone are
// replaced. When both are present, the scene and the viewing distance stay untouched.
TEST(BuiltinLogo, ReplacesOnlyAnEmptyScene)
{
    struct Case {
        const char* name;
        int points, polylines;
        bool replaced;
    };
    const Case cases[] = {
        {"points and polylines", 2, 1, false},
        {"points without polylines", 2, 0, true},
        {"polylines without points", 0, 1, true},
    };
    for (const Case& c : cases) {
        Model program = empty_program(640, 480);
        // Room for 2 points and 1 polyline only, so a replacement must also enlarge the tables
        // before it can store 53 points.
        viewer::allocate_scene_tables(program.scene, 2, 1);
        program.scene.point_count = static_cast<std::int16_t>(c.points);
        program.scene.polyline_count = static_cast<std::int16_t>(c.polylines);
        // The 4 here and the distance 123 below differ from the loader's 1 and 500, which tells a
        // kept scene from a replaced one.
        program.scene.object_count = 4;
        program.view.distance = 123;
        viewer::load_builtin_logo(program);
        EXPECT_EQ(program.scene.point_count, c.replaced ? 53 : c.points) << c.name;
        EXPECT_EQ(program.scene.object_count, c.replaced ? 1 : 4) << c.name;
        EXPECT_EQ(program.view.distance, c.replaced ? 500 : 123) << c.name;
    }
}

}  // namespace
