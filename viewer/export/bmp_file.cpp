// The bitmap file of the view: a 24-bit bitmap without colour table.

#include "viewer/export/bmp_file.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "common/little_endian.h"
#include "common/replace_file.h"

namespace viewer {

namespace {

// The bitmap file: a 14-byte file header and a 40-byte information header;
// 24 bits per pixel need no colour table.
constexpr std::uint32_t file_header_bytes = 14;
constexpr std::uint32_t info_header_bytes = 40;
constexpr std::uint32_t pixel_data_offset = file_header_bytes + info_header_bytes;
// The view bitmap as the bitmap query reports it: one plane of 24 bits.
constexpr std::uint16_t bitmap_planes = 1;
constexpr std::uint16_t bitmap_bits_per_pixel = 24;

using common::put_u16;
using common::put_u32;

}  // namespace

BmpError encode_bmp(const platform::RasterSurface& bitmap, std::vector<std::uint8_t>& file)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Without scan lines there are no pixel data to query.
    if (width <= 0 || height <= 0)
        return BmpError::no_pixels;
    const std::uint16_t bpp = bitmap_planes * bitmap_bits_per_pixel;
    const std::uint64_t row_bytes = (static_cast<std::uint64_t>(width) * (bpp / 8) + 3) / 4 * 4;
    const std::uint64_t image_size = row_bytes * static_cast<std::uint64_t>(height);
    const std::uint64_t file_size = pixel_data_offset + image_size;
    if (file_size > std::numeric_limits<std::uint32_t>::max())
        return BmpError::no_memory;

    file.clear();
    try {
        file.reserve(static_cast<std::size_t>(file_size));
    } catch (const std::bad_alloc&) {
        return BmpError::no_memory;
    }
    // File header.
    file.push_back('B');
    file.push_back('M');
    put_u32(file, static_cast<std::uint32_t>(file_size));
    put_u32(file, 0);  // reserved
    put_u32(file, pixel_data_offset);
    // Information header.
    put_u32(file, info_header_bytes);
    put_u32(file, static_cast<std::uint32_t>(width));
    put_u32(file, static_cast<std::uint32_t>(height));  // positive: rows stored bottom-up
    put_u16(file, 1);                                   // planes
    put_u16(file, bpp);
    put_u32(file, 0);  // no compression
    put_u32(file, static_cast<std::uint32_t>(image_size));
    put_u32(file, 0);  // horizontal resolution
    put_u32(file, 0);  // vertical resolution
    put_u32(file, 0);  // colours used
    put_u32(file, 0);  // important colours: all
    // Pixel rows, bottom row first, each pixel blue, green, red.
    const std::size_t padding = static_cast<std::size_t>(row_bytes) - static_cast<std::size_t>(width) * 3;
    for (int y = height - 1; y >= 0; --y) {
        const platform::Pixel* row = bitmap.pixels() + static_cast<std::size_t>(y) * bitmap.stride();
        for (int x = 0; x < width; ++x) {
            const platform::Pixel pixel = row[x];
            file.push_back(static_cast<std::uint8_t>(pixel & 0xFF));
            file.push_back(static_cast<std::uint8_t>((pixel >> 8) & 0xFF));
            file.push_back(static_cast<std::uint8_t>((pixel >> 16) & 0xFF));
        }
        file.insert(file.end(), padding, 0);
    }
    return BmpError::written;
}

BmpError write_bmp_file(const std::string& path, const platform::RasterSurface& bitmap)
{
    std::vector<std::uint8_t> file;
    if (const BmpError made = encode_bmp(bitmap, file); made != BmpError::written)
        return made;
    if (!common::replace_file(path, {reinterpret_cast<const char*>(file.data()), file.size()}).ok())
        return BmpError::file_failed;
    return BmpError::written;
}

}  // namespace viewer
