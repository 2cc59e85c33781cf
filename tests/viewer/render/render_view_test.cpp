// The renderer's drawing: the operation sequence of the single image and of
// the two eye images, search hits, the segment tests and the radius circles.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"
#include "tests/viewer/render/recording_surface.h"
#include "tests/viewer/render/render_fixture.h"
#include "viewer/render/render_view.h"
#include "viewer/scene/builtin_logo.h"

namespace {

using render_test::add_polyline;
using render_test::flat_program;
using render_test::place;
using render_test::RecordingSurface;
using viewer::Model;
using Calls = std::vector<std::string>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

RecordingSurface record(Model& program)
{
    RecordingSurface surface;
    // The surface is a local, so the pointer is set only around the call and cleared again;
    // otherwise the model would keep pointing at an object that this function has handed away. The
    // model comes in by reference, which lets callers read the projected points afterwards.
    program.current_surface = &surface;
    viewer::render_view(program);
    program.current_surface = nullptr;
    return surface;
}

// Three points, a polyline through them, a search hit with one vertex and a
// polyline without vertices.
Model three_polylines(std::int32_t flags)
{
    Model program = flat_program(3, 3);
    // Replaces the whole flag word that flat_program filled, so passing 0 gives a white background
    // and a single image.
    program.option_flags.value = flags;
    // The default depth 1 gives x = 1 + 4 - 2 = 3, y = 0 and z = 2 - 1 - 3 = -2, which the flat
    // view projects back to (2, 2).
    place(program, 1, 2, 2);
    place(program, 2, 6, 2);
    place(program, 3, 6, 5);
    add_polyline(program, 1, {1, 2, 3}, "Obj/wire");
    add_polyline(program, 2, {3}, "Obj/hit");
    add_polyline(program, 3, {}, "Obj/empty");
    program.search_keyword = "hit";
    return program;
}

TEST(RenderView, SingleImageOnBlackSetsUpThenDrawsEachPolylineInItsColour)
{
    Model program = three_polylines(viewer::flag_bit(viewer::OptionFlag::black_background));
    EXPECT_EQ(record(program).calls,
              (Calls{"rop or", "transparent", "fill black 8 6",                                    //
                     "pen CCBBAA", "text CCBBAA", "move 2 2", "line 2 2", "move 2 2", "line 6 2",  //
                     "move 6 2", "line 6 5",                                                       //
                     "pen 800080", "text 800080", "move 6 5", "line 6 5",                          //
                     "pen CCBBAA", "text CCBBAA"}));
}

TEST(RenderView, SingleImageOnWhiteUsesAndAndAWhiteFill)
{
    Model program = three_polylines(0);
    const Calls calls = record(program).calls;
    // The range built below reads four elements, so a shorter list has to stop the test here.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4),
              (Calls{"rop and", "transparent", "fill white 8 6", "pen CCBBAA"}));
}

// Both images share one set-up and one fill; a second fill would wipe out the left image. The left
// colour {64, 32, 0} is recorded as 002040 and the right {0, 0, 64} as 400000. The hit is drawn
// with pen 000000 instead of the search colour, and the eye colour is selected anew for the second
// image.
TEST(RenderView, EyeImagesComeLeftThenRightWithHitsInBlack)
{
    Model program;
    program.option_flags.value = viewer::flag_bit(viewer::OptionFlag::black_background) |
                                 viewer::flag_bit(viewer::OptionFlag::stereo_on);
    program.view.surface_width = 640;
    program.view.surface_height = 480;
    program.view.stereo_angle = 0.2;
    program.active_colours.left = {64, 32, 0};
    program.active_colours.right = {0, 0, 64};
    viewer::allocate_scene_tables(program.scene, 2, 2);
    // Point numbers start at 1, and entry 0 of the table is not part of the scene. Point 2 keeps
    // its default coordinates.
    program.scene.point_count = 2;
    program.scene.points[1].x = 100;  // the origin is point 2
    add_polyline(program, 1, {2, 1}, "Obj/a");
    add_polyline(program, 2, {1}, "Obj/hit");
    program.search_keyword = "hit";
    // Point 1 with gamma -0.2: depth 330.13, screen (23.42, 237.26); with +0.2:
    // depth 369.87, screen (55.31, 237.58). The origin lies at (320.29, 237.43).
    EXPECT_EQ(record(program).calls,
              (Calls{"rop or",       "transparent", "fill black 640 480",                  //
                     "pen 002040",   "text 002040", "move 320 237",       "line 320 237",  //
                     "move 320 237", "line 23 237", "pen 000000",         "text 000000",   //
                     "move 23 237",  "line 23 237",                                        //
                     "pen 400000",   "text 400000", "move 320 237",       "line 320 237",  //
                     "move 320 237", "line 55 237", "pen 000000",         "text 000000",   //
                     "move 55 237",  "line 55 237"}));
    // Both images project into the same point fields, so the second pass, with gamma +0.2,
    // overwrites the 23 of the first with 55.
    EXPECT_EQ(program.scene.points[1].screen_x, 55) << "the points keep the image drawn last";
    EXPECT_NEAR(program.scene.points[1].depth, 369.8669, 1e-4);
}

