// One-pixel lines of the raster surface.
//
// The path of a line from (x0, y0) to (x1, y1): along the major axis (x when
// |dx| >= |dy|, else y) there are n = max(|dx|, |dy|) pixels i = 0 .. n - 1, the
// end point (i = n) excluded; pixel i lies i steps from the start on the major
// axis and m(i) = floor((2 i dm + dM) / (2 dM)) steps on the minor axis, where
// dM and dm are the absolute major and minor deltas (the nearest minor
// position, halves rounded towards the end point). Bresenham's error term walks
// m(i) without divisions; a clipped line starts the walk at its first visible
// pixel with the error term that pixel would have had, so clipping draws
// exactly the visible pixels of the unclipped path.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/surface/raster_combine.h"
#include "platform/surface/raster_line_tables.h"
#include "platform/surface/raster_surface.h"
#include "platform/surface/raster_wide.h"

namespace platform {

namespace {

using Offset = std::ptrdiff_t;

// The state of a walk along a line: the buffer offset of the next pixel and
// Bresenham's error term, which the minor axis steps on whenever the term
// turns non-negative; it then falls by the doubled major delta.
struct Walk {
    Offset at;
    std::int64_t error;
    std::int64_t error_up;    // twice the minor delta
    std::int64_t error_fall;  // twice the major delta
    Offset major_step;
    Offset minor_step;  // added to the major step on a diagonal step

