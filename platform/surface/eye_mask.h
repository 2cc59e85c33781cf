#pragma once
// An eye image of the anaglyph as one byte per pixel. An eye image is drawn in
// one ink colour (search hits in black), on black with OR or on white with
// AND, so each of its pixels is black, the ink or white. Their codes 0, 1 and
// 0xFF combine under OR and AND exactly as those pixels do, since the ink
// lies between black and white bit by bit; the mask holds the image in a
// quarter of the memory of a frame, and two masks become the frame in one
// pass that neither reads the frame nor needs it filled (merge_eye_masks).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/surface/drawing_surface.h"
#include "platform/surface/raster_surface.h"

namespace platform {

// Whole cache lines of its own: the two masks of a frame are drawn on two
// threads, and each writes its pen and position at every polyline.
class alignas(64) EyeMask final : public DrawingSurface {
public:
    // A black mask whose ink is black until set_ink.
    EyeMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The one colour besides black and white that the mask draws.
    void set_ink(ColourValue colour);
    // Whether a pen of this colour can be drawn: black, white or the ink.
    bool can_draw(ColourValue colour) const;
    // The pixel at (x, y); 0 outside.
    Pixel pixel(int x, int y) const;

    void set_raster_op(RasterOp op) override { raster_op_ = op; }
    void set_background_mode(BackgroundMode) override {}
    // Costs nothing when the whole mask is known to hold that background.
    void fill_background(BackgroundFill fill, int width, int height) override;
    // A colour the mask cannot draw (see can_draw) is drawn as the ink. The
    // ink first: an ink of black or white has the code of its colour, and
    // either code gives the same pixel.
    void select_pen(ColourValue colour) override
    {
        const Pixel pixel = pixel_from_colour(colour);
        pen_ = pixel == pixels_of_[1] ? 1 : pixel == 0 ? 0 : pixel == 0xFFFFFFu ? 0xFF : 1;
    }
    void set_text_colour(ColourValue) override {}
    void set_background_colour(ColourValue) override {}
    void select_pattern_brush(const PatternRows&) override {}
    void move_to(int x, int y) override
    {
        position_x_ = x;
        position_y_ = y;
    }
    void line_to(int x, int y) override;
    // Eye masks are for pictures without radius circles: nothing is drawn.
    void ellipse(int, int, int, int) override {}
    // As RasterSurface::draw_segments.
    void draw_segments(const Segment* segments, std::size_t count);

private:
    friend void merge_eye_masks(RasterSurface& frame, EyeMask& left, EyeMask& right, BackgroundFill fill,
                                RasterSurface::Threads threads);
    static constexpr int Unknown = -1;

    int width_ = 0;
    int height_ = 0;
    std::size_t count_ = 0;
    std::unique_ptr<std::uint8_t[]> codes_;
    std::shared_ptr<const raster::LineTables> lines_;
    // The pixel of each code: 0 black, 1 the ink, 0xFF white.
    std::array<Pixel, 256> pixels_of_{};
    int known_fill_ = 0;  // as in RasterSurface: a new mask is black
    RasterOp raster_op_ = RasterOp::CopyPen;
    std::uint8_t pen_ = 0;
    int position_x_ = 0;
    int position_y_ = 0;
};

// Sets every pixel of the frame to what filling it with `fill` and drawing
// the left and then the right eye image on it would give, OR on black and AND
// on white (the frame's raster operation is set to it), and fills both masks
// with `fill` in the same pass. The masks must have the frame's size (else
// nothing is done); Threads::Two does the lower half of the rows on a second
// thread.
void merge_eye_masks(RasterSurface& frame, EyeMask& left, EyeMask& right, BackgroundFill fill,
                     RasterSurface::Threads threads);

}  // namespace platform
