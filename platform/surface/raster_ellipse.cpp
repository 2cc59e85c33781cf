// Filled and outlined ellipses of the raster surface.
//
// The ellipse of a box (left, top)-(right, bottom) covers the pixels of
// (left, top)-(right - 1, bottom - 1) whose centres lie inside it. With the box
// W + 1 by H + 1 pixels and (X, Y) a pixel centre's offset from the box centre
// in half pixels, a pixel is inside when
//     X^2 * H(H + 2) + Y^2 * W(W + 2) < W(W + 2) * H(H + 2),
// which for a circle of radius r (W = H = 2r) is the midpoint rule
// x^2 + y^2 < r^2 + r (a radius-1 circle is a plus sign). The middle row and
// column always reach the box's edges, also where a thin box would leave them
// short; a box one pixel wide or high is a line.
// Pixels inside whose four neighbours are all inside are the interior and take
// the brush; the rest form the outline and take the pen. Both go through the
// raster operation, each pixel once.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/surface/raster_combine.h"
#include "platform/surface/raster_surface.h"
#include "platform/surface/raster_wide.h"

namespace platform {

namespace {

struct Span {
    std::int64_t from = 1;
    std::int64_t to = 0;  // empty while from > to
};

// The box with its inclusive edges, and the constants of the inside test.
struct EllipseBox {
    std::int64_t left, top, right, bottom;
    std::uint64_t width_term;   // W(W + 2)
    std::uint64_t height_term;  // H(H + 2)
};

EllipseBox make_box(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    const auto w = static_cast<std::uint64_t>(right - left);
    const auto h = static_cast<std::uint64_t>(bottom - top);
    // W and H stay below 2^32, so W(W + 2) = (W + 1)^2 - 1 fits 64 bits.
    return {left, top, right, bottom, w * (w + 2), h * (h + 2)};
}

// The pixels of row y inside the ellipse.
Span row_span(const EllipseBox& box, std::int64_t y)
{
    if (y < box.top || y > box.bottom)
        return {};
    const std::int64_t w = box.right - box.left;
    if (w == 0 || box.bottom == box.top)
        return {box.left, box.right};
    const std::int64_t offset_y = 2 * y - (box.top + box.bottom);  // |offset_y| <= H
    const auto y_squared = static_cast<std::uint64_t>(offset_y) * static_cast<std::uint64_t>(offset_y);
    // X^2 * height_term < limit; the right side is below 2^128.
    const raster::Wide limit = raster::multiply(box.width_term, box.height_term - y_squared);
    const auto inside = [&](std::int64_t x) {
        const auto ux = static_cast<std::uint64_t>(x);
        return raster::multiply(ux * ux, box.height_term) < limit;
    };
    // A floating-point first guess, then exact steps of two (X has the parity of W).
    const double fraction =
        static_cast<double>(box.height_term - y_squared) / static_cast<double>(box.height_term);
    auto x =
        static_cast<std::int64_t>(std::sqrt(std::max(0.0, static_cast<double>(box.width_term) * fraction)));
    x = std::clamp<std::int64_t>(x, 0, w);
    if (((x ^ w) & 1) != 0)
        x = x == 0 ? 1 : x - 1;
    while (x + 2 <= w && inside(x + 2))
        x += 2;
    while (x >= 0 && !inside(x))
        x -= 2;
    // Thin boxes: the middle column still reaches the top and bottom rows, and
    // the middle row the left and right ends.
    if (offset_y >= -1 && offset_y <= 1)
        x = w;
    x = std::max(x, w & 1);
    return {(box.left + box.right - x) / 2, (box.left + box.right + x) / 2};
}

}  // namespace

void RasterSurface::ellipse(int left, int top, int right, int bottom)
{
    known_fill_ = Unknown;
    raster::with_combine(raster_op_, [&](auto combine) { draw_ellipse(left, top, right, bottom, combine); });
}

template <class Combine>
void RasterSurface::draw_ellipse(int left, int top, int right, int bottom, Combine)
{
    // A box given the other way round is the same box.
    const EllipseBox box =
        make_box(std::min(left, right), std::min(top, bottom), std::int64_t{std::max(left, right)} - 1,
                 std::int64_t{std::max(top, bottom)} - 1);
    if (box.right < box.left || box.bottom < box.top)
        return;
    const std::int64_t first_row = std::max<std::int64_t>(box.top, 0);
    const std::int64_t last_row = std::min<std::int64_t>(box.bottom, height_ - 1);
    const std::int64_t last_column = width_ - 1;

    const auto brush_at = [&](std::int64_t x, std::int64_t y) -> Pixel {
        if (!pattern_selected_)
            return 0xFFFFFFu;
        const bool set = ((pattern_[static_cast<std::size_t>(y & 7)] >> (7 - (x & 7))) & 1) != 0;
        return set ? text_ : background_;
    };
    const auto paint = [&](std::int64_t y, std::int64_t from, std::int64_t to, bool interior) {
        from = std::max<std::int64_t>(from, 0);
        to = std::min(to, last_column);
        Pixel* row = pixels_.get() + y * width_;
        for (std::int64_t x = from; x <= to; ++x)
            row[x] = Combine::apply(row[x], interior ? brush_at(x, y) : pen_);
    };

    Span above = row_span(box, first_row - 1);
    Span here = row_span(box, first_row);
    for (std::int64_t y = first_row; y <= last_row; ++y) {
        const Span below = row_span(box, y + 1);
        if (here.from <= here.to) {
            // Interior: inside both neighbour rows and not at either end of this one.
            const std::int64_t inner_from = std::max({here.from + 1, above.from, below.from});
            const std::int64_t inner_to = std::min({here.to - 1, above.to, below.to});
            if (inner_from > inner_to) {
                paint(y, here.from, here.to, false);
            } else {
                paint(y, here.from, inner_from - 1, false);
                paint(y, inner_from, inner_to, true);
                paint(y, inner_to + 1, here.to, false);
            }
        }
        above = here;
        here = below;
    }
}

}  // namespace platform
