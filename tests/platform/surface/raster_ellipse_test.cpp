// Filled and outlined ellipses in their box, the 8 x 8 pattern brush and
// clipping of ellipses.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"
#include "tests/platform/surface/picture.h"

namespace ellipse_test {
namespace {

using platform::PatternRows;
using platform::Pixel;
using platform::RasterOp;
using platform::RasterSurface;
using surface_test::picture;
using Picture = std::vector<std::string>;

// These two have red in the low byte, the Pixel constants below have it in the high byte: 0x0000FF
// as a pen reads back as 0xFF0000.
constexpr platform::ColourValue pen_colour = 0x0000FF;    // red
constexpr platform::ColourValue brush_colour = 0x00FF00;  // green
constexpr Pixel pen = 0xFF0000u;
constexpr Pixel brush = 0x00FF00u;
// With every bit set the brush paints the text colour alone, and the background colour never
// shows.
constexpr PatternRows solid{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Pen red, brush solid green, so that outline and interior can be told apart.
RasterSurface ellipse_on(int width, int height, int left, int top, int right, int bottom)
{
    RasterSurface surface(width, height);
    surface.select_pen(pen_colour);
    surface.set_text_colour(brush_colour);
    surface.select_pattern_brush(solid);
    surface.ellipse(left, top, right, bottom);
    return surface;
}

// P is the outline, B the interior and a dot an untouched pixel; a question mark would mean a
// colour that nothing here should produce.
Picture draw(int width, int height, int left, int top, int right, int bottom)
{
    return picture(ellipse_on(width, height, left, top, right, bottom), {{pen, 'P'}, {brush, 'B'}});
}

TEST(RasterEllipse, CirclesFillTheirBoxWithOutlineAndInterior)
{
    struct Case {
        const char* name;
        int left, top, right, bottom;
        Picture expected;
    };
    // The right and bottom edges are outside the shape: the box 1, 1, 4, 4 covers pixels 1 to 3
    // each way. At two by two there is no room for an interior, and a box of no width draws
    // nothing.
    const Case cases[] = {
        {"radius 1 is a plus sign", 1, 1, 4, 4, {".....", "..P..", ".PBP.", "..P..", "....."}},
        {"radius 2", 0, 0, 5, 5, {".PPP.", "PBBBP", "PBBBP", "PBBBP", ".PPP."}},
        {"box given right to left and bottom to top",
         4,
         4,
         1,
         1,
         {".....", "..P..", ".PBP.", "..P..", "....."}},
        {"one pixel", 2, 2, 3, 3, {".....", ".....", "..P..", ".....", "....."}},
        {"two by two", 1, 1, 3, 3, {".....", ".PP..", ".PP..", ".....", "....."}},
        {"one pixel high is a line", 0, 3, 5, 4, {".....", ".....", ".....", "PPPPP", "....."}},
        {"empty box", 2, 2, 2, 4, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(draw(5, 5, c.left, c.top, c.right, c.bottom), c.expected) << c.name;
}

// Whatever its size, an ellipse reaches all four sides of its box and stays
// inside it, is symmetric, and every row of it is one run.
TEST(RasterEllipse, StaysInsideItsBoxAndReachesEverySide)
{
    for (int w = 1; w <= 12; ++w) {
        for (int h = 1; h <= 12; ++h) {
            // The box starts at column 2 and row 3, and at size 12 it still ends before the
            // surface does, so a pixel drawn outside it is seen and not clipped away.
            const Picture got = draw(16, 16, 2, 3, 2 + w, 3 + h);
            // Starting values that no drawn pixel can leave in place: if nothing were drawn, the
            // four checks after the loop would fail.
            int top = 99, bottom = -1, left = 99, right = -1;
            for (int y = 0; y < 16; ++y) {
                const std::string& row = got[static_cast<std::size_t>(y)];
                const auto first = row.find_first_not_of('.');
                if (first == std::string::npos)
                    continue;
                const auto last = row.find_last_not_of('.');
                // The part between the first and the last drawn pixel must have no dot, which
                // makes the row a single run.
                EXPECT_EQ(row.substr(first, last - first + 1).find('.'), std::string::npos)
                    << w << " x " << h << " row " << y;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, static_cast<int>(first));
                right = std::max(right, static_cast<int>(last));
                // Column 2 + k is compared with its mirror image counted from the right side, so
                // for w = 5 columns 2 and 6 form a pair.
                for (int k = 0; k < w; ++k)
                    EXPECT_EQ(row[static_cast<std::size_t>(2 + k)],
                              row[static_cast<std::size_t>(2 + w - 1 - k)])
                        << w << " x " << h << " row " << y;
                // The mirrored row is counted from the bottom of the box: for h = 5, rows 3 to 7,
                // row 3 is compared with row 7.
                EXPECT_EQ(row, got[static_cast<std::size_t>(3 + 3 + h - 1 - y)])
                    << w << " x " << h << " rows";
            }
            EXPECT_EQ(top, 3) << w << " x " << h;
            EXPECT_EQ(bottom, 3 + h - 1) << w << " x " << h;
            EXPECT_EQ(left, 2) << w << " x " << h;
            EXPECT_EQ(right, 2 + w - 1) << w << " x " << h;
        }
    }
}

TEST(RasterEllipse, PatternBitsTakeTheTextColourAndClearBitsTheBackgroundColour)
{
    RasterSurface surface(8, 4);
    surface.select_pen(pen_colour);
    surface.set_text_colour(0x0000FF);        // red
    surface.set_background_colour(0xFF0000);  // blue
    // The high bit is the leftmost pixel: 0x44 sets columns 1 and 5, 0x11 columns 3 and 7.
    surface.select_pattern_brush({0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11});
    surface.ellipse(-40, -40, 48, 44);  // the buffer lies in its interior
    EXPECT_EQ(picture(surface, {{0xFF0000u, 'T'}, {0x0000FFu, 'k'}}),
              (Picture{"kkkkkkkk", "kTkkkTkk", "kkkkkkkk", "kkkTkkkT"}));
}

TEST(RasterEllipse, WithoutAPatternTheBrushIsWhite)
{
    // Neither a pattern nor colours are set, so this shows the state in which a surface starts.
    RasterSurface surface(5, 5);
    surface.select_pen(pen_colour);
    surface.ellipse(1, 1, 4, 4);
    EXPECT_EQ(surface.pixel(2, 2), 0xFFFFFFu);
    EXPECT_EQ(surface.pixel(2, 1), pen);
}

TEST(RasterEllipse, OutlineAndFillGoThroughTheRasterOperation)
{
    RasterSurface surface(5, 5);
    surface.set_raster_op(RasterOp::MergePen);
    surface.select_pen(0x000040);  // red 64
    // A red line across the middle row gives the ellipse something to combine with; the top and
    // bottom of the outline fall on black and stay plain blue.
    surface.move_to(0, 2);
    surface.line_to(5, 2);
    surface.select_pen(0x400000);  // blue 64
    surface.set_text_colour(0x004000);
    // Text and background colour are the same, so the bits of the pattern do not matter here. In
    // the middle row the outline gives red with blue, 0x400040, and the interior red with green,
    // 0x404000.
    surface.set_background_colour(0x004000);  // green 64
    surface.select_pattern_brush({0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11});
    surface.ellipse(1, 1, 4, 4);
    EXPECT_EQ(picture(surface, {{0x400000u, 'r'}, {0x000040u, 'b'}, {0x400040u, 'm'}, {0x404000u, 'y'}}),
              (Picture{".....", "..b..", "rmymr", "..b..", "....."}));

    // The pattern brush is still selected; only its two colours change, to white, which leaves the
    // interior as it was under AND.
    surface.set_raster_op(RasterOp::MaskPen);
    surface.select_pen(0);
    surface.set_text_colour(0xFFFFFF);
    surface.set_background_colour(0xFFFFFF);
    surface.ellipse(1, 1, 4, 4);
    EXPECT_EQ(picture(surface, {{0x400000u, 'r'}, {0x404000u, 'y'}}),
              (Picture{".....", ".....", "r.y.r", ".....", "....."}))
        << "AND with white keeps the interior, AND with black clears the outline";
}

TEST(RasterEllipse, ClippingKeepsTheShapeOfTheVisiblePart)
{
    // The same ellipse, once whole on a wide surface and once cut by the left
    // and top edges of a small one.
    const Picture whole = draw(20, 14, 6, 5, 17, 12);
    // The same 11 x 7 box moved by 9 to the left and 7 up, hence the offsets 9 and y + 7 in the
    // comparison below.
    const Picture cut = draw(8, 4, -3, -2, 8, 5);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(cut[static_cast<std::size_t>(y)], whole[static_cast<std::size_t>(y + 7)].substr(9, 8)) << y;
}

TEST(RasterEllipse, BoxesAtTheEndsOfTheIntRangeAreSafe)
{
    // The width of this box, 2^32 - 1, does not fit in an int. The surface lies near its centre,
    // so only the interior is seen.
    EXPECT_EQ(draw(4, 3, INT_MIN, INT_MIN, INT_MAX, INT_MAX), (Picture{"BBBB", "BBBB", "BBBB"}));
    // The box starts far to the right of the surface, so nothing may be drawn.
    EXPECT_EQ(draw(4, 3, INT_MAX - 9, 0, INT_MAX, 3), (Picture{"....", "....", "...."}));
    EXPECT_EQ(draw(4, 3, INT_MIN, 1, 2, 2), (Picture{"....", "PP..", "...."}))
        << "a one-pixel-high box is a line however long";
    // Rows 0 to 2 are near the middle of the height, where the outline runs down the two sides of
    // the box and leaves one column of interior.
    const Picture tall = draw(3, 3, 0, INT_MIN, 3, INT_MAX);
    EXPECT_EQ(tall, (Picture{"PBP", "PBP", "PBP"}));
}

}  // namespace
}  // namespace ellipse_test
