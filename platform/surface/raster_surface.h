#pragma once
// A software drawing surface over a 32-bit pixel buffer: the view bitmap of a
// frame. Pixels are 0x00RRGGBB (the memory layout of a 32-bit RGB image), row
// by row, top row first, with no padding between rows.
//
// Pixel rules: a line from A to B sets every pixel of its Bresenham path except
// B; every pixel of a line or an ellipse is combined with the buffer by the
// selected raster operation; nothing is ever written outside the buffer, and
// clipping never loses a pixel of the visible part of a line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/surface/drawing_surface.h"

namespace platform {

namespace raster {
struct LineTables;
}

using Pixel = std::uint32_t;

// 0x00BBGGRR (red + 256 * green + 65536 * blue) to 0x00RRGGBB; the top byte
// of a colour value is ignored.
constexpr Pixel pixel_from_colour(ColourValue colour)
{
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

// A segment from (x0, y0) to (x1, y1).
struct Segment {
    int x0, y0, x1, y1;
};

// Buffer offsets of one step along a line's major axis, and of one along
// both axes.
struct OctantSteps {
    std::ptrdiff_t major = 0;
    std::ptrdiff_t diagonal = 0;
};

class RasterSurface final : public DrawingSurface {
public:
    // A black buffer; a negative size is taken as 0.
    RasterSurface(int width, int height);
    // A copy has a buffer of its own.
    RasterSurface(const RasterSurface& other);
    RasterSurface& operator=(const RasterSurface& other);
    RasterSurface(RasterSurface&&) = default;
    RasterSurface& operator=(RasterSurface&&) = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels from one row to the next; always equal to width().
    int stride() const { return width_; }
    // Writable pixels: the buffer is no longer known to be all background.
    Pixel* pixels()
    {
        known_fill_ = Unknown;
        return pixels_.get();
    }
    const Pixel* pixels() const { return pixels_.get(); }
    // The buffer, alive for as long as this pointer is held: for a window that
    // shows the frame without copying it, and may outlive the surface.
    std::shared_ptr<const Pixel[]> shared_pixels() const { return pixels_; }
    // The pixel at (x, y); 0 for a position outside the buffer.
    Pixel pixel(int x, int y) const;

    void set_raster_op(RasterOp op) override { raster_op_ = op; }
    // Kept for completeness: one-pixel solid pens and pattern brushes draw
    // no background, so the mode changes nothing here.
    void set_background_mode(BackgroundMode mode) override { background_mode_ = mode; }
    // Independent of the raster operation, like a pattern copy. Costs nothing
    // when the whole buffer is known to hold that background already.
    void fill_background(BackgroundFill fill, int width, int height) override;
    void select_pen(ColourValue colour) override { pen_ = pixel_from_colour(colour); }
    void set_text_colour(ColourValue colour) override { text_ = pixel_from_colour(colour); }
    void set_background_colour(ColourValue colour) override { background_ = pixel_from_colour(colour); }
    void select_pattern_brush(const PatternRows& rows) override
    {
        pattern_ = rows;
        pattern_selected_ = true;
    }
    void move_to(int x, int y) override
    {
        position_x_ = x;
        position_y_ = y;
    }
    void line_to(int x, int y) override;
    void ellipse(int left, int top, int right, int bottom) override;

    // Draws each segment exactly as move_to(x0, y0) and line_to(x1, y1) would,
    // in order, with one call for all of them: for a renderer that issues
    // millions of short segments.
    void draw_segments(const Segment* segments, std::size_t count);

    // Combines each pixel of other (of the same size) into this buffer by the
    // selected raster operation: how two eye images drawn apart become one.
    void combine(const RasterSurface& other);
    // The same, with other filled with `other_fill` in the same pass, so that
    // other is ready for its next picture without a pass of its own (its next
    // fill_background of that colour costs nothing). With Threads::Two the
    // lower half of the rows is done on a second thread.
    enum class Threads { One, Two };
    void combine_and_fill(RasterSurface& other, BackgroundFill other_fill, Threads threads);

    RasterOp raster_op() const { return raster_op_; }
    BackgroundMode background_mode() const { return background_mode_; }

    // Lines whose ends lie at most this far apart on either axis are drawn
    // from tables of pixel offsets, one row of `reach` offsets per pair of
    // deltas; see raster_line.cpp.
    static constexpr int short_line_reach = 8;
    static constexpr int medium_line_reach = 16;

private:
    void combine_rows_and_fill(RasterSurface& other, int first_row, int end_row, Pixel other_background);

    template <class Combine>
    void draw_ellipse(int left, int top, int right, int bottom, Combine combine);

    // What the whole buffer is known to hold: one of the background fills,
    // or anything (Unknown) once something may have been drawn.
    static constexpr int Unknown = -1;
    static int fill_code(BackgroundFill fill) { return fill == BackgroundFill::White ? 1 : 0; }

    int width_ = 0;
    int height_ = 0;
    std::size_t pixel_count_ = 0;
    int known_fill_ = 0;  // a new buffer is black
    std::shared_ptr<Pixel[]> pixels_;
    // The line drawer's tables for the width, shared by copies.
    std::shared_ptr<const raster::LineTables> lines_;

    RasterOp raster_op_ = RasterOp::CopyPen;
    BackgroundMode background_mode_ = BackgroundMode::Opaque;
    Pixel pen_ = 0;
    Pixel text_ = 0;
    Pixel background_ = 0xFFFFFFu;
    PatternRows pattern_{};
    bool pattern_selected_ = false;  // until then the brush is solid white
    int position_x_ = 0;
    int position_y_ = 0;
};

}  // namespace platform