TEST(RenderView, SearchHitsAreCaseSensitiveSubstringsAndAnEmptyWordMarksNothing)
{
    struct Case {
        const char* name;
        std::string label, keyword;
        bool hit;
    };
    // The empty word needs a rule of its own, because a plain substring search finds it in any
    // label. The last label is split before its final e, since a hex escape takes in all hex
    // digits that follow and would swallow that letter.
    const Case cases[] = {
        {"whole label", "Obj/Rahmen", "Obj/Rahmen", true},
        {"inside the label", "Obj/Rahmen", "hme", true},
        {"other case", "Obj/Rahmen", "rahmen", false},
        {"longer than the label", "Obj/3", "Obj/3 ", false},
        {"empty word", "Obj/Rahmen", "", false},
        {"empty word and empty label", "", "", false},
        {"bytes beyond ASCII",
         "Obj/Gr\xC3\xB6\xC3\x9F"
         "e",
         "\xC3\xB6", true},
    };
    for (const Case& c : cases) {
        Model program = flat_program(1, 1);
        place(program, 1, 2, 2);
        add_polyline(program, 1, {1}, c.label);
        program.search_keyword = c.keyword;
        const Calls calls = record(program).calls;
        ASSERT_GE(calls.size(), 4u) << c.name;
        // Index 3 is the pen of the only polyline; the raster operation, the background mode and
        // the fill come before it.
        EXPECT_EQ(calls[3], c.hit ? "pen 800080" : "pen CCBBAA") << c.name;
    }
}

// A hit in stereo is drawn in black. On a black background the pens are merged with OR, and OR
// with 0 changes nothing, so all 48 pixels of the 8 x 6 picture stay black. On white the pens are
// combined with AND, and AND with 0 gives black, so the line shows.
TEST(RenderView, HitsVanishOnBlackInStereoAndAreBlackOnWhite)
{
    for (const bool black : {true, false}) {
        Model program = flat_program(2, 1);
        program.option_flags.value = viewer::flag_bit(viewer::OptionFlag::stereo_on) |
                                     (black ? viewer::flag_bit(viewer::OptionFlag::black_background) : 0);
        // Just large enough to be a turn, yet far too small to move a point by half a pixel.
        program.view.stereo_angle = 1e-6;
        if (!black) {
            program.active_colours.left = {0, 192, 192};
            program.active_colours.right = {192, 0, 0};
        }
        // Half-pixel positions, so that both eye images truncate to the same pixels.
        place(program, 1, 1.5, 1.5);
        place(program, 2, 6.5, 4.5);
        add_polyline(program, 1, {1, 2}, "Obj/Rahmen");
        program.search_keyword = "Rah";
        platform::RasterSurface surface(8, 6);
        program.current_surface = &surface;
        viewer::render_view(program);

        int black_pixels = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const platform::Pixel p = surface.pixel(x, y);
                EXPECT_TRUE(p == 0 || p == 0xFFFFFFu)
                    << (black ? "on black " : "on white ") << x << ", " << y;
                black_pixels += p == 0;
            }
        // The line runs from (1, 1) to (6, 4) and leaves out its end pixel, so it covers one pixel
        // in each of the columns 1 to 5.
        EXPECT_EQ(black_pixels, black ? 48 : 5)
            << (black ? "no trace on black" : "the line in black on white");
    }
}

