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

#include "platform/surface/raster_combine.h"
#include "platform/surface/raster_surface.h"

namespace platform {

namespace {

using Offset = std::ptrdiff_t;
// Clipping products reach 2^66 for coordinates at the ends of the int range.
__extension__ typedef __int128 Wide;

// Walks `count` pixels from buffer offset `at`: one step along the major axis
// per pixel, one along the minor axis whenever the error term turns
// non-negative. Offsets are plain integers, so the step after the last pixel
// never forms a pointer outside the buffer.
template <class Combine>
inline void walk(Pixel* buffer, Pixel colour, Offset at, std::int64_t count, std::int64_t error,
                 std::int64_t error_up, std::int64_t error_down, Offset major_step, Offset minor_step)
{
    for (; count > 0; --count) {
        buffer[at] = Combine::apply(buffer[at], colour);
        error += error_up;
        const bool minor = error >= 0;
        at += major_step + (minor ? minor_step : 0);
        error -= minor ? error_down : 0;
    }
}

template <class Combine>
inline void run(Pixel* buffer, Pixel colour, Offset from, Offset to)
{
    for (Offset at = from; at <= to; ++at)
        buffer[at] = Combine::apply(buffer[at], colour);
}

template <class Combine>
inline void step_run(Pixel* buffer, Pixel colour, Offset at, int count, Offset step)
{
    for (; count > 0; --count, at += step)
        buffer[at] = Combine::apply(buffer[at], colour);
}

std::int64_t ceil_div(Wide numerator, std::int64_t denominator)
{
    // Both positive here.
    return static_cast<std::int64_t>((numerator + denominator - 1) / denominator);
}

}  // namespace

void RasterSurface::line_to(int x, int y)
{
    const int x0 = position_x_;
    const int y0 = position_y_;
    position_x_ = x;
    position_y_ = y;
    raster::with_combine(raster_op_, [&](auto combine) { draw_line(x0, y0, x, y, combine); });
}

template <class Combine>
void RasterSurface::draw_line(int x0, int y0, int x1, int y1, Combine combine)
{
    const auto w = static_cast<unsigned>(width_);
    const auto h = static_cast<unsigned>(height_);
    if (static_cast<unsigned>(x0) >= w || static_cast<unsigned>(x1) >= w || static_cast<unsigned>(y0) >= h ||
        static_cast<unsigned>(y1) >= h) {
        draw_clipped_line(x0, y0, x1, y1, combine);
        return;
    }
    // Both ends inside: so is every pixel between them, and all values fit an int.
    Pixel* buffer = pixels_.data();
    const Pixel colour = pen_;
    const Offset stride = width_;
    const Offset at = static_cast<Offset>(y0) * stride + x0;
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    if (dy == 0) {
        if (dx > 0)
            run<Combine>(buffer, colour, at, at + dx - 1);
        else if (dx < 0)
            run<Combine>(buffer, colour, at + dx + 1, at);
        return;
    }
    const Offset x_step = dx > 0 ? 1 : -1;
    const Offset y_step = dy > 0 ? stride : -stride;
    if (dx == 0) {
        step_run<Combine>(buffer, colour, at, ady, y_step);
    } else if (adx == ady) {
        step_run<Combine>(buffer, colour, at, adx, x_step + y_step);
    } else if (adx > ady) {
        walk<Combine>(buffer, colour, at, adx, -adx, 2 * std::int64_t{ady}, 2 * std::int64_t{adx}, x_step, y_step);
    } else {
        walk<Combine>(buffer, colour, at, ady, -ady, 2 * std::int64_t{adx}, 2 * std::int64_t{ady}, y_step, x_step);
    }
}

template <class Combine>
void RasterSurface::draw_clipped_line(int x0, int y0, int x1, int y1, Combine)
{
    if (width_ == 0 || height_ == 0)
        return;
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major_start = x_major ? x0 : y0;
    const std::int64_t minor_start = x_major ? y0 : x0;
    const std::int64_t major_delta = x_major ? dx : dy;
    const std::int64_t minor_delta = x_major ? dy : dx;
    const std::int64_t major_size = x_major ? width_ : height_;
    const std::int64_t minor_size = x_major ? height_ : width_;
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
            first = std::max(first, ceil_div(Wide{2 * low - 1} * dM, 2 * dm));
        if (high < dm)
            last = std::min(last, ceil_div(Wide{2 * high + 1} * dM, 2 * dm) - 1);
        if (first > last)
            return;
    }

    const Wide numerator = Wide{2 * first} * dm + dM;
    const auto minor_offset = static_cast<std::int64_t>(numerator / (2 * dM));
    const auto error = static_cast<std::int64_t>(numerator - Wide{minor_offset} * (2 * dM)) - 2 * dM;
    const std::int64_t major_at = major_start + (major_up ? first : -first);
    const std::int64_t minor_at = minor_start + (minor_up ? minor_offset : -minor_offset);
    const std::int64_t x = x_major ? major_at : minor_at;
    const std::int64_t y = x_major ? minor_at : major_at;

    const Offset stride = width_;
    const Offset x_step = (x_major ? major_up : minor_up) ? 1 : -1;
    const Offset y_step = (x_major ? minor_up : major_up) ? stride : -stride;
    walk<Combine>(pixels_.data(), pen_, static_cast<Offset>(y) * stride + static_cast<Offset>(x), last - first + 1,
                  error, 2 * dm, 2 * dM, x_major ? x_step : y_step, x_major ? y_step : x_step);
}

}  // namespace platform