    // Both outcomes are formed and the sign of the error term picks one: on
    // random slopes a branch would mispredict half of the time, so GCC is told
    // that the choice is a coin toss, which makes it a conditional move (Clang
    // makes one unasked). Offsets are plain integers, so the step after the
    // last pixel never forms a pointer outside the buffer.
    void step()
    {
        const std::int64_t straight = error + error_up;
        const std::int64_t stepped = straight - error_fall;
        const Offset straight_at = at + major_step;
        const Offset stepped_at = straight_at + minor_step;
#if defined(__GNUC__) && !defined(__clang__)
        const bool minor = __builtin_expect_with_probability(straight >= 0, 1, 0.5);
#else
        const bool minor = straight >= 0;
#endif
        error = minor ? stepped : straight;
        at = minor ? stepped_at : straight_at;
    }
};

// The buffer and pen of one drawing call: pixels, or the codes of an eye mask.
template <class T>
struct Target {
    T* buffer;
    Offset stride;  // the width
    Offset height;
    T colour;
    const OctantSteps* octants;
    const std::ptrdiff_t* short_lines;
    const std::ptrdiff_t* medium_lines;
};

// Draws `count` pixels along a walk.
template <class Combine, class T>
inline void walk(const Target<T>& target, Walk walk, std::int64_t count)
{
    // In locals, so that no write through the buffer makes them be read again.
    T* const buffer = target.buffer;
    const T colour = target.colour;
    for (; count > 0; --count) {
        buffer[walk.at] = Combine::apply(buffer[walk.at], colour);
        walk.step();
    }
}

std::int64_t ceil_div(raster::Wide numerator, std::int64_t denominator)
{
    // Both positive here, and the quotient fits 64 bits.
    const auto d = static_cast<std::uint64_t>(denominator);
    return static_cast<std::int64_t>(raster::divide(raster::add(numerator, d - 1), d).quotient);
}

// A line with both ends inside the buffer, and so every pixel between them,
// without any clipping or division. The octant's steps come from a table: on random
// directions a branch on the signs or the major axis would mispredict half of
// the time.
template <class Combine, class T>
inline void draw_inside_line(Target<T> target, int x0, int y0, int x1, int y1)
{
    const Offset dx = x1 - x0;
    const Offset dy = y1 - y0;
    constexpr int sign_shift = std::numeric_limits<Offset>::digits;  // 63, or 31 where offsets are 32-bit
    const Offset x_sign = dx >> sign_shift;                          // 0 or -1
    const Offset y_sign = dy >> sign_shift;
    const Offset adx = (dx ^ x_sign) - x_sign;
    const Offset ady = (dy ^ y_sign) - y_sign;
    const Offset steep = ady > adx;
    const Offset major = steep != 0 ? ady : adx;
    const Offset minor = steep != 0 ? adx : ady;
    const OctantSteps steps = target.octants[-x_sign + 2 * -y_sign + 4 * steep];
    const Offset at = static_cast<Offset>(y0) * target.stride + x0;
    walk<Combine>(target, {at, -major, 2 * minor, 2 * major, steps.major, steps.diagonal - steps.major},
                  major);
}

// A line with an end outside the buffer: the visible pixels of its path.
template <class Combine, class T>
[[gnu::noinline]] void draw_clipped_line(Target<T> target, int x0, int y0, int x1, int y1)
{
    const std::int64_t width = target.stride;
    const std::int64_t height = target.height;
    if (width == 0 || height == 0)
        return;
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major_start = x_major ? x0 : y0;
    const std::int64_t minor_start = x_major ? y0 : x0;
    const std::int64_t major_delta = x_major ? dx : dy;
    const std::int64_t minor_delta = x_major ? dy : dx;
    const std::int64_t major_size = x_major ? width : height;
    const std::int64_t minor_size = x_major ? height : width;
    const std::int64_t dM = std::llabs(major_delta);
    const std::int64_t dm = std::llabs(minor_delta);
    if (dM == 0)
        return;
    const bool major_up = major_delta > 0;
    const bool minor_up = minor_delta >= 0;

    // Pixels whose major coordinate is inside.
    std::int64_t first = 0;
    std::int64_t last = dM - 1;
    if (major_up) {
        first = std::max(first, -major_start);
        last = std::min(last, major_size - 1 - major_start);
    } else {
        first = std::max(first, major_start - (major_size - 1));
        last = std::min(last, major_start);
    }
    if (first > last)
        return;

    // Minor offsets m(i) whose minor coordinate is inside, within 0 .. dm.
    std::int64_t low = minor_up ? -minor_start : minor_start - (minor_size - 1);
    std::int64_t high = minor_up ? minor_size - 1 - minor_start : minor_start;
    low = std::max<std::int64_t>(low, 0);
    high = std::min(high, dm);
    if (low > high)
        return;
    if (dm > 0) {
        // m(i) >= low  <=>  i >= (2 low - 1) dM / (2 dm);  m(i) <= high  <=>  i < (2 high + 1) dM / (2 dm).
        if (low > 0)
            first = std::max(first, ceil_div(raster::multiply(static_cast<std::uint64_t>(2 * low - 1),
                                                              static_cast<std::uint64_t>(dM)),
                                             2 * dm));
        if (high < dm)
            last = std::min(last, ceil_div(raster::multiply(static_cast<std::uint64_t>(2 * high + 1),
                                                            static_cast<std::uint64_t>(dM)),
                                           2 * dm) -
                                      1);
        if (first > last)
            return;
    }

    const raster::Division start = raster::divide(
        raster::add(raster::multiply(static_cast<std::uint64_t>(2 * first), static_cast<std::uint64_t>(dm)),
                    static_cast<std::uint64_t>(dM)),
        static_cast<std::uint64_t>(2 * dM));
    const auto minor_offset = static_cast<std::int64_t>(start.quotient);
    const auto error = static_cast<std::int64_t>(start.remainder) - 2 * dM;
    const std::int64_t major_at = major_start + (major_up ? first : -first);
    const std::int64_t minor_at = minor_start + (minor_up ? minor_offset : -minor_offset);
    const std::int64_t x = x_major ? major_at : minor_at;
    const std::int64_t y = x_major ? minor_at : major_at;

    const Offset stride = target.stride;
    const Offset x_step = (x_major ? major_up : minor_up) ? 1 : -1;
    const Offset y_step = (x_major ? minor_up : major_up) ? stride : -stride;
    const Offset major_step = x_major ? x_step : y_step;
    walk<Combine>(target,
                  {static_cast<Offset>(y) * stride + static_cast<Offset>(x), error, 2 * dm, 2 * dM,
                   major_step, x_step + y_step - major_step},
                  last - first + 1);
}

// Short lines, the bulk of a dense model, take a fixed number of writes at
// offsets from a table by their deltas, with no branch on the slope or the
// length: the processor would mispredict those for every other line. A line
// shorter than the table's rows writes its own pixels again, which changes
// nothing, as every raster operation gives the same pixel when repeated.
// Lines up to twice as long take a second table of twice as many writes:
// the walk would cost them two mispredicted branches, at its entry and exit.
constexpr int short_reach = RasterSurface::short_line_reach;
constexpr int medium_reach = RasterSurface::medium_line_reach;

// Whether a line is drawn from the table of `reach`: it has a length, its
// deltas are within reach and it starts at least `reach` pixels inside every
// edge (so it ends inside too). Sets where the line's row of the table starts.
template <int reach, class T>
inline bool table_line(const Target<T>& target, const Segment& s, std::size_t& row)
{
    // Unsigned arithmetic: far coordinates wrap instead of overflowing.
    const auto x0 = static_cast<unsigned>(s.x0);
    const auto y0 = static_cast<unsigned>(s.y0);
    const auto inner_w = static_cast<unsigned>(std::max<Offset>(target.stride - 2 * reach, 0));
    const auto inner_h = static_cast<unsigned>(std::max<Offset>(target.height - 2 * reach, 0));
    const unsigned column = static_cast<unsigned>(s.x1) - x0 + reach;
    const unsigned line = static_cast<unsigned>(s.y1) - y0 + reach;
    row = (std::size_t{line} * (2 * reach + 1) + column) * reach;
    // One branch for the common case, which the processor then predicts well.
    return (x0 - reach < inner_w) & (y0 - reach < inner_h) & (column <= 2 * reach) & (line <= 2 * reach) &
           ((column != reach) | (line != reach));
}

// The writes of a table line, four at a time: all four pixels are read before
// any is written. A line shorter than the table's rows repeats pixels within a
// group, and reading a pixel right after writing it would make each repeat
// wait for the write before it, a fifth of the time of a dense frame.
// Repeats are still harmless: every copy of a pixel gets the same value.
template <class Combine, int steps, class T>
inline void write_table_line(T* start, const std::ptrdiff_t* offsets, T colour)
{
    static_assert(steps % 4 == 0);
    for (int g = 0; g < steps; g += 4) {
        T* const a = start + offsets[g];
        T* const b = start + offsets[g + 1];
        T* const c = start + offsets[g + 2];
        T* const d = start + offsets[g + 3];
        const T pa = *a, pb = *b, pc = *c, pd = *d;
        *a = Combine::apply(pa, colour);
        *b = Combine::apply(pb, colour);
        *c = Combine::apply(pc, colour);
        *d = Combine::apply(pd, colour);
    }
}

// Every line that is not short, out of line: the loop over the short ones
// then keeps its values in registers.
template <class Combine, class T>
[[gnu::noinline]] void draw_other_line(const Target<T>& target, Segment s)
{
    std::size_t row = 0;
    if (table_line<medium_reach>(target, s, row)) {
        write_table_line<Combine, medium_reach>(target.buffer + static_cast<Offset>(s.y0) * target.stride +
                                                    s.x0,
                                                target.medium_lines + row, target.colour);
    } else if (std::max(static_cast<unsigned>(s.x0), static_cast<unsigned>(s.x1)) <
                   static_cast<unsigned>(target.stride) &&
               std::max(static_cast<unsigned>(s.y0), static_cast<unsigned>(s.y1)) <
                   static_cast<unsigned>(target.height)) {
        draw_inside_line<Combine>(target, s.x0, s.y0, s.x1, s.y1);
    } else {
        draw_clipped_line<Combine>(target, s.x0, s.y0, s.x1, s.y1);
    }
}

template <class Combine, class T>
void draw_segments_with(const Target<T>& target, const Segment* segments, std::size_t count)
{
    // The fast path's values in locals: a write through the buffer could
    // otherwise change the pen as far as the compiler knows (both are T), and
    // every write would wait to read it again.
    const Target<T> local = target;
    T* const buffer = local.buffer;
    const Offset stride = local.stride;
    const T colour = local.colour;
    const std::ptrdiff_t* const short_lines = local.short_lines;
    for (std::size_t i = 0; i < count; ++i) {
        const Segment s = segments[i];
        std::size_t row = 0;
        if (table_line<short_reach>(local, s, row))
            write_table_line<Combine, short_reach>(buffer + static_cast<Offset>(s.y0) * stride + s.x0,
                                                   short_lines + row, colour);
        else
            draw_other_line<Combine>(target, s);
    }
}

}  // namespace

namespace raster {

static std::vector<std::ptrdiff_t> line_offsets(int stride, int reach)
{
    // Pixel i of the path lies i steps along the major axis and m(i) along the
    // minor one (see the top of this file); pixel i of a shorter line repeats
    // pixel i mod n.
    const int side = 2 * reach + 1;
    std::vector<std::ptrdiff_t> offsets(static_cast<std::size_t>(side * side * reach), 0);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const bool x_major = std::abs(dx) >= std::abs(dy);
            const int dM = std::max(std::abs(dx), std::abs(dy));
            const int dm = std::min(std::abs(dx), std::abs(dy));
            if (dM == 0)
                continue;
            std::ptrdiff_t* row = offsets.data() + ((dy + reach) * side + dx + reach) * reach;
            for (int i = 0; i < reach; ++i) {
                const int along = i % dM;
                const int across = (2 * along * dm + dM) / (2 * dM);
                const int x = (x_major ? along : across) * (dx < 0 ? -1 : 1);
                const int y = (x_major ? across : along) * (dy < 0 ? -1 : 1);
                row[i] = static_cast<std::ptrdiff_t>(y) * stride + x;
            }
        }
    }
    return offsets;
}

