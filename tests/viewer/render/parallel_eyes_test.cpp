// Both eye images drawn at once on two threads give the picture of the one
// thread that draws them one after the other, and leave the same projections
// in the scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/surface/raster_surface.h"
#include "tests/viewer/render/render_fixture.h"
#include "viewer/render/render_view.h"

namespace {

using render_test::add_polyline;
using render_test::flat_program;
using render_test::place;
using viewer::EyeThreads;
using viewer::Model;

struct Case {
    const char* name;
    bool black;
    bool red_blue;
    bool radii;
    const char* keyword;
};

// A star and a zig-zag in depth, one polyline through points outside the
// picture (inside the bounds, beyond them and at the ends of the int range),
// and a radius circle; the eye colours of the chosen glasses.
Model scene_for(const Case& c, int width, int height)
{
    Model program = flat_program(12, 4);
    program.view.surface_width = width;
    program.view.surface_height = height;
    program.view.stereo_angle = 0.05;
    program.view.penetration_depth = 0.2;
    using viewer::OptionFlag;
    program.option_flags.value = 0;
    program.option_flags.set(OptionFlag::stereo_on, true);
    program.option_flags.set(OptionFlag::black_background, c.black);
    program.option_flags.set(OptionFlag::red_blue_glasses, c.red_blue);
    program.option_flags.set(OptionFlag::show_radii, c.radii);
    const viewer::ColourSettings& colours = program.colours;
    const viewer::EyeColours& pair =
        c.black ? (c.red_blue ? colours.eye_colours_black_red_blue : colours.eye_colours_black_red_green)
                : (c.red_blue ? colours.eye_colours_white_red_blue : colours.eye_colours_white_red_green);
    program.active_colours.left = pair.left;
    program.active_colours.right = pair.right;
    place(program, 1, 3, 3, 1.0);
    place(program, 2, 17, 4, 1.6);
    place(program, 3, 10, 13, 0.8);
    place(program, 4, 2, 12, 2.5);
    place(program, 5, 9, 7, 1.2);
    place(program, 6, -15, 6, 1.0);    // left of the picture, within the bounds
    place(program, 7, 7, -80, 1.0);    // above it, beyond the bounds
    place(program, 8, 1e12, 5, 1.0);   // at the end of the int range
    place(program, 9, 12, 9, 0.1);     // not deeper than the penetration depth
    place(program, 10, 15, 11, -1.0);  // behind the viewer
    program.scene.points[5].radius = 0.3;
    program.scene.points[2].radius = 0.2;
    add_polyline(program, 1, {1, 5, 2, 5, 3, 5, 4}, "Star");
    add_polyline(program, 2, {1, 2, 3, 4, 1}, "Frame/zig");
    add_polyline(program, 3, {6, 1, 7, 5, 8, 3, 9, 2, 10, 4}, "Outside");
    add_polyline(program, 4, {5, 5}, "Dot");
    program.search_keyword = c.keyword;
    return program;
}

std::vector<platform::Pixel> picture(Model& program, EyeThreads threads, int width, int height)
{
    platform::RasterSurface surface(width, height);
    program.current_surface = &surface;
    viewer::render_view(program, threads);
    program.current_surface = nullptr;
    return {surface.pixels(), surface.pixels() + static_cast<std::ptrdiff_t>(width) * height};
}

TEST(ParallelEyes, GiveTheOneThreadPictureAndProjections)
{
    const Case cases[] = {
        {"black, red/green", true, false, false, ""},
        {"black, red/blue", true, true, false, ""},
        {"white, red/green", false, false, false, ""},
        {"white, red/blue", false, true, false, ""},
        {"black, radius circles", true, false, true, ""},
        {"white, radius circles", false, true, true, ""},
        {"black, search highlight", true, false, false, "zig"},
        {"white, search highlight", false, false, false, "zig"},
        {"white, circles and highlight", false, false, true, "Star"},
    };
    constexpr int width = 20;
    constexpr int height = 15;
    for (const Case& c : cases) {
        Model one = scene_for(c, width, height);
        Model two = scene_for(c, width, height);
        const std::vector<platform::Pixel> expected = picture(one, EyeThreads::One, width, height);
        EXPECT_EQ(picture(two, EyeThreads::Two, width, height), expected) << c.name;
        const platform::Pixel background = c.black ? 0u : 0xFFFFFFu;
        EXPECT_GT(std::count_if(expected.begin(), expected.end(),
                                [&](platform::Pixel p) { return p != background; }),
                  30)
            << c.name << ": the picture shows the model";
        for (std::size_t p = 0; p < one.scene.points.size(); ++p) {
            EXPECT_EQ(two.scene.points[p].screen_x, one.scene.points[p].screen_x) << c.name << " point " << p;
            EXPECT_EQ(two.scene.points[p].screen_y, one.scene.points[p].screen_y) << c.name << " point " << p;
            EXPECT_EQ(two.scene.points[p].depth, one.scene.points[p].depth) << c.name << " point " << p;
        }
        // Again, now over the projections the first frame left behind.
        EXPECT_EQ(picture(two, EyeThreads::Two, width, height), picture(one, EyeThreads::One, width, height))
            << c.name << " (second frame)";
    }
}

TEST(ParallelEyes, FollowAChangeOfFrameSize)
{
    const Case c{"black", true, false, false, ""};
    for (const auto& [width, height] : {std::pair{20, 15}, std::pair{9, 30}, std::pair{20, 15}}) {
        Model one = scene_for(c, width, height);
        Model two = scene_for(c, width, height);
        EXPECT_EQ(picture(two, EyeThreads::Two, width, height), picture(one, EyeThreads::One, width, height))
            << width << " x " << height;
    }
}

// A surface smaller than the view is drawn by one thread, clipped as ever.
TEST(ParallelEyes, ASurfaceOfAnotherSizeGetsTheOneThreadPicture)
{
    const Case c{"white", false, false, true, "zig"};
    Model one = scene_for(c, 20, 15);
    Model two = scene_for(c, 20, 15);
    EXPECT_EQ(picture(two, EyeThreads::Two, 12, 9), picture(one, EyeThreads::One, 12, 9));
}

}  // namespace
