// Pixel format, background fill and the raster operations of the raster surface.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/surface/raster_surface.h"
#include "tests/platform/surface/picture.h"

namespace {

using platform::BackgroundFill;
using platform::ColourValue;
using platform::Pixel;
using platform::RasterOp;
using platform::RasterSurface;
using surface_test::picture;

// Packs the parts with red lowest, as a colour value has them: colour(0x12, 0x34, 0x56) is
// 0x563412. A part above 255 would carry into the next one.
constexpr ColourValue colour(unsigned red, unsigned green, unsigned blue)
{
    return red + 256 * green + 65536 * blue;
}

TEST(RasterSurface, ColourValuesBecomeRgb32PixelsAndTheTopByteIsIgnored)
{
    // Red moves from the lowest byte to the highest of the three, and blue the other way, while
    // green stays in place.
    EXPECT_EQ(platform::pixel_from_colour(colour(0x12, 0x34, 0x56)), 0x123456u);
    EXPECT_EQ(platform::pixel_from_colour(0xFFFFFFFFu), 0xFFFFFFu);
    // Just the ignored byte is set, so the pixel is black.
    EXPECT_EQ(platform::pixel_from_colour(0x01000000u), 0u);
}

TEST(RasterSurface, StartsBlackWithoutPaddingAndAnswersZeroOutside)
{
    RasterSurface surface(3, 2);
    EXPECT_EQ(surface.width(), 3);
    EXPECT_EQ(surface.height(), 2);
    // The stride counts pixels, not bytes: it equals the width of 3.
    EXPECT_EQ(surface.stride(), 3);
    // Index 1 * 3 + 2 = 5 is row 1, column 2. Writing through the buffer and reading through
    // pixel() ties the two views together.
    surface.pixels()[1 * 3 + 2] = 0xABCDEFu;
    EXPECT_EQ(surface.pixel(2, 1), 0xABCDEFu) << "row-major, top row first";
    EXPECT_EQ(surface.pixel(0, 0), 0u);
    // One step past the right, left and bottom edges. Reading there yields 0 instead of a pixel
    // from a neighbouring row.
    EXPECT_EQ(surface.pixel(3, 0), 0u);
    EXPECT_EQ(surface.pixel(-1, 1), 0u);
    EXPECT_EQ(surface.pixel(0, 2), 0u);

    // A negative width becomes 0. The drawing calls that follow have no result to compare; they
    // must simply return on a surface without pixels.
    RasterSurface empty(-4, 5);
    EXPECT_EQ(empty.width(), 0);
    empty.move_to(-3, -3);
    empty.line_to(9, 9);
    empty.ellipse(-9, -9, 9, 9);
    empty.fill_background(BackgroundFill::White, 9, 9);
}

// The operation is set before the fill so that a fill which went through it would show. White
// combined by AND into a black buffer would stay black, but the first case expects white.
TEST(RasterSurface, BackgroundFillCoversItsRectangleWhateverTheRasterOperation)
{
    struct Case {
        const char* name;
        RasterOp op;
        BackgroundFill fill;
        // The rectangle starts at the top left corner. It is cut to the buffer when larger, and a
        // negative side fills nothing.
        int width, height;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"white under AND", RasterOp::MaskPen, BackgroundFill::White, 3, 2, {"WWW.", "WWW.", "...."}},
        {"whole buffer", RasterOp::MergePen, BackgroundFill::White, 4, 3, {"WWWW", "WWWW", "WWWW"}},
        {"larger than the buffer",
         RasterOp::CopyPen,
         BackgroundFill::White,
         99,
         99,
         {"WWWW", "WWWW", "WWWW"}},
        {"negative size", RasterOp::CopyPen, BackgroundFill::White, -1, 2, {"....", "....", "...."}},
    };
    for (const Case& c : cases) {
        RasterSurface surface(4, 3);
        surface.set_raster_op(c.op);
        surface.fill_background(c.fill, c.width, c.height);
        EXPECT_EQ(picture(surface, {{0xFFFFFFu, 'W'}}), c.expected) << c.name;
    }

    // The opposite direction: OR could not turn white back into black, so the cleared top row
    // shows that the fill replaces pixels. The second row lies outside the 2 x 1 rectangle and
    // stays white.
    RasterSurface surface(2, 2);
    surface.fill_background(BackgroundFill::White, 2, 2);
    surface.set_raster_op(RasterOp::MergePen);
    surface.fill_background(BackgroundFill::Black, 2, 1);
    EXPECT_EQ(picture(surface, {{0xFFFFFFu, 'W'}}), (std::vector<std::string>{"..", "WW"}))
        << "black replaces white even under OR";
}