LineTables line_tables(int stride)
{
    LineTables tables{{}, line_offsets(stride, short_reach), line_offsets(stride, medium_reach)};
    for (unsigned octant = 0; octant < tables.octants.size(); ++octant) {
        const std::ptrdiff_t x_step = (octant & 1) != 0 ? -1 : 1;
        const std::ptrdiff_t y_step = (octant & 2) != 0 ? -std::ptrdiff_t{stride} : stride;
        tables.octants[octant] = {(octant & 4) != 0 ? y_step : x_step, x_step + y_step};
    }
    return tables;
}

template <class T>
void draw_segments(T* buffer, int width, int height, T colour, RasterOp op, const LineTables& tables,
                   const Segment* segments, std::size_t count)
{
    const Target<T> target{buffer,
                           width,
                           height,
                           colour,
                           tables.octants.data(),
                           tables.short_lines.data(),
                           tables.medium_lines.data()};
    with_combine(op, [&](auto combine) { draw_segments_with<decltype(combine)>(target, segments, count); });
}

template void draw_segments<Pixel>(Pixel*, int, int, Pixel, RasterOp, const LineTables&, const Segment*,
                                   std::size_t);
template void draw_segments<std::uint8_t>(std::uint8_t*, int, int, std::uint8_t, RasterOp, const LineTables&,
                                          const Segment*, std::size_t);

}  // namespace raster

void RasterSurface::line_to(int x, int y)
{
    const Segment segment{position_x_, position_y_, x, y};
    draw_segments(&segment, 1);
}

void RasterSurface::draw_segments(const Segment* segments, std::size_t count)
{
    if (count == 0)
        return;
    known_fill_ = Unknown;
    raster::draw_segments(pixels_.get(), width_, height_, pen_, raster_op_, *lines_, segments, count);
    position_x_ = segments[count - 1].x1;
    position_y_ = segments[count - 1].y1;
}

}  // namespace platform
