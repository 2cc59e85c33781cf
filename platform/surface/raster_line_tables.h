#pragma once
// The one-pixel line drawer over any buffer of one element per pixel: the
// raster surface's pixels and an eye mask's codes. Internal to the surfaces.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/surface/drawing_surface.h"
#include "platform/surface/raster_surface.h"

namespace platform::raster {

// What the drawer needs of a buffer's row length: the steps of each octant
// and, by the deltas of a short (or medium) line, the offsets of its pixels
// from its start (see raster_line.cpp).
struct LineTables {
    // By octant: bit 0 set when x falls, bit 1 when y falls, bit 2 when y is
    // the major axis.
    std::array<OctantSteps, 8> octants{};
    // Full-width, which drew dense frames measurably faster than 32-bit offsets.
    std::vector<std::ptrdiff_t> short_lines;
    std::vector<std::ptrdiff_t> medium_lines;
};

LineTables line_tables(int stride);

// Draws each segment as move_to(x0, y0), line_to(x1, y1) would on a
// width x height buffer of T (Pixel or std::uint8_t), combining `colour`
// by `op`.
template <class T>
void draw_segments(T* buffer, int width, int height, T colour, RasterOp op, const LineTables& tables,
                   const Segment* segments, std::size_t count);

}  // namespace platform::raster
