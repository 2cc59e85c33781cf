/*
 * Keeps a one-ink picture as byte codes and turns two such pictures into frame pixels. Drawing
 * calls only write codes; the table pixels_of_ gives them colours when a pixel is read, and the
 * merge takes just the ink from it. known_fill_ links the steps: a fill or a merge records the
 * uniform code, drawing clears it, and a later whole fill with the same code is skipped. The ink
 * should be set before a pen is selected, because the pen's code is chosen by comparing with it.
 */
#include "platform/surface/eye_mask.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include "platform/surface/raster_combine.h"
#include "platform/surface/raster_line_tables.h"

namespace platform {

namespace {

constexpr std::uint8_t black_code = 0;
constexpr std::uint8_t ink_code = 1;
constexpr std::uint8_t white_code = 0xFF;
constexpr Pixel white = 0xFFFFFFu;

std::uint8_t fill_code(BackgroundFill fill)
{
    return fill == BackgroundFill::White ? white_code : black_code;
}

// The pixel of a code without a table, so that the merge vectorises: bit 0
// is set for the ink and for white, bit 7 for white only, and the ink lies
// within white.
inline Pixel pixel_of(std::uint8_t code, Pixel ink)
{
    // Subtracting 1 from an unsigned 0 gives all ones, subtracting 0 gives none. So code 1 yields
    // the ink alone, 0xFF yields ink | white, which is white, and 0 yields 0.
    return (ink & (0u - (code & 1u))) | (white & (0u - (code >> 7)));
}

// One row of the frame from a row of each mask; the background is the
// operation's neutral value, so it drops out.
template <class Combine>
void merge_row(Pixel* row, const std::uint8_t* left, const std::uint8_t* right, int width, Pixel left_ink,
               Pixel right_ink)
{
    // Codes become pixels before they are combined because the two inks may differ: on black, inks
    // 0x0000FF and 0xFFFF00 meeting in one pixel give 0xFFFFFF.
    for (int x = 0; x < width; ++x)
        row[x] = Combine::apply(pixel_of(left[x], left_ink), pixel_of(right[x], right_ink));
}

}  // namespace

// The codes start zeroed, which is black and agrees with the initial known_fill_. At least one
// byte is allocated, even for an empty mask.
EyeMask::EyeMask(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      count_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      codes_(std::make_unique<std::uint8_t[]>(std::max<std::size_t>(count_, 1))),
      lines_(std::make_shared<const raster::LineTables>(raster::line_tables(width_)))
{
    pixels_of_[white_code] = white;
}

// Recolours what is already drawn, since the codes stay as they are.
void EyeMask::set_ink(ColourValue colour) { pixels_of_[ink_code] = pixel_from_colour(colour); }

bool EyeMask::can_draw(ColourValue colour) const
{
    const Pixel pixel = pixel_from_colour(colour);
    return pixel == 0 || pixel == white || pixel == pixels_of_[ink_code];
}

Pixel EyeMask::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_of_[codes_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(x)]];
}

void EyeMask::fill_background(BackgroundFill fill, int width, int height)
{
    const int columns = std::clamp(width, 0, width_);
    const int rows = std::clamp(height, 0, height_);
    const bool whole = columns == width_ && rows == height_;
    if (whole && known_fill_ == fill_code(fill))
        return;
    // A partial fill leaves the rest unexamined, so the mask no longer counts as uniform. Unknown
    // is -1 in an int and cannot equal the code 0xFF.
    known_fill_ = whole ? fill_code(fill) : Unknown;
    for (int y = 0; y < rows; ++y)
        std::fill_n(codes_.get() + static_cast<std::ptrdiff_t>(y) * width_, columns, fill_code(fill));
}

void EyeMask::line_to(int x, int y)
{
    const Segment segment{position_x_, position_y_, x, y};
    draw_segments(&segment, 1);
}

void EyeMask::draw_segments(const Segment* segments, std::size_t count)
{
    // Keeps segments[count - 1] below within the array.
    if (count == 0)
        return;
    known_fill_ = Unknown;
    raster::draw_segments(codes_.get(), width_, height_, pen_, raster_op_, *lines_, segments, count);
    position_x_ = segments[count - 1].x1;
    position_y_ = segments[count - 1].y1;
}

void merge_eye_masks(RasterSurface& frame, EyeMask& left, EyeMask& right, BackgroundFill fill,
                     RasterSurface::Threads threads)
{
    const int width = frame.width();
    const int height = frame.height();
    // One row offset serves all three buffers, so their sizes must agree.
    if (left.width_ != width || left.height_ != height || right.width_ != width || right.height_ != height)
        return;
    Pixel* const pixels = frame.pixels();
    const std::uint8_t code = fill_code(fill);
    const RasterOp op = fill == BackgroundFill::White ? RasterOp::MaskPen : RasterOp::MergePen;
    frame.set_raster_op(op);
    const Pixel left_ink = left.pixels_of_[ink_code];
    const Pixel right_ink = right.pixels_of_[ink_code];
    const auto merge_rows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const std::size_t from = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            std::uint8_t* const l = left.codes_.get() + from;
            std::uint8_t* const r = right.codes_.get() + from;
            Pixel* const row = pixels + from;
            if (op == RasterOp::MergePen)
                merge_row<raster::MergePen>(row, l, r, width, left_ink, right_ink);
            else
                merge_row<raster::MaskPen>(row, l, r, width, left_ink, right_ink);
            std::fill_n(l, width, code);
            std::fill_n(r, width, code);
        }
    };
    // With 5 rows, the caller merges 0 to 1 and the thread 2 to 4.
    const int half = threads == RasterSurface::Threads::Two ? height / 2 : height;
    std::thread lower;
    if (half < height) {
        try {
            lower = std::thread(merge_rows, half, height);
        } catch (const std::system_error&) {
            merge_rows(half, height);  // no thread to be had
        }
    }
    merge_rows(0, half);
    // The thread uses this function's locals by reference, so it must end before they do.
    if (lower.joinable())
        lower.join();
    left.known_fill_ = code;
    right.known_fill_ = code;
}

}  // namespace platform