// In a single image the hit keeps its own colour. {128, 0, 128} reads 800080 with red in either
// the lowest or the highest byte, so the pixel value looks like the recorded pen. The line from
// (1, 1) to (5, 1) colours x = 1 to 4.
TEST(RenderView, SingleImageHitsTakeTheSearchColour)
{
    Model program = flat_program(2, 1);
    place(program, 1, 1, 1);
    place(program, 2, 5, 1);
    add_polyline(program, 1, {1, 2}, "Obj/Rahmen");
    program.search_keyword = "men";
    platform::RasterSurface surface(8, 6);
    program.current_surface = &surface;
    viewer::render_view(program);
    EXPECT_EQ(surface.pixel(1, 1), 0x800080u);
    EXPECT_EQ(surface.pixel(4, 1), 0x800080u);
    EXPECT_EQ(surface.pixel(5, 1), 0u) << "the end pixel stays";
}

// One end of a segment as place() takes it: the wanted screen position and the depth, from which
// the scene coordinates are worked out.
struct End {
    double x, y, depth;
};

TEST(RenderView, SegmentsNeedBothEndsWithinTheBoundsAndADeepEnoughSecondVertex)
{
    struct Case {
        const char* name;
        End start, end;
        double penetration;
        Calls expected;
    };
    // What remains when the edge is rejected: the first vertex joined to itself, which passes or
    // fails on its own.
    const Calls first = {"move 4 3", "line 4 3"};
    const auto both = [&](const char* end) {
        Calls calls = first;
        calls.push_back("move 4 3");
        calls.push_back(end);
        return calls;
    };
    // On an 8 x 6 surface the bounds are -8 <= x <= 16 and -6 <= y <= 12.
    const Case cases[] = {
        {"end at x = 2W", {4, 3, 1}, {16, 3, 1}, 0, both("line 16 3")},
        {"end at x = 2W + 1", {4, 3, 1}, {17, 3, 1}, 0, first},
        {"end at x = -W", {4, 3, 1}, {-8, 3, 1}, 0, both("line -8 3")},
        {"end at x = -W - 1", {4, 3, 1}, {-9, 3, 1}, 0, first},
        {"end at y = 2H", {4, 3, 1}, {4, 12, 1}, 0, both("line 4 12")},
        {"end at y = 2H + 1", {4, 3, 1}, {4, 13, 1}, 0, first},
        {"end at y = -H", {4, 3, 1}, {4, -6, 1}, 0, both("line 4 -6")},
        {"end at y = -H - 1", {4, 3, 1}, {4, -7, 1}, 0, first},
        {"start beyond the bounds", {17, 3, 1}, {4, 3, 1}, 0, {}},
        {"start behind the viewer, end in front", {4, 3, -2}, {6, 3, 1}, 0, {"move 4 3", "line 6 3"}},
        {"start in front, end behind the viewer", {4, 3, 1}, {6, 3, -2}, 0, first},
        {"end exactly at the penetration depth", {4, 3, 1}, {6, 3, 0.5}, 0.5, first},
        {"end just deeper than the penetration depth", {4, 3, 1}, {6, 3, 0.75}, 0.5, both("line 6 3")},
        {"end at depth zero gets -1", {4, 3, 1}, {4, 3, 0}, 0, first},
    };
    for (const Case& c : cases) {
        Model program = flat_program(2, 1);
        program.view.penetration_depth = c.penetration;
        place(program, 1, c.start.x, c.start.y, c.start.depth);
        place(program, 2, c.end.x, c.end.y, c.end.depth);
        add_polyline(program, 1, {1, 2});
        EXPECT_EQ(record(program).drawing(), c.expected) << c.name;
    }

    // A depth of 0 would divide by zero and is replaced by -1. place() multiplies by the depth, so
    // x and z are 0 here and the point lands at (1 + 8 / 2, 1 + 6 / 2) = (5, 4), not at the
    // requested (4, 3).
    Model program = flat_program(1, 0);
    place(program, 1, 4, 3, 0);
    record(program);
    EXPECT_EQ(program.scene.points[1].depth, -1);
    EXPECT_EQ(program.scene.points[1].screen_x, 5);
    EXPECT_EQ(program.scene.points[1].screen_y, 4);
}

