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
#include <type_traits>

#include "platform/surface/raster_combine.h"
#include "platform/surface/raster_surface.h"

namespace platform {

namespace {

using Offset = std::ptrdiff_t;
// Clipping products reach 2^66 for coordinates at the ends of the int range.
__extension__ typedef __int128 Wide;

// The raster operation as an x86-64 instruction on a pixel in memory.
template <class Combine>
constexpr bool has_machine_walk = false;

// Not under AddressSanitizer, which does not see into assembly: there the
// portable loop below runs, so that its checks cover every pixel write.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBELO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORBELO_ADDRESS_SANITIZER 1
#endif

#if defined(__x86_64__) && defined(__GNUC__) && !defined(ORBELO_ADDRESS_SANITIZER)
#define ORBELO_MACHINE_WALK 1
template <>
constexpr bool has_machine_walk<raster::CopyPen> = true;
template <>
constexpr bool has_machine_walk<raster::MergePen> = true;
template <>
constexpr bool has_machine_walk<raster::MaskPen> = true;

// The walk below in nine instructions per pixel: the compiler turns the two
// selects into a branch, which random slopes mispredict half of the time, or
// into masks that double the loop. Both outcomes are formed with lea (which
// leaves the flags alone) and the sign of the new error term picks one.
#define ORBELO_WALK_LOOP(operation)                                                                          \
    asm volatile(                                                                                            \
        "1:\n\t" operation " %[colour], (%[buffer],%[at],4)\n\t"                                             \
        "lea (%[error],%[error_up_down]), %[stepped]\n\t"                                                    \
        "add %[error_up], %[error]\n\t"                                                                      \
        "lea (%[at],%[diagonal]), %[diagonal_at]\n\t"                                                        \
        "lea (%[at],%[major]), %[at]\n\t"                                                                    \
        "cmovns %[stepped], %[error]\n\t"                                                                    \
        "cmovns %[diagonal_at], %[at]\n\t"                                                                   \
        "dec %[count]\n\t"                                                                                   \
        "jnz 1b"                                                                                             \
        : [at] "+r"(at), [error] "+r"(error), [count] "+r"(count), [stepped] "=&r"(stepped),                 \
          [diagonal_at] "=&r"(diagonal_at), [pixels] "+m"(*reinterpret_cast<Pixel(*)[]>(buffer))             \
        : [buffer] "r"(buffer), [colour] "r"(colour), [error_up] "r"(error_up),                              \
          [error_up_down] "r"(error_up_down), [diagonal] "r"(diagonal_step), [major] "r"(major_step)         \
        : "cc")
#endif

// Walks `count` (at least 1) pixels from buffer offset `at`: one step along
// the major axis per pixel, or a diagonal step (major plus minor) whenever the
// error term turns non-negative, which then also falls by the doubled major
// delta (error_up_down is error_up less that fall). Offsets are plain
// integers, so the step after the last pixel never forms a pointer outside
// the buffer.
template <class Combine>
inline void walk(Pixel* buffer, Pixel colour, Offset at, std::int64_t count, std::int64_t error,
                 std::int64_t error_up, std::int64_t error_up_down, Offset major_step, Offset diagonal_step)
{
#ifdef ORBELO_MACHINE_WALK
    if constexpr (has_machine_walk<Combine>) {
        std::int64_t stepped;
        Offset diagonal_at;
        if constexpr (std::is_same_v<Combine, raster::MergePen>)
            ORBELO_WALK_LOOP("orl");
        else if constexpr (std::is_same_v<Combine, raster::MaskPen>)
            ORBELO_WALK_LOOP("andl");
        else
            ORBELO_WALK_LOOP("movl");
        return;
    }
#endif
    for (; count > 0; --count) {
        buffer[at] = Combine::apply(buffer[at], colour);
        const std::int64_t straight = error + error_up;
        const bool minor = straight >= 0;
        error = minor ? error + error_up_down : straight;
        at += minor ? diagonal_step : major_step;
    }
}

// The fast path of horizontal, vertical and diagonal lines: a fixed step.
template <class Combine>
inline void step_run(Pixel* buffer, Pixel colour, Offset at, Offset count, Offset step)
{
    for (; count > 0; --count, at += step)
        buffer[at] = Combine::apply(buffer[at], colour);
}

std::int64_t ceil_div(Wide numerator, std::int64_t denominator)
{
    // Both positive here.
    return static_cast<std::int64_t>((numerator + denominator - 1) / denominator);
}

// The buffer and pen of one drawing call.
struct Target {
    Pixel* buffer;
    Offset stride;  // the width
    Offset height;
    Pixel colour;
    const OctantSteps* octants;
};

// A line with both ends inside the buffer, and so every pixel between them,
// without any clipping or division. The octant's steps come from a table: on random
// directions a branch on the signs or the major axis would mispredict half of
// the time.
template <class Combine>
inline void draw_inside_line(Target target, int x0, int y0, int x1, int y1)
{
    const Offset dx = x1 - x0;
    const Offset dy = y1 - y0;
    const Offset x_sign = dx >> 63;  // 0 or -1
    const Offset y_sign = dy >> 63;
    const Offset adx = (dx ^ x_sign) - x_sign;
    const Offset ady = (dy ^ y_sign) - y_sign;
    const Offset steep = ady > adx;
    const Offset major = steep != 0 ? ady : adx;
    const Offset minor = steep != 0 ? adx : ady;
    const OctantSteps steps = target.octants[-x_sign + 2 * -y_sign + 4 * steep];
    const Offset at = static_cast<Offset>(y0) * target.stride + x0;
    // Horizontal, vertical and diagonal lines need no error term (nor does a
    // line of length zero, which has no pixel).
    if (minor == 0 || minor == major) {
        step_run<Combine>(target.buffer, target.colour, at, major, minor == 0 ? steps.major : steps.diagonal);
        return;
    }
    walk<Combine>(target.buffer, target.colour, at, major, -major, 2 * minor, 2 * (minor - major),
                  steps.major, steps.diagonal);
}

// A line with an end outside the buffer: the visible pixels of its path.
template <class Combine>
[[gnu::noinline]] void draw_clipped_line(Target target, int x0, int y0, int x1, int y1)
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

