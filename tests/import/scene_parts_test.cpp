/*
 * Checks the step that joins parts, in the file's own coordinates, into one viewer scene, together
 * with the counting, the size limit and the cleaning of labels around it. Most tests build parts
 * with segment(), hand them to fill_scene() and compare the resulting tables. Parts number their
 * points from 0 and the scene numbers them from 1, so the expected indices include that shift.
 */
#include "import/scene_parts.h"

#include <gtest/gtest.h>

namespace importer {
namespace {

// Two points one unit apart along the file's x, joined by one line.
ScenePart segment(std::string name, double x0, double y0, double z0, double x1, double y1, double z1)
{
    ScenePart part;
    part.name = std::move(name);
    // Positions are flat, three numbers per point. line_starts has one entry more than there are
    // lines, so {0, 2} is one line over the first two entries of line_points.
    part.positions = {x0, y0, z0, x1, y1, z1};
    part.line_starts = {0, 2};
    part.line_points = {0, 1};
    part.line_label = "edge";
    return part;
}

TEST(SceneParts, TheModelIsCentredScaledAndTurnedUpright)
{
    struct Case {
        const char* name;
        UpAxis up;
        double file[3];       // the second point; the first lies at the origin
        double scene_end[3];  // where the second point lands in the scene
    };
    // The only extent of these segments is one unit long. It is scaled to imported_model_size and
    // centred, so the ends lie half that size either side of the origin.
    const double h = imported_model_size / 2;
    // With y up, (x, y, z) of the file becomes (x, -z, y); with z up the axes stay as they are.
    const Case cases[] = {
        // As the view first shows it: x to the right, y away from the viewer, z up.
        {"y up: the file's x to the right stays", UpAxis::y, {1, 0, 0}, {h, 0, 0}},
        {"y up: the file's up is the scene's z", UpAxis::y, {0, 1, 0}, {0, 0, h}},
        {"y up: the file's z toward the viewer is the scene's -y", UpAxis::y, {0, 0, 1}, {0, -h, 0}},
        {"z up: the file's up is the scene's z", UpAxis::z, {0, 0, 1}, {0, 0, h}},
        {"z up: the file's y away is the scene's y", UpAxis::z, {0, 1, 0}, {0, h, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewer::Scene scene;
        fill_scene({segment("part", 0, 0, 0, c.file[0], c.file[1], c.file[2])}, c.up, scene);
        ASSERT_EQ(scene.point_count, 2);
        const viewer::ScenePoint& end = scene.points[2];
        EXPECT_NEAR(end.x, c.scene_end[0], 1e-9);
        EXPECT_NEAR(end.y, c.scene_end[1], 1e-9);
        EXPECT_NEAR(end.z, c.scene_end[2], 1e-9);
        EXPECT_NEAR(scene.points[1].x + end.x, 0, 1e-9) << "the box is centred";
    }
}

TEST(SceneParts, PartsFollowEachOtherInTheTables)
{
    ScenePart first = segment("wheel", 0, 0, 0, 2, 0, 0);
    first.radii = {0.5, 0};
    first.point_labels = {"a", "b"};
    ScenePart empty;
    empty.name = "nothing";
    // Far away on purpose: were this point part of the box, the model would be about 100 units
    // wide instead of 2 and the radius checked below far too small.
    empty.positions = {100, 100, 100};
    const ScenePart second = segment("axle", 0, 0, 0, 0, 2, 0);
    viewer::Scene scene;
    // A leftover count, which fill_scene must replace and not add to.
    scene.object_count = 9;
    fill_scene({first, empty, second}, UpAxis::y, scene);

    EXPECT_EQ(scene.point_count, 4);
    EXPECT_EQ(scene.polyline_count, 2);
    EXPECT_EQ(scene.object_count, 2) << "a part without lines is no object and has no points";
    // One entry more than the four points, because slot 0 is not a point; the same holds for the
    // lines.
    ASSERT_EQ(scene.points.size(), 5u);
    ASSERT_EQ(scene.polylines.size(), 3u);
    EXPECT_EQ(scene.polylines[1].label, "wheel/edge");
    EXPECT_EQ(scene.polylines[2].label, "axle/edge");
    EXPECT_EQ(scene.polylines[2].vertex_count, 2);
    // The axle's point 0 comes after the wheel's two points and is counted from 1: 0 + 2 + 1 = 3.
    EXPECT_EQ(scene.polylines[2].vertices[1], 3) << "the second part's points follow the first's";
    EXPECT_EQ(scene.polylines[2].vertices[2], 4);
    EXPECT_EQ(scene.points[1].label, "a");
    EXPECT_NEAR(scene.points[1].radius, 0.5 * imported_model_size / 2, 1e-9) << "radii scale with the model";
}

TEST(SceneParts, CountsAndLimits)
{
    ScenePart big;
    // 32768 points, of which the line uses only two. All of them count: 32768 + 2 = 32770.
    big.positions.assign(3 * 32768, 0);
    big.line_starts = {0, 2};
    big.line_points = {0, 1};
    const SceneCounts counts = count_parts({big, segment("s", 0, 0, 0, 1, 1, 1)});
    EXPECT_EQ(counts.points, 32770);
    EXPECT_EQ(counts.polylines, 2);
    EXPECT_FALSE(fits_scene(counts));
    // The limit itself still fits.
    EXPECT_TRUE(fits_scene({32767, 32767, 1}));
}

TEST(SceneParts, LabelsKeepNoCommaNoControlAndNoBrokenUtf8)
{
    struct Case {
        const char* name;
        std::string text, label;
    };
    // Each control character becomes one space, so "\r\n" leaves two. The stray byte's literal is
    // split because "\xffb" would be read as a single, too large escape.
    const Case cases[] = {
        {"plain", "Wheel 2", "Wheel 2"},
        {"comma separates fields in the model file", "a,b", "a;b"},
        {"line ends and tabs", "a\r\nb\tc", "a  b c"},
        {"UTF-8 kept", "Rad \xc3\xa4", "Rad \xc3\xa4"},
        {"a stray byte",
         "a\xff"
         "b",
         "a?b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clean_label(c.text), c.label) << c.name;
}

}  // namespace
}  // namespace importer
