#pragma once
// The drawing operations of the renderer, in the order it calls them. A
// surface draws them into pixels or records them into a metafile; nothing is
// drawn that was not asked for.

#include <array>
#include <cstdint>

#include "platform/colour_chooser.h"

namespace platform {

// Values as the metafile format stores them.
enum class RasterOp { MaskPen = 9, CopyPen = 13, MergePen = 15 };
enum class BackgroundMode { Transparent = 1, Opaque = 2 };
enum class BackgroundFill { Black, White };

// Rows of an 8 x 8 monochrome pattern, top row first, bit 7 the leftmost pixel.
// Set bits use the text (pen) colour, clear bits the background colour.
using PatternRows = std::array<std::uint8_t, 8>;

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void set_raster_op(RasterOp op) = 0;
    virtual void set_background_mode(BackgroundMode mode) = 0;
    // Fills (0, 0)-(width, height), the right and bottom edges excluded: black
    // with a solid brush of palette entry 0, white without any brush.
    virtual void fill_background(BackgroundFill fill, int width, int height) = 0;
    // A new one-pixel solid pen of this colour replaces the selected one.
    virtual void select_pen(ColourValue colour) = 0;
    virtual void set_text_colour(ColourValue colour) = 0;
    virtual void set_background_colour(ColourValue colour) = 0;
    // A new pattern brush replaces the selected one; it fills ellipses.
    virtual void select_pattern_brush(const PatternRows& rows) = 0;
    virtual void move_to(int x, int y) = 0;
    // A line from the current position to (x, y), the end pixel excluded;
    // (x, y) becomes the current position.
    virtual void line_to(int x, int y) = 0;
    // Outlined with the pen and filled with the brush, inside the box
    // (left, top)-(right - 1, bottom - 1).
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
};

}  // namespace platform
