/*
 * Holds the surface's pixel buffer and the operations that work on it in bulk: creating, copying,
 * reading, filling and merging. The constructor makes a zeroed buffer and the line tables for its
 * width; a copy gets its own pixels but shares those read-only tables. The fills and merges keep
 * known_fill_ in step with the buffer, so a full fill with a background it already holds can be
 * skipped. A merge of two surfaces goes row range by row range, which lets a second thread take
 * part of the rows.
 */
#include "platform/surface/raster_surface.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/surface/raster_combine.h"
#include "platform/surface/raster_line_tables.h"

namespace platform {

namespace {

// A black buffer from calloc: fresh pages come zeroed from the system, so a
// large buffer costs no pass over its memory before its first frame.
std::shared_ptr<Pixel[]> black_pixels(std::size_t count)
{
    // At least one element is requested, because calloc may return null for zero bytes and an
    // empty surface would then look like a failed allocation.
    void* const memory = std::calloc(std::max<std::size_t>(count, 1), sizeof(Pixel));
    if (memory == nullptr)
        throw std::bad_alloc();
    // Memory from calloc has to go back through free, so the pointer carries its own deleter in
    // place of the default delete[].
    return {static_cast<Pixel*>(memory), [](Pixel* pixels) { std::free(pixels); }};
}

}  // namespace

// The initialisers build on each other in the order the members are declared: clamped sizes, pixel
// count, buffer, tables. Both sizes are widened before multiplying, so the product is not formed
// in int.
RasterSurface::RasterSurface(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixel_count_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      pixels_(black_pixels(pixel_count_)),
      lines_(std::make_shared<const raster::LineTables>(raster::line_tables(width_)))
{
}

RasterSurface::RasterSurface(const RasterSurface& other)
    : DrawingSurface(other), width_(other.width_), height_(other.height_), pixel_count_(other.pixel_count_),
      known_fill_(other.known_fill_), pixels_(std::make_shared_for_overwrite<Pixel[]>(pixel_count_)),
      lines_(other.lines_), raster_op_(other.raster_op_), background_mode_(other.background_mode_),
      pen_(other.pen_), text_(other.text_), background_(other.background_), pattern_(other.pattern_),
      pattern_selected_(other.pattern_selected_), position_x_(other.position_x_),
      position_y_(other.position_y_)
{
    // This fills the buffer that was allocated uninitialised above.
    std::copy_n(other.pixels_.get(), pixel_count_, pixels_.get());
}

RasterSurface& RasterSurface::operator=(const RasterSurface& other)
{
    if (this != &other) {
        // The copy is complete before anything here changes, so a failed allocation leaves this
        // surface as it was.
        RasterSurface copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Pixel RasterSurface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void RasterSurface::fill_background(BackgroundFill fill, int width, int height)
{
    const int columns = std::clamp(width, 0, width_);
    const int rows = std::clamp(height, 0, height_);
    const Pixel colour = fill == BackgroundFill::White ? 0xFFFFFFu : 0u;
    const bool whole = columns == width_ && rows == height_;
    if (whole && known_fill_ == fill_code(fill))
        return;
    // A partial fill loses the knowledge of the contents, while an empty area writes nothing and
    // keeps it.
    if (whole)
        known_fill_ = fill_code(fill);
    else if (columns > 0 && rows > 0)
        known_fill_ = Unknown;
    // Rows have no padding, so full-width rows form one contiguous run.
    if (columns == width_) {
        std::fill_n(pixels_.get(), static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows),
                    colour);
        return;
    }
    for (int y = 0; y < rows; ++y)
        std::fill_n(pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_, columns, colour);
}

void RasterSurface::combine(const RasterSurface& other)
{
    if (other.width_ != width_ || other.height_ != height_)
        return;
    known_fill_ = Unknown;
    const std::size_t count = pixel_count_;
    Pixel* const to = pixels_.get();
    const Pixel* const from = other.pixels_.get();
    raster::with_combine(raster_op_, [&](auto combine) {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = decltype(combine)::apply(to[i], from[i]);
    });
}

// Handles rows first_row up to but excluding end_row; both surfaces must have the same size. Calls
// on disjoint ranges touch disjoint pixels and leave known_fill_ to the caller, so they can run at
// once without a lock.
void RasterSurface::combine_rows_and_fill(RasterSurface& other, int first_row, int end_row,
                                          Pixel other_background)
{
    const std::size_t from_pixel = static_cast<std::size_t>(first_row) * static_cast<std::size_t>(width_);
    const std::size_t count =
        static_cast<std::size_t>(end_row - first_row) * static_cast<std::size_t>(width_);
    Pixel* const to = pixels_.get() + from_pixel;
    Pixel* const from = other.pixels_.get() + from_pixel;
    raster::with_combine(raster_op_, [&](auto combine) {
        for (std::size_t i = 0; i < count; ++i) {
            // The source pixel must be read before the next line overwrites it.
            to[i] = decltype(combine)::apply(to[i], from[i]);
            from[i] = other_background;
        }
    });
}

void RasterSurface::combine_and_fill(RasterSurface& other, BackgroundFill other_fill, Threads threads)
{
    if (other.width_ != width_ || other.height_ != height_ || &other == this)
        return;
    const Pixel background = other_fill == BackgroundFill::White ? 0xFFFFFFu : 0u;
    // With height 5 and two threads, half is 2: rows 0 and 1 are done here, rows 2 to 4 on the
    // other thread. With one thread half equals the height and no thread starts.
    const int half = threads == Threads::Two ? height_ / 2 : height_;
    std::thread lower;
    if (half < height_) {
        try {
            lower = std::thread([&] { combine_rows_and_fill(other, half, height_, background); });
        } catch (const std::system_error&) {
            combine_rows_and_fill(other, half, height_, background);  // no thread to be had
        }
    }
    combine_rows_and_fill(other, 0, half, background);
    // The thread uses this call's locals by reference, so it must finish before they go; it is not
    // joinable if none was started.
    if (lower.joinable())
        lower.join();
    known_fill_ = Unknown;
    other.known_fill_ = fill_code(other_fill);
}

}  // namespace platform
