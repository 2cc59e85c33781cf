// The PNG writer. Rows are filtered with "Sub" or "None", whichever leaves
// fewer distinct bytes to the compressor; line pictures are mostly runs, so
// this keeps the files small without a search over all five filters.

#include "viewer/export/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <string_view>

#include "common/replace_file.h"

namespace viewer {

namespace {

constexpr std::uint8_t png_signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t colour_type_rgb = 2;
constexpr std::uint8_t bit_depth = 8;
constexpr std::uint8_t filter_none = 0;
constexpr std::uint8_t filter_sub = 1;
constexpr std::uint32_t largest_length = 0x7FFFFFFFu;  // chunk lengths and sizes are 31-bit

void put_u32_big_endian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// Length, type, data and the CRC over type and data.
void put_chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::uint8_t* data,
               std::size_t length)
{
    put_u32_big_endian(out, static_cast<std::uint32_t>(length));
    const std::size_t type_start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data, data + length);
    const uLong crc = crc32(0L, out.data() + type_start, static_cast<uInt>(out.size() - type_start));
    put_u32_big_endian(out, static_cast<std::uint32_t>(crc));
}

// The filtered rows: a filter byte, then red, green, blue per pixel.
std::vector<std::uint8_t> filtered_rows(const platform::RasterSurface& picture)
{
    const auto width = static_cast<std::size_t>(picture.width());
    const auto height = static_cast<std::size_t>(picture.height());
    const std::size_t row_bytes = 1 + 3 * width;
    std::vector<std::uint8_t> rows(row_bytes * height);
    std::vector<std::uint8_t> plain(3 * width);
    for (std::size_t y = 0; y < height; ++y) {
        const platform::Pixel* pixels = picture.pixels() + y * static_cast<std::size_t>(picture.stride());
        for (std::size_t x = 0; x < width; ++x) {
            plain[3 * x] = static_cast<std::uint8_t>(pixels[x] >> 16);
            plain[3 * x + 1] = static_cast<std::uint8_t>(pixels[x] >> 8);
            plain[3 * x + 2] = static_cast<std::uint8_t>(pixels[x]);
        }
        // "Sub" turns a run of one colour into zeros; keep the row as it is
        // when that gives fewer zeros.
        std::size_t zeros_plain = 0;
        std::size_t zeros_sub = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            zeros_plain += plain[i] == 0;
            zeros_sub += static_cast<std::uint8_t>(plain[i] - (i >= 3 ? plain[i - 3] : 0)) == 0;
        }
        std::uint8_t* out = rows.data() + y * row_bytes;
        if (zeros_sub > zeros_plain) {
            out[0] = filter_sub;
            for (std::size_t i = 0; i < plain.size(); ++i)
                out[1 + i] = static_cast<std::uint8_t>(plain[i] - (i >= 3 ? plain[i - 3] : 0));
        } else {
            out[0] = filter_none;
            std::copy(plain.begin(), plain.end(), out + 1);
        }
    }
    return rows;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const platform::RasterSurface& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width <= 0 || height <= 0)
        return {};
    const std::uint64_t raw_size =
        (1 + 3 * static_cast<std::uint64_t>(width)) * static_cast<std::uint64_t>(height);
    if (raw_size > largest_length || raw_size > std::numeric_limits<uLong>::max())
        return {};
    try {
        const std::vector<std::uint8_t> rows = filtered_rows(picture);
        uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
        std::vector<std::uint8_t> packed(packed_size);
        if (compress2(packed.data(), &packed_size, rows.data(), static_cast<uLong>(rows.size()),
                      Z_DEFAULT_COMPRESSION) != Z_OK ||
            packed_size > largest_length)
            return {};

        std::vector<std::uint8_t> file(png_signature, png_signature + sizeof png_signature);
        std::vector<std::uint8_t> header;
        put_u32_big_endian(header, static_cast<std::uint32_t>(width));
        put_u32_big_endian(header, static_cast<std::uint32_t>(height));
        header.push_back(bit_depth);
        header.push_back(colour_type_rgb);
        header.push_back(0);  // deflate compression
        header.push_back(0);  // adaptive filtering
        header.push_back(0);  // no interlace
        put_chunk(file, "IHDR", header.data(), header.size());
        put_chunk(file, "IDAT", packed.data(), packed_size);
        put_chunk(file, "IEND", nullptr, 0);
        return file;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

bool write_png_file(const std::string& path, const platform::RasterSurface& picture)
{
    const std::vector<std::uint8_t> file = encode_png(picture);
    return !file.empty() &&
           common::replace_file(path, {reinterpret_cast<const char*>(file.data()), file.size()}).ok();
}

}  // namespace viewer
