#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"

namespace viewer {

// The result of write_bmp_file.
enum class BmpError : std::int16_t {
    written = 0,
    no_memory = 1,    // no memory for the header or the pixel data
    no_pixels = 2,    // the bitmap has no scan lines to give
    file_failed = 3,  // the file could not be created or written completely
};

// The whole file in memory; `written` when it was made.
BmpError encode_bmp(const platform::RasterSurface& bitmap, std::vector<std::uint8_t>& file);

// Writes `bitmap` as a 24-bit bitmap file (no colour table, rows bottom-up,
// each padded to 4 bytes). An existing file is replaced only once the new
// one is complete.
BmpError write_bmp_file(const std::string& path, const platform::RasterSurface& bitmap);

}  // namespace viewer
