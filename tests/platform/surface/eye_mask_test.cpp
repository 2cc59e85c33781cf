// Eye masks draw an eye image as codes and become, two at a time, the frame
// that drawing both images on a buffer of pixels gives.

#include <gtest/gtest.h>

#include <vector>

#include "platform/surface/eye_mask.h"
#include "platform/surface/raster_surface.h"

namespace {

using platform::BackgroundFill;
using platform::ColourValue;
using platform::EyeMask;
using platform::Pixel;
using platform::RasterOp;
using platform::RasterSurface;
using platform::Segment;

// Segments inside, across the edges and far outside the 9 x 7 frame.
const std::vector<Segment> left_lines = {{0, 0, 8, 6}, {-5, 3, 20, 3}, {4, -30, 4, 40}, {2, 5, 3, 5}};
// The last segment crosses the frame close to its middle row 3, but its ends lie 100000 pixels to
// either side, so clipping must keep the slope and not move an end to the edge.
const std::vector<Segment> right_lines = {{8, 0, 0, 6}, {1, 1, 7, 2}, {-100000, 2, 100000, 4}};
const Segment hit_line{0, 6, 8, 1};  // a search hit, drawn in black

// A template, so that the same calls go to the pixel buffer and to a mask and only the surface
// differs between the results compared. The hit line comes last, over the ink: under AND its black
// clears what it crosses, under OR it changes nothing.
template <class Surface>
void draw_eye(Surface& surface, ColourValue ink, const std::vector<Segment>& lines)
{
    surface.select_pen(ink);
    for (const Segment& s : lines) {
        surface.move_to(s.x0, s.y0);
        surface.line_to(s.x1, s.y1);
    }
    surface.select_pen(0);
    surface.move_to(hit_line.x0, hit_line.y0);
    surface.line_to(hit_line.x1, hit_line.y1);
}

TEST(EyeMask, TwoMasksMergeIntoTheFrameOfBothImagesDrawnInPixels)
{
    struct Case {
        const char* name;
        BackgroundFill fill;
        ColourValue left, right;
        RasterSurface::Threads threads;
        int height;
    };
    // The heights also vary how the rows can be shared out: 7 rows do not split evenly between two
    // threads, 6 do, and a single row leaves nothing for a second thread.
    const Case cases[] = {
        {"OR on black, red/green", BackgroundFill::Black, 0x002040, 0x004000, RasterSurface::Threads::One, 7},
        {"AND on white, two threads", BackgroundFill::White, 0xC0C000, 0x0000C0, RasterSurface::Threads::Two,
         7},
        {"OR on black, an ink of white", BackgroundFill::Black, 0xFFFFFF, 0x400000,
         RasterSurface::Threads::Two, 6},
        {"AND on white, an ink of black", BackgroundFill::White, 0x000000, 0xC000C0,
         RasterSurface::Threads::One, 7},
        {"one row", BackgroundFill::Black, 0x002040, 0x400000, RasterSurface::Threads::Two, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The operation has to suit the fill. Black is neutral for OR and white for AND, so a
        // pixel that one eye leaves undrawn lets the other eye's value through.
        const RasterOp op = c.fill == BackgroundFill::Black ? RasterOp::MergePen : RasterOp::MaskPen;
        RasterSurface expected(9, c.height);
        expected.set_raster_op(op);
        expected.fill_background(c.fill, 9, c.height);
        draw_eye(expected, c.left, left_lines);
        draw_eye(expected, c.right, right_lines);

        // Twice: the first merge leaves the masks ready for the second.
        EyeMask left(9, c.height);
        EyeMask right(9, c.height);
        RasterSurface frame(9, c.height);
        for (int round = 0; round < 2; ++round) {
            for (auto [mask, ink] : {std::pair{&left, c.left}, std::pair{&right, c.right}}) {
                // The ink must be set before draw_eye selects it as the pen, since a mask draws
                // only black, white and that one colour.
                mask->set_ink(ink);
                mask->set_raster_op(op);
                mask->fill_background(c.fill, 9, c.height);
            }
            draw_eye(left, c.left, left_lines);
            draw_eye(right, c.right, right_lines);
            // Any pixel the merge failed to write would keep this value and differ from the
            // expected frame.
            std::fill_n(frame.pixels(), 9 * c.height, 0x123456u);  // not read
            platform::merge_eye_masks(frame, left, right, c.fill, c.threads);
            EXPECT_EQ(std::vector<Pixel>(frame.pixels(), frame.pixels() + 9 * c.height),
                      std::vector<Pixel>(expected.pixels(), expected.pixels() + 9 * c.height))
                << "round " << round;
        }
        // After the merge a mask has to hold its fill again, or the second round would draw over
        // the lines of the first.
        const Pixel background = c.fill == BackgroundFill::White ? 0xFFFFFFu : 0u;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(right.pixel(x, y), background) << "the masks are cleared";
    }
}

TEST(EyeMask, DrawsBlackWhiteAndItsInkOnly)
{
    EyeMask mask(4, 4);
    mask.set_ink(0x102030);
    EXPECT_TRUE(mask.can_draw(0x102030));
    EXPECT_TRUE(mask.can_draw(0));
    EXPECT_TRUE(mask.can_draw(0xFFFFFF));
    // One bit away from the ink is already another colour: there is no rounding to the nearest.
    EXPECT_FALSE(mask.can_draw(0x102031));
    mask.set_raster_op(RasterOp::CopyPen);
    mask.select_pen(0x102030);
    mask.move_to(0, 1);
    mask.line_to(4, 1);
    // A ColourValue has red in its low byte, a Pixel in its high byte, so 0x102030 reads back as
    // 0x302010.
    EXPECT_EQ(mask.pixel(3, 1), 0x302010u) << "the ink's pixel";
    EXPECT_EQ(mask.pixel(3, 2), 0u);
    EXPECT_EQ(mask.pixel(4, 1), 0u) << "outside";
}

}  // namespace