    const Offset stride = target.stride;
    const Offset x_step = (x_major ? major_up : minor_up) ? 1 : -1;
    const Offset y_step = (x_major ? minor_up : major_up) ? stride : -stride;
    walk<Combine>(target.buffer, target.colour, static_cast<Offset>(y) * stride + static_cast<Offset>(x),
                  last - first + 1, error, 2 * dm, 2 * (dm - dM), x_major ? x_step : y_step, x_step + y_step);
}

template <class Combine>
void draw_segments_with(Target target, const Segment* segments, std::size_t count)
{
    const auto w = static_cast<unsigned>(target.stride);
    const auto h = static_cast<unsigned>(target.height);
    for (std::size_t i = 0; i < count; ++i) {
        const Segment s = segments[i];
        if (std::max(static_cast<unsigned>(s.x0), static_cast<unsigned>(s.x1)) < w &&
            std::max(static_cast<unsigned>(s.y0), static_cast<unsigned>(s.y1)) < h)
            draw_inside_line<Combine>(target, s.x0, s.y0, s.x1, s.y1);
        else
            draw_clipped_line<Combine>(target, s.x0, s.y0, s.x1, s.y1);
    }
}

}  // namespace

void RasterSurface::line_to(int x, int y)
{
    const Segment segment{position_x_, position_y_, x, y};
    draw_segments(&segment, 1);
}

void RasterSurface::draw_segments(const Segment* segments, std::size_t count)
{
    if (count == 0)
        return;
    const Target target{pixels_.data(), width_, height_, pen_, octants_.data()};
    raster::with_combine(
        raster_op_, [&](auto combine) { draw_segments_with<decltype(combine)>(target, segments, count); });
    position_x_ = segments[count - 1].x1;
    position_y_ = segments[count - 1].y1;
}

}  // namespace platform