// Two crossing lines meet at (2, 2); the crossing pixel shows the raster operation.
TEST(RasterSurface, RasterOperationsCombineTheEyeColours)
{
    struct Case {
        const char* name;
        RasterOp op;
        BackgroundFill background;
        ColourValue first, second;
        Pixel background_pixel, first_pixel, second_pixel, crossing;
    };
    // For OR, 0x402000 | 0x000040 is 0x402040. For AND, 0x00C0C0 and 0xC00000 share no bit, so the
    // crossing turns black. Under copy the second line wins.
    const Case cases[] = {
        {"OR on black", RasterOp::MergePen, BackgroundFill::Black, colour(64, 32, 0), colour(0, 0, 64), 0,
         0x402000u, 0x000040u, 0x402040u},
        {"AND on white", RasterOp::MaskPen, BackgroundFill::White, colour(0, 192, 192), colour(192, 0, 0),
         0xFFFFFFu, 0x00C0C0u, 0xC00000u, 0x000000u},
        {"copy", RasterOp::CopyPen, BackgroundFill::White, colour(1, 2, 3), colour(4, 5, 6), 0xFFFFFFu,
         0x010203u, 0x040506u, 0x040506u},
        {"OR of a colour with itself", RasterOp::MergePen, BackgroundFill::Black, colour(9, 9, 9),
         colour(9, 9, 9), 0, 0x090909u, 0x090909u, 0x090909u},
    };
    for (const Case& c : cases) {
        RasterSurface surface(5, 5);
        // The operation applies to both lines, so the first one is itself combined with the
        // background. That is why OR is paired with black and AND with white: both leave the first
        // colour as it is.
        surface.set_raster_op(c.op);
        surface.fill_background(c.background, 5, 5);
        surface.select_pen(c.first);
        surface.move_to(0, 2);
        // The end pixel is not drawn, so the line runs to column 5, one past the edge, to cover
        // all five columns.
        surface.line_to(5, 2);
        surface.select_pen(c.second);
        surface.move_to(2, 0);
        surface.line_to(2, 5);
        // (2, 2) lies on both lines, (0, 2) on the first alone, (2, 0) on the second alone and (0,
        // 0) on neither, so each result can be told apart.
        EXPECT_EQ(surface.pixel(2, 2), c.crossing) << c.name;
        EXPECT_EQ(surface.pixel(0, 2), c.first_pixel) << c.name;
        EXPECT_EQ(surface.pixel(2, 0), c.second_pixel) << c.name;
        EXPECT_EQ(surface.pixel(0, 0), c.background_pixel) << c.name;
    }
}

// OR with 0 changes no bit and AND with 0 clears them all, so the same pen is invisible in one
// mode and black in the other.
TEST(RasterSurface, HitsInColourZeroVanishUnderOrAndStayBlackUnderAnd)
{
    RasterSurface black(3, 1);
    black.set_raster_op(RasterOp::MergePen);
    black.select_pen(colour(64, 32, 0));
    black.move_to(0, 0);
    black.line_to(3, 0);
    // The second line covers the same three pixels, so a pen of 0 that overwrote them would show.
    black.select_pen(0);
    black.move_to(0, 0);
    black.line_to(3, 0);
    EXPECT_EQ(black.pixel(1, 0), 0x402000u) << "colour 0 under OR leaves what was there";

    RasterSurface white(3, 1);
    white.fill_background(BackgroundFill::White, 3, 1);
    white.set_raster_op(RasterOp::MaskPen);
    white.select_pen(0);
    white.move_to(0, 0);
    white.line_to(3, 0);
    EXPECT_EQ(picture(white, {}), (std::vector<std::string>{"..."}));
}

}  // namespace

namespace {

TEST(RasterSurface, CombineAppliesTheRasterOperationPixelByPixel)
{
    struct Case {
        const char* name;
        RasterOp op;
        Pixel expected;  // of 0x0F0F00 with 0x3300FF
    };
    const Case cases[] = {
        {"copy", RasterOp::CopyPen, 0x3300FFu},
        {"merge", RasterOp::MergePen, 0x3F0FFFu},
        {"mask", RasterOp::MaskPen, 0x030000u},
    };
    for (const Case& c : cases) {
        // The other buffer is black except at index 4, which is row 1, column 1. One combination
        // thus shows both a lit and a black source pixel.
        RasterSurface frame(3, 2);
        RasterSurface other(3, 2);
        std::fill_n(frame.pixels(), 6, 0x0F0F00u);
        other.pixels()[4] = 0x3300FFu;
        frame.set_raster_op(c.op);
        frame.combine(other);
        EXPECT_EQ(frame.pixel(1, 1), c.expected) << c.name;
        // Here the other pixel is 0. OR keeps the frame's value, while copy takes the 0 and AND
        // clears to it.
        EXPECT_EQ(frame.pixel(0, 0), c.op == RasterOp::MergePen ? 0x0F0F00u : 0u) << c.name;
    }
    // Both heights are 2 and just the widths differ, so comparing the heights alone would not be
    // enough to refuse the pair.
    RasterSurface frame(3, 2);
    const RasterSurface smaller(2, 2);
    frame.pixels()[0] = 0x123456u;
    frame.combine(smaller);
    EXPECT_EQ(frame.pixel(0, 0), 0x123456u) << "buffers of different sizes are left alone";
}

}  // namespace

