#pragma once
// Pictures as PNG files: indexed colour at the smallest bit depth when the
// picture has at most 256 colours, else 8-bit RGB; no interlacing, one zlib
// stream, the pixels of the raster surface exactly.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"

namespace viewer {

// The whole file in memory; empty when the picture is empty or too large for
// the format's 31-bit sizes, or when memory runs out.
std::vector<std::uint8_t> encode_png(const platform::RasterSurface& picture);

// Writes the picture to `path`, replacing an existing file only once the new
// one is complete. False on any failure.
bool write_png_file(const std::string& path, const platform::RasterSurface& picture);

}  // namespace viewer