// A bad vertex number breaks the line instead of being skipped. In 1, -5, 2, 99999, 2, 3, 1 no two
// neighbours are both valid, so points 1 and 2 are never joined and only the opening segment of
// point 1 is left. Counts larger than their tables must end at the table.
TEST(RenderView, VertexNumbersOutsideThePointTableAreNoSegmentEnds)
{
    Model program = flat_program(2, 2);
    place(program, 1, 2, 2);
    place(program, 2, 6, 2);
    add_polyline(program, 1, {1, -5, 2, 99999, 2, 3, 1});  // 3 is beyond the table of 0 .. 2
    program.scene.polyline_count = 300;                    // beyond the polyline table as well
    program.scene.point_count = 300;
    EXPECT_EQ(record(program).drawing(), (Calls{"move 2 2", "line 2 2"}));

    Model longer = flat_program(2, 1);
    place(longer, 1, 2, 2);
    place(longer, 2, 6, 2);
    add_polyline(longer, 1, {1, 2});
    longer.scene.polylines[1].vertex_count = 1000;  // only 38 slots exist; the rest are 0
    const Calls drawing = record(longer).drawing();
    ASSERT_GE(drawing.size(), 4u);
    // The empty slots name point 0, which does lie in the table, so further calls may follow; just
    // the two known segments are compared.
    EXPECT_EQ(Calls(drawing.begin(), drawing.begin() + 4),
              (Calls{"move 2 2", "line 2 2", "move 2 2", "line 6 2"}));
}