namespace {

// Copies the buffer row by row into a vector that can be compared whole. It relies on rows without
// padding, and it takes the surface as const so that reading does not ask for writable pixels.
std::vector<Pixel> all_pixels(const RasterSurface& surface)
{
    // Two pointers in braces do not convert to pixels, so the vector takes them as the begin and
    // end of a range. The size is widened before the multiplication.
    return {surface.pixels(),
            surface.pixels() + static_cast<std::size_t>(surface.width()) * surface.height()};
}

// Each pixel of `other` is combined in, and `other` is left all background,
// on one thread or two, for every height a split into halves can meet.
TEST(RasterSurface, CombineAndFillLeavesTheOtherBufferBackground)
{
    struct Case {
        const char* name;
        RasterOp op;
        BackgroundFill fill;
        int height;
        RasterSurface::Threads threads;
    };
    // Each operation is paired with the fill it leaves unchanged: black for OR, white for AND.
    // Three rows cannot be halved evenly, and a single row leaves one of two threads without a row
    // of its own.
    const Case cases[] = {
        {"OR on black, one thread", RasterOp::MergePen, BackgroundFill::Black, 4,
         RasterSurface::Threads::One},
        {"OR on black, two threads", RasterOp::MergePen, BackgroundFill::Black, 4,
         RasterSurface::Threads::Two},
        {"AND on white, an odd height", RasterOp::MaskPen, BackgroundFill::White, 3,
         RasterSurface::Threads::Two},
        {"one row on two threads", RasterOp::MergePen, BackgroundFill::Black, 1, RasterSurface::Threads::Two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RasterSurface frame(5, c.height);
        RasterSurface other(5, c.height);
        std::vector<Pixel> expected;
        // The values change with i, so a pixel combined with the wrong partner or skipped at the
        // join of two halves would stand out.
        for (int i = 0; i < 5 * c.height; ++i) {
            frame.pixels()[i] = 0x0F0F00u + static_cast<Pixel>(i);
            other.pixels()[i] = 0x3300F0u + static_cast<Pixel>(i);
            // Worked out before the call, because combine_and_fill changes both buffers.
            expected.push_back(c.op == RasterOp::MergePen ? frame.pixels()[i] | other.pixels()[i]
                                                          : frame.pixels()[i] & other.pixels()[i]);
        }
        frame.set_raster_op(c.op);
        frame.combine_and_fill(other, c.fill, c.threads);
        EXPECT_EQ(all_pixels(frame), expected);
        const Pixel background = c.fill == BackgroundFill::White ? 0xFFFFFFu : 0u;
        EXPECT_EQ(all_pixels(other), std::vector<Pixel>(5 * c.height, background));
    }
}

// A fill that the buffer already holds is skipped; each way of drawing makes
// the next fill real again.
TEST(RasterSurface, AFillIsSkippedOnlyWhileNothingWasDrawn)
{
    struct Case {
        // A plain function pointer is enough, as the lambdas below capture nothing.
        const char* name;
        void (*draw)(RasterSurface&);
    };
    const Case cases[] = {
        {"a line",
         [](RasterSurface& s) {
             s.move_to(0, 1);
             s.line_to(3, 1);
         }},
        {"segments",
         [](RasterSurface& s) {
             const platform::Segment segment{0, 0, 2, 2};
             s.draw_segments(&segment, 1);
         }},
        {"an ellipse", [](RasterSurface& s) { s.ellipse(0, 0, 4, 3); }},
        {"writable pixels", [](RasterSurface& s) { s.pixels()[5] = 0x010203u; }},
        {"a combination into it",
         [](RasterSurface& s) {
             // The source is white, because combining a black one by OR would change nothing and
             // leave nothing to clear.
             RasterSurface lit(4, 3);
             lit.fill_background(BackgroundFill::White, 4, 3);
             s.combine(lit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RasterSurface surface(4, 3);
        surface.set_raster_op(RasterOp::MergePen);
        surface.select_pen(colour(255, 255, 255));
        // Puts the surface into the state of a known background, from which an identical fill may
        // be skipped.
        surface.fill_background(BackgroundFill::Black, 4, 3);
        c.draw(surface);
        // Without a visible change the last check would pass even if the second fill were skipped.
        ASSERT_NE(all_pixels(surface), std::vector<Pixel>(12, 0u));
        surface.fill_background(BackgroundFill::Black, 4, 3);
        EXPECT_EQ(all_pixels(surface), std::vector<Pixel>(12, 0u));
    }
    // After combine_and_fill the other buffer is known to be background, and
    // drawing on it still makes its next fill real.
    RasterSurface frame(4, 3);
    RasterSurface other(4, 3);
    frame.set_raster_op(RasterOp::MergePen);
    // The frame's own operation does not matter for the rest. What counts is that the other buffer
    // comes out white and is known to be so.
    frame.combine_and_fill(other, BackgroundFill::White, RasterSurface::Threads::One);
    other.set_raster_op(RasterOp::MaskPen);
    // Pen 0 under AND turns the whole top row black, so a wrongly skipped fill would leave four
    // black pixels.
    other.select_pen(0);
    other.move_to(0, 0);
    other.line_to(4, 0);
    other.fill_background(BackgroundFill::White, 4, 3);
    EXPECT_EQ(all_pixels(other), std::vector<Pixel>(12, 0xFFFFFFu));
}

}  // namespace
