// One-pixel lines: the Bresenham path without its end pixel, in every
// direction, and exact clipping for any int coordinates.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/surface/raster_surface.h"
#include "platform/surface/raster_wide.h"
#include "tests/platform/surface/picture.h"

namespace {

using platform::RasterOp;
using platform::RasterSurface;
using PixelSet = std::set<std::pair<int, int>>;

// A colour value keeps red in its low byte, while a pixel keeps it in bits 16 to 23, so the same
// red is 0x0000FF here and 0xFF0000 in the constant below.
constexpr platform::ColourValue pen = 0x0000FF;  // red
constexpr platform::Pixel red = 0xFF0000u;

// Collects the coordinates of all non-zero pixels, so it shows a path just where the background is
// black and the pen is not. A set drops the drawing order, which lets the tests compare paths by
// their pixels alone.
PixelSet set_pixels(const RasterSurface& surface)
{
    PixelSet set;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (surface.pixel(x, y) != 0)
                set.insert({x, y});
    return set;
}

// Draws one line on a fresh surface and returns its pixels. The surface starts black and the pen
// is merged by OR, so a pixel on the path must become exactly the pen's red.
PixelSet draw(int width, int height, int x0, int y0, int x1, int y1)
{
    RasterSurface surface(width, height);
    surface.set_raster_op(RasterOp::MergePen);
    surface.select_pen(pen);
    surface.move_to(x0, y0);
    surface.line_to(x1, y1);
    // Checked here because the returned set records where a pixel is lit but not its value. A
    // wrong colour would otherwise go unnoticed.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            EXPECT_TRUE(surface.pixel(x, y) == 0 || surface.pixel(x, y) == red);
    return set_pixels(surface);
}

// The path from its definition, visiting each column (or row) of the buffer
// along the major axis: pixel i lies at major + i and at minor +
// floor((2 i dm + dM) / (2 dM)), for i = 0 .. dM - 1.
PixelSet reference(int width, int height, int x0, int y0, int x1, int y1)
{
    PixelSet set;
    // The differences need 64 bits: from INT_MIN to INT_MAX is 2^32 - 1, which no int holds.
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    // Equal lengths make x the major axis. The choice does not alter a diagonal: with dm equal to
    // dM the formula gives m = i, the same pixels either way.
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t dM = x_major ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
    const std::int64_t dm = x_major ? (dy < 0 ? -dy : dy) : (dx < 0 ? -dx : dx);
    // A zero difference counts as positive, which does no harm: a zero minor distance gives m = 0,
    // and a zero major distance leaves no step to draw.
    const int major_sign = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int minor_sign = (x_major ? dy : dx) < 0 ? -1 : 1;
    const int major_size = x_major ? width : height;
    // Walking the buffer instead of the path bounds the work by the surface's size. A line across
    // the int range would otherwise take 2^32 - 1 steps.
    for (int c = 0; c < major_size; ++c) {
        // The step number at which the path reaches this column or row. Going west from x0 = 5,
        // column 3 gives (3 - 5) * -1 = 2.
        const std::int64_t i = (c - std::int64_t{x_major ? x0 : y0}) * major_sign;
        // Steps before the start or from the end onwards are not drawn, which leaves out the end
        // pixel. With zero length dM is 0 and every c is skipped here, so the division below never
        // gets a zero divisor.
        if (i < 0 || i >= dM)
            continue;
        // The sum can pass 64 bits: on the int range's main diagonal, column 1 has i = 2^31 + 1
        // and dm = 2^32 - 1, so 2 i dm is 2^64 + 2^32 - 2. For a small case, (5, 5) to (9, 7) has
        // dM = 4 and dm = 2; the quotients 4/8, 8/8, 12/8 and 16/8 round down to 0, 1, 1, 2,
        // giving rows 5, 6, 6, 7.
        const auto m = static_cast<std::int64_t>(
            platform::raster::divide(
                platform::raster::add(platform::raster::multiply(2 * static_cast<std::uint64_t>(i),
                                                                 static_cast<std::uint64_t>(dm)),
                                      static_cast<std::uint64_t>(dM)),
                2 * static_cast<std::uint64_t>(dM))
                .quotient);
        // The sign is applied after rounding, so an exact half moves towards the end in both
        // directions. A line and its reverse can therefore cover different pixels.
        const std::int64_t minor = (x_major ? y0 : x0) + minor_sign * m;
        const std::int64_t x = x_major ? c : minor;
        const std::int64_t y = x_major ? minor : c;
        // The loop keeps the major coordinate inside the buffer, but the minor one may still lie
        // outside and is tested here.
        if (x >= 0 && x < width && y >= 0 && y < height)
            set.insert({static_cast<int>(x), static_cast<int>(y)});
    }
    return set;
}

// The expected lists check the reference as well as the drawer, because the clipping tests below
// rely on the reference. All coordinates lie within the surface, so nothing is clipped here.
TEST(RasterLine, SetsThePathWithoutItsEndPixelInEveryDirection)
{
    struct Case {
        const char* name;
        int x1, y1;
        PixelSet expected;
    };
    // From (5, 5) on an 11 x 11 surface.
    const Case cases[] = {
        {"east", 9, 5, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
        {"west", 1, 5, {{5, 5}, {4, 5}, {3, 5}, {2, 5}}},
        {"south", 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
        {"north", 5, 2, {{5, 5}, {5, 4}, {5, 3}}},
        {"south-east diagonal", 8, 8, {{5, 5}, {6, 6}, {7, 7}}},
        {"north-west diagonal", 2, 2, {{5, 5}, {4, 4}, {3, 3}}},
        {"octant 1: shallow right down", 9, 7, {{5, 5}, {6, 6}, {7, 6}, {8, 7}}},
        {"octant 2: steep right down", 7, 9, {{5, 5}, {6, 6}, {6, 7}, {7, 8}}},
        {"octant 3: steep left down", 3, 9, {{5, 5}, {4, 6}, {4, 7}, {3, 8}}},
        {"octant 4: shallow left down", 1, 7, {{5, 5}, {4, 6}, {3, 6}, {2, 7}}},
        {"octant 5: shallow left up", 1, 3, {{5, 5}, {4, 4}, {3, 4}, {2, 3}}},
        {"octant 6: steep left up", 3, 1, {{5, 5}, {4, 4}, {4, 3}, {3, 2}}},
        {"octant 7: steep right up", 7, 1, {{5, 5}, {6, 4}, {6, 3}, {7, 2}}},
        {"octant 8: shallow right up", 9, 3, {{5, 5}, {6, 4}, {7, 4}, {8, 3}}},
        {"halfway rounds towards the end", 9, 6, {{5, 5}, {6, 5}, {7, 6}, {8, 6}}},
        {"one step", 6, 6, {{5, 5}}},
        {"zero length", 5, 5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(draw(11, 11, 5, 5, c.x1, c.y1), c.expected) << c.name;
        EXPECT_EQ(reference(11, 11, 5, 5, c.x1, c.y1), c.expected) << c.name << " (reference)";
    }
}

// The first line leaves out (3, 0), and the second supplies it as its start, hence four marks in
// the top row. (3, 2) stays black: it ends the second line, and the move that follows draws
// nothing.
TEST(RasterLine, LineToContinuesFromTheLastEndAndMoveToDrawsNothing)
{
    RasterSurface surface(6, 3);
    surface.select_pen(pen);
    surface.move_to(0, 0);
    surface.line_to(3, 0);
    surface.line_to(3, 2);
    surface.move_to(5, 2);
    EXPECT_EQ(surface_test::picture(surface, {{red, '#'}}),
              (std::vector<std::string>{"####..", "...#..", "......"}));
}

// The visible columns are 0 to 4 and the rows 0 to 3. Clipping must keep the pixels of the
// unclipped path; a line restarted at the edge with fresh rounding could shift its steps.
TEST(RasterLine, ClipsAgainstEachEdgeExactly)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        PixelSet expected;  // on a 5 x 4 surface; empty: compared with the reference only
    };
    const Case cases[] = {
        {"through the left edge", -3, 1, 3, 1, {{0, 1}, {1, 1}, {2, 1}}},
        {"through the right edge", 2, 2, 9, 2, {{2, 2}, {3, 2}, {4, 2}}},
        {"through the top edge", 1, -6, 1, 2, {{1, 0}, {1, 1}}},
        {"through the bottom edge", 3, 1, 3, 40, {{3, 1}, {3, 2}, {3, 3}}},
        {"ending on the edge outside", 0, 0, 5, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"starting just outside", -1, 3, 2, 3, {{0, 3}, {1, 3}}},
        {"diagonal across a corner", -2, 2, 2, -2, {{0, 0}}},
        {"shallow entering from the left", -7, 0, 8, 3, {}},
        {"steep leaving at the bottom", 4, 0, 1, 13, {}},
        {"steep entering at the top", 0, -9, 4, 3, {}},
        {"shallow leaving at the right and top", 1, 3, 15, -2, {}},
        {"missing a corner", -3, 1, 1, -3, {}},
        {"touching a corner", -3, 3, 1, -1, {}},
        {"wholly left", -9, -2, -1, 7, {}},
        {"wholly below", -9, 4, 30, 4, {}},
    };
    for (const Case& c : cases) {
        const PixelSet got = draw(5, 4, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(got, reference(5, 4, c.x0, c.y0, c.x1, c.y1)) << c.name;
        // An empty list means that none was written out, not that nothing may be drawn. For lines
        // wholly outside, the comparison with the reference demands the empty picture.
        if (!c.expected.empty()) {
            EXPECT_EQ(got, c.expected) << c.name;
        }
    }
}

TEST(RasterLine, FarCoordinatesNeitherOverflowNorLoseTheVisiblePart)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        PixelSet expected;  // on a 4 x 3 surface; empty: compared with the reference only
    };
    // The anti-diagonal shows nothing: x + y is -1 all along it, so at column 0 it is already at
    // row -1.
    const Case cases[] = {
        {"row across the whole int range", INT_MIN, 1, INT_MAX, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {"row the other way", INT_MAX, 2, INT_MIN, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {"column across the whole int range", 2, INT_MIN, 2, INT_MAX, {{2, 0}, {2, 1}, {2, 2}}},
        {"main diagonal of the int range", INT_MIN, INT_MIN, INT_MAX, INT_MAX, {}},
        {"anti-diagonal of the int range", INT_MIN, INT_MAX, INT_MAX, INT_MIN, {}},
        {"from far outside into the buffer", INT_MIN, INT_MIN + 7, 2, 1, {}},
        {"from the buffer to far outside", 1, 1, INT_MAX, 1000000007, {}},
        {"steep from far above", 3, INT_MIN, 0, 2, {}},
        {"wholly outside at the int limits", INT_MIN, INT_MIN, INT_MIN, INT_MAX, {}},
    };
    for (const Case& c : cases) {
        const PixelSet got = draw(4, 3, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(got, reference(4, 3, c.x0, c.y0, c.x1, c.y1)) << c.name;
        if (!c.expected.empty()) {
            EXPECT_EQ(got, c.expected) << c.name;
        }
    }
    // The main diagonal passes (0, 0) exactly: x - INT_MIN == y - INT_MIN.
    EXPECT_EQ(draw(4, 3, INT_MIN, INT_MIN, INT_MAX, INT_MAX), (PixelSet{{0, 0}, {1, 1}, {2, 2}}));
}

// Every segment between the points of a grid around a 6 x 5 surface, inside,
// on and beyond its edges, drawn both ways: clipped or not, the pixels must
// be those of the path's definition.
TEST(RasterLine, EverySegmentOfAGridAroundTheBufferMatchesThePath)
{
    // The values include both sides of each edge: -1 and 0, then 5 and 6 for the columns and 4 and
    // 5 for the rows. The 11 values give 121 points and 14641 ordered pairs, zero-length ones
    // among them.
    const int coordinates[] = {-9, -2, -1, 0, 1, 3, 4, 5, 6, 7, 11};
    std::vector<std::pair<int, int>> points;
    for (int x : coordinates)
        for (int y : coordinates)
            points.push_back({x, y});
    // Counts all differing segments but prints the first five, so that a broken clipper does not
    // flood the log.
    int mismatches = 0;
    for (const auto& [x0, y0] : points)
        for (const auto& [x1, y1] : points)
            if (draw(6, 5, x0, y0, x1, y1) != reference(6, 5, x0, y0, x1, y1) && ++mismatches <= 5) {
                ADD_FAILURE() << "(" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
            }
    EXPECT_EQ(mismatches, 0);
}

// The batch call draws what move_to and line_to pairs draw, and leaves the
// current position at the last end.
TEST(RasterLine, SegmentBatchesDrawWhatMoveAndLinePairsDraw)
{
    // The second segment has zero length and draws nothing, yet it still has a start and an end
    // for the batch to handle. Others cross one or more edges.
    const std::vector<platform::Segment> segments = {
        {1, 1, 9, 4}, {9, 4, 9, 4}, {-5, 2, 20, 3}, {3, 7, 3, -9}, {8, 0, 0, 8}, {INT_MIN, 5, INT_MAX, 6},
        {2, 6, 5, 6},
    };
    for (const RasterOp op : {RasterOp::CopyPen, RasterOp::MergePen, RasterOp::MaskPen}) {
        RasterSurface pairs(10, 8);
        RasterSurface batch(10, 8);
        for (RasterSurface* surface : {&pairs, &batch}) {
            // The background is the one that leaves the pen's colour unchanged under the
            // operation: AND on white and OR on black both yield the pen.
            surface->fill_background(op == RasterOp::MaskPen ? platform::BackgroundFill::White
                                                             : platform::BackgroundFill::Black,
                                     10, 8);
            surface->set_raster_op(op);
            surface->select_pen(0x123456);
        }
        for (const platform::Segment& s : segments) {
            pairs.move_to(s.x0, s.y0);
            pairs.line_to(s.x1, s.y1);
        }
        batch.draw_segments(segments.data(), segments.size());
        // An empty batch must leave the current position alone; the closing line would otherwise
        // start somewhere else.
        batch.draw_segments(segments.data(), 0);
        // The current position is not read directly. A further line from it makes a wrong one
        // visible in the picture.
        pairs.line_to(0, 0);
        batch.line_to(0, 0);
        const std::map<platform::Pixel, char> legend = {{0xFFFFFFu, 'W'}, {0x563412u, 'p'}};
        const auto expected = surface_test::picture(pairs, legend);
        EXPECT_EQ(surface_test::picture(batch, legend), expected) << static_cast<int>(op);
        // Two blank pictures would also be equal. Row 4 has pixels of three segments, at (3, 4),
        // (4, 4) and (8, 4).
        EXPECT_GE(std::count(expected[4].begin(), expected[4].end(), 'p'), 3) << "the pen shows";
    }
}

}  // namespace

// Every line of up to 19 pixels along either axis (the whole tables of short
// and medium lines and the first lengths past them) from a few starts on a
// 39 x 39 surface: the middle, and just inside and outside the margins that a
// table line keeps from the edges, so that some lines end outside. Under each
// raster operation over a grey picture, the path's pixels take the
// operation's result once, every other pixel keeps the grey, however many
// times the drawer writes a pixel.
TEST(RasterLine, EveryShortLineSetsItsPathOnceUnderEachOperation)
{
    struct Operation {
        const char* name;
        RasterOp op;
        platform::Pixel on_path;
    };
    struct Start {
        const char* name;
        int x, y;
    };
    constexpr platform::Pixel grey = 0x5A5A5Au;
    constexpr platform::ColourValue colour = 0x0F33F0;  // 0xF0330F as a pixel
    // The results follow byte by byte from the grey 0x5A and the pen: for the first byte, 0xF0 |
    // 0x5A is 0xFA and 0xF0 & 0x5A is 0x50.
    const Operation operations[] = {
        {"copy", RasterOp::CopyPen, 0xF0330Fu},
        {"merge", RasterOp::MergePen, 0xFA7B5Fu},
        {"mask", RasterOp::MaskPen, 0x50120Au},
    };
    // 39 is 2 * 19 + 1, so from the middle, (19, 19), a reach of 19 in any direction ends between
    // 0 and 38.
    constexpr int size = 39;
    constexpr int reach = 19;
    constexpr int medium = RasterSurface::medium_line_reach;
    constexpr int short_reach = RasterSurface::short_line_reach;
    // With 38 as the last coordinate, size - 1 - medium is the furthest start from which medium
    // steps still end on the surface. The "inside" starts are one pixel nearer to the left and
    // bottom edges, where the longest table lines no longer fit.
    const Start starts[] = {
        {"middle", size / 2, size / 2},
        {"medium margin, top left", medium, medium},
        {"medium margin, bottom right", size - 1 - medium, size - 1 - medium},
        {"inside the medium margin", medium - 1, size - medium},
        {"short margin, top right", size - 1 - short_reach, short_reach},
        {"inside the short margin", short_reach - 1, size - short_reach},
    };
    RasterSurface surface(size, size);
    std::vector<platform::Pixel> expected(size * size);
    for (const Operation& o : operations) {
        for (const Start& start : starts) {
            int mismatches = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // The buffer is made grey again for each line, so the comparison sees one path
                    // at a time.
                    std::fill_n(surface.pixels(), size * size, grey);
                    surface.set_raster_op(o.op);
                    surface.select_pen(colour);
                    surface.move_to(start.x, start.y);
                    surface.line_to(start.x + dx, start.y + dy);
                    std::fill(expected.begin(), expected.end(), grey);
                    for (const auto& [x, y] :
                         reference(size, size, start.x, start.y, start.x + dx, start.y + dy))
                        expected[static_cast<std::size_t>(y * size + x)] = o.on_path;
                    // Comparing the whole buffer also catches pixels set beside the path. The
                    // first three mismatches of a start are printed.
                    if (!std::equal(expected.begin(), expected.end(), surface.pixels()) && ++mismatches <= 3)
                        ADD_FAILURE() << o.name << ", " << start.name << ": to (" << dx << ", " << dy << ")";
                }
            }
            EXPECT_EQ(mismatches, 0) << o.name << ", " << start.name;
        }
    }
}