TEST(RenderView, NanAndInfiniteCoordinatesFailTheBoundsWithoutHarm)
{
    Model program = flat_program(6, 5);
    place(program, 1, 2, 2);
    place(program, 2, 6, 2);
    program.scene.points[3].x = nan;
    program.scene.points[4].y = infinity;
    program.scene.points[5].z = -infinity;
    // The depth is 1 - 0.999999 = 1e-6, so x / d is about 1e10, while a 32-bit integer ends near
    // 2.1e9.
    program.scene.points[6].x = 1e4;  // just in front of the eye: beyond 32 bits
    program.scene.points[6].y = -0.999999;
    program.scene.point_count = 6;
    add_polyline(program, 1, {1, 3, 2});
    add_polyline(program, 2, {1, 4, 2});
    add_polyline(program, 3, {5, 1});
    add_polyline(program, 4, {1, 6});
    add_polyline(program, 5, {1, 2});
    // Polylines 1, 2 and 4 keep only the opening segment of point 1. Polyline 3 starts at a bad
    // point and draws nothing, although its second vertex is good. Polyline 5 shows that good
    // points are still joined after the bad ones.
    EXPECT_EQ(record(program).drawing(),
              (Calls{"move 2 2", "line 2 2", "move 2 2", "line 2 2", "move 2 2", "line 2 2",  //
                     "move 2 2", "line 2 2", "move 2 2", "line 6 2"}));
    // A coordinate that is NaN or does not fit becomes the smallest 32-bit integer. That lies far
    // below the lower bound of -8, so the ordinary bounds test rejects it.
    EXPECT_EQ(program.scene.points[3].screen_x, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(program.scene.points[6].screen_x, std::numeric_limits<std::int32_t>::min());

    platform::RasterSurface surface(8, 6);
    program.current_surface = &surface;
    program.option_flags.value = viewer::flag_bit(viewer::OptionFlag::black_background) |
                                 viewer::flag_bit(viewer::OptionFlag::show_radii);
    // Radii that overflow any integer, drawn on a real raster this time, so the limiting of the
    // circle size has to hold through to the pixels.
    for (int p = 1; p <= 6; ++p)
        program.scene.points[static_cast<std::size_t>(p)].radius = p == 2 ? infinity : 1e300;
    viewer::render_view(program);
    EXPECT_EQ(surface.pixel(0, 0), 0xFFFFFFu) << "the huge circles cover the picture";

    // A zero distance together with an infinite focal distance spoils the projection of all
    // points, and no segment may be drawn from the results.
    Model no_distance = three_polylines(viewer::flag_bit(viewer::OptionFlag::black_background));
    no_distance.view.distance = 0;
    no_distance.view.focal_distance = infinity;
    EXPECT_EQ(record(no_distance).drawing(), Calls{});
}

// The pixel radius is r = trunc(radius * focal distance / depth + 1), and the box runs from x - r,
// y - r to x + r + 1, y + r + 1. Radius 3 at depth 2 gives trunc(2.5) = 2, so centre (4, 3) yields
// 2 1 7 6. The centre must lie in 0 .. W and 0 .. H, limits included, which is narrower than the
// bounds for segments. A radius that is zero, negative or NaN draws nothing.
TEST(RenderView, CirclesNeedARadiusADepthAndACentreInsideThePicture)
{
    struct Case {
        const char* name;
        End centre;
        double radius;
        Calls expected;
    };
    // In the last case r is held at 536870912, or 2 to the power 29: 4 - 536870912 = -536870908.
    // This leaves room for adding the centre and 1 without leaving 32 bits.
    const Case cases[] = {
        {"the smallest circle has radius 1", {4, 3, 1}, 0.001, {"ellipse 3 2 6 5"}},
        {"radius times focal distance over depth, plus one, truncated", {4, 3, 2}, 3, {"ellipse 2 1 7 6"}},
        {"radius 2.5 at depth 1", {4, 3, 1}, 2.5, {"ellipse 1 0 8 7"}},
        {"radius 0", {4, 3, 1}, 0, {}},
        {"negative radius", {4, 3, 1}, -1, {}},
        {"NaN radius", {4, 3, 1}, nan, {}},
        {"centre at x = W", {8, 3, 1}, 0.5, {"ellipse 7 2 10 5"}},
        {"centre at x = W + 1", {9, 3, 1}, 0.5, {}},
        {"centre at the top left corner", {0, 0, 1}, 0.5, {"ellipse -1 -1 2 2"}},
        {"centre left of the picture", {-1, 0, 1}, 0.5, {}},
        {"centre at y = H", {4, 6, 1}, 0.5, {"ellipse 3 5 6 8"}},
        {"centre below the picture", {4, 7, 1}, 0.5, {}},
        {"centre behind the viewer", {4, 3, -1}, 0.5, {}},
        {"huge radius", {4, 3, 1}, 1e300, {"ellipse -536870908 -536870909 536870917 536870916"}},
    };
    for (const Case& c : cases) {
        Model program = flat_program(1, 0);
        program.option_flags.value = viewer::flag_bit(viewer::OptionFlag::black_background) |
                                     viewer::flag_bit(viewer::OptionFlag::show_radii);
        program.view.object_size = 1;
        place(program, 1, c.centre.x, c.centre.y, c.centre.depth);
        program.scene.points[1].radius = c.radius;
        EXPECT_EQ(record(program).drawing(), c.expected) << c.name;
    }

    Model program = flat_program(1, 0);
    program.option_flags.value = viewer::flag_bit(viewer::OptionFlag::black_background) |
                                 viewer::flag_bit(viewer::OptionFlag::show_radii);
    // Depth and penetration depth are both 1; as with segments, equal is not deep enough.
    program.view.penetration_depth = 1;
    place(program, 1, 4, 3, 1);
    program.scene.points[1].radius = 5;
    EXPECT_EQ(record(program).drawing(), Calls{}) << "a centre not deeper than the penetration depth";
}

// Circles come first in each image, so that image's polylines are drawn over them. The pattern
// brush is selected once, even for two images, while pen, text and background colour are set for
// each circle pass. Single images use white circles on black and black ones on white; stereo
// images use the eye colour. The polylines then select their own pen again, even when it is the
// same.
TEST(RenderView, CirclePassesComeBeforeTheirImagesPolylines)
{
    Model single = flat_program(1, 1);
    single.option_flags.value = viewer::flag_bit(viewer::OptionFlag::black_background) |
                                viewer::flag_bit(viewer::OptionFlag::show_radii);
    place(single, 1, 5, 3);
    single.scene.points[1].radius = 0.5;
    add_polyline(single, 1, {1});
    EXPECT_EQ(record(single).calls,
              (Calls{"rop or", "transparent", "fill black 8 6", "pattern 00 44 00 11 00 44 00 11",  //
                     "pen FFFFFF", "text FFFFFF", "background FFFFFF", "ellipse 4 2 7 5",           //
                     "pen CCBBAA", "text CCBBAA", "move 5 3", "line 5 3"}));

    // Same model with the background flag dropped. Calls 3 to 6 are the brush and the three
    // colours, after the usual three set-up calls.
    single.option_flags.value = viewer::flag_bit(viewer::OptionFlag::show_radii);
    const Calls on_white = record(single).calls;
    EXPECT_EQ(Calls(on_white.begin() + 3, on_white.begin() + 7),
              (Calls{"pattern 00 44 00 11 00 44 00 11", "pen 000000", "text 000000", "background 000000"}));

    Model stereo = flat_program(1, 1);
    place(stereo, 1, 5, 3);  // on the vertical axis, where a tiny turn moves nothing
    stereo.scene.points[1].radius = 0.5;
    add_polyline(stereo, 1, {1});
    stereo.option_flags.value = viewer::flag_bit(viewer::OptionFlag::black_background) |
                                viewer::flag_bit(viewer::OptionFlag::show_radii) |
                                viewer::flag_bit(viewer::OptionFlag::stereo_on);
    stereo.view.stereo_angle = 1e-9;
    EXPECT_EQ(record(stereo).calls,
              (Calls{"rop or",     "transparent", "fill black 8 6",    "pattern 00 44 00 11 00 44 00 11",  //
                     "pen 002040", "text 002040", "background 002040", "ellipse 4 2 7 5",                  //
                     "pen 002040", "text 002040", "move 5 3",          "line 5 3",                         //
                     "pen 400000", "text 400000", "background 400000", "ellipse 4 2 7 5",                  //
                     "pen 400000", "text 400000", "move 5 3",          "line 5 3"}));
}

// Pixels have red in the highest byte, so the left colour {64, 32, 0} is 0x402000 here, not 002040
// as in the recorded calls. Where the images cross, OR gives 0x402000 | 0x000040 = 0x402040. The
// lower limits are loose, so small changes in line placement do no harm, but a single pixel of
// another colour fails.
TEST(RenderView, TheLogoInStereoOnBlackMixesTheEyeColours)
{
    Model program;
    program.option_flags.value = viewer::flag_bit(viewer::OptionFlag::black_background) |
                                 viewer::flag_bit(viewer::OptionFlag::stereo_on);
    program.view.surface_width = 640;
    program.view.surface_height = 480;
    program.view.stereo_angle = viewer::stereo_angle_on;
    program.active_colours.left = {64, 32, 0};
    program.active_colours.right = {0, 0, 64};
    viewer::load_builtin_logo(program);
    platform::RasterSurface surface(640, 480);
    program.current_surface = &surface;
    viewer::render_view(program);
    int left = 0, right = 0, both = 0, other = 0;
    for (int i = 0; i < 640 * 480; ++i) {
        const platform::Pixel p = surface.pixels()[i];
        left += p == 0x402000u;
        right += p == 0x000040u;
        both += p == 0x402040u;
        other += p != 0 && p != 0x402000u && p != 0x000040u && p != 0x402040u;
    }
    EXPECT_GT(left, 100);
    EXPECT_GT(right, 100);
    EXPECT_GT(both, 10);
    EXPECT_EQ(other, 0);
}

// Without a surface the renderer leaves before projecting: point 1 would otherwise get screen_x 2,
// but it still holds its initial 0.
TEST(RenderView, WithoutASurfaceNothingHappens)
{
    Model program = three_polylines(viewer::flag_bit(viewer::OptionFlag::black_background));
    viewer::render_view(program);
    EXPECT_EQ(program.scene.points[1].screen_x, 0);
}

}  // namespace
