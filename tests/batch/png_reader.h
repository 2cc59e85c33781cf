/*
 * Decodes PNG and BMP bytes into one common Picture form, so that the output of different writers
 * can be compared pixel by pixel. read_png first walks the chunks, gathering header, palette and
 * compressed data, and then inflates the data, undoes the row filters and looks up or assembles
 * the colours. read_bmp copies its rows directly. Failures carry no message: the picture comes
 * back with empty pixels, though width and height may already be set, so a caller has to look at
 * the pixels.
 */
#pragma once
// A small PNG reader for the tests: 8-bit RGB or RGBA, or indexed colour at
// 1, 2, 4 or 8 bits; not interlaced, all five row filters. Pixels come back
// as 0x00RRGGBB (alpha dropped: every picture compared here is opaque).

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace batch_test {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row by row, top row first; empty when unreadable
    // There is no range check: x and y must lie inside the picture, and pixels must not be empty.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Four bytes must be present from `at` on. The casts stop a signed char such as 0x89 from
// spreading its sign over the higher bytes.
inline std::uint32_t big_endian(const std::string& bytes, std::size_t at)
{
    return (std::uint32_t{static_cast<std::uint8_t>(bytes[at])} << 24) |
           (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 1])} << 16) |
           (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 2])} << 8) |
           std::uint32_t{static_cast<std::uint8_t>(bytes[at + 3])};
}

inline Picture read_png(const std::string& file)
{
    Picture picture;
    if (file.size() < 8 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return picture;
    int channels = 0;
    int depth = 8;
    bool indexed = false;
    std::vector<std::uint32_t> palette;
    std::string packed;
    // A chunk is length 4, type 4, data and CRC 4, so 12 bytes more than its data. The length is
    // checked against the file before the data or the CRC is read.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = big_endian(file, at);
        const std::string type = file.substr(at + 4, 4);
        if (at + 12 + length > file.size())
            return picture;
        const std::string data = file.substr(at + 8, length);
        // The CRC covers the type and the data but not the length field, hence the start at at + 4
        // and the 4 extra bytes.
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(file.data() + at + 4), length + 4);
        if (crc != big_endian(file, at + 8 + length))
            return picture;
        if (type == "IHDR") {
            picture.width = static_cast<int>(big_endian(data, 0));
            picture.height = static_cast<int>(big_endian(data, 4));
            depth = data[8];
            indexed = data[9] == 3;
            if (data[12] != 0 ||
                (indexed ? depth != 1 && depth != 2 && depth != 4 && depth != 8 : depth != 8))
                return picture;
            // Other colour types, such as grey, leave 0 channels and are refused after the loop,
            // as is a file without a header chunk.
            channels = indexed ? 1 : data[9] == 2 ? 3 : data[9] == 6 ? 4 : 0;
        } else if (type == "PLTE") {
            for (std::size_t i = 0; i + 2 < data.size(); i += 3)
                palette.push_back((std::uint32_t{static_cast<std::uint8_t>(data[i])} << 16) |
                                  (std::uint32_t{static_cast<std::uint8_t>(data[i + 1])} << 8) |
                                  static_cast<std::uint8_t>(data[i + 2]));
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream and can be inflated only once joined
            // in file order.
            packed += data;
        }
        at += 12 + length;
    }
    if (channels == 0 || picture.width <= 0 || picture.height <= 0)
        return picture;
    // Filters work on whole bytes, the pixel before being a byte back below 8 bits.
    const std::size_t row = 1 + (static_cast<std::size_t>(picture.width) * channels * depth + 7) / 8;
    // A row has one filter byte before its packed pixels: 11 pixels at 1 bit give 1 + (11 + 7) / 8
    // = 3 bytes.
    std::vector<std::uint8_t> raw(row * picture.height);
    uLongf raw_size = raw.size();
    // Too much data makes uncompress fail, while too little shows up only in raw_size, so both are
    // tested.
    if (uncompress(raw.data(), &raw_size, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) !=
            Z_OK ||
        raw_size != raw.size())
        return picture;
    // The first row has none above it, and the filters take zeros in its place.
    std::vector<std::uint8_t> previous(row - 1, 0);
    std::vector<std::uint8_t> line(row - 1);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* in = raw.data() + y * row;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // a is the byte to the left, already restored in this pass, b the one above and c the
            // one above left.
            const int a = i >= static_cast<std::size_t>(channels) ? line[i - channels] : 0;
            const int b = previous[i];
            const int c = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
            int predictor = 0;
            switch (in[0]) {
            case 0: predictor = 0; break;
            case 1: predictor = a; break;
            case 2: predictor = b; break;
            case 3: predictor = (a + b) / 2; break;
            case 4: {
                // The neighbour closest to a + b - c wins, ties going to a, then b. With a = 10, b
                // = 20, c = 12, p is 18 and the distances are 8, 2 and 6, so b is taken.
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                break;
            }
            default: picture.pixels.clear(); return picture;
            }
            // The sum wraps modulo 256, as the filters require: 5 + 253 gives 2.
            line[i] = static_cast<std::uint8_t>(in[1 + i] + predictor);
        }
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t& pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            if (indexed) {
                // The leftmost pixel sits in the highest bits of a byte. At depth 2, x = 5 starts
                // at bit 10: byte 1, shifted right by 8 - 2 - 2 = 4, masked with 3.
                const std::size_t bit = static_cast<std::size_t>(x) * depth;
                const unsigned index = (line[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
                if (index >= palette.size()) {
                    picture.pixels.clear();
                    return picture;
                }
                pixel = palette[index];
                continue;
            }
            const std::uint8_t* p = line.data() + static_cast<std::size_t>(x) * channels;
            pixel = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
        previous = line;
    }
    return picture;
}

// A 24-bit bitmap file as write_bmp_file makes it: rows bottom-up, padded to 4 bytes.
inline Picture read_bmp(const std::string& file)
{
    Picture picture;
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        return picture;
    const auto little = [&](std::size_t at) {
        return std::uint32_t{static_cast<std::uint8_t>(file[at])} |
               (std::uint32_t{static_cast<std::uint8_t>(file[at + 1])} << 8) |
               (std::uint32_t{static_cast<std::uint8_t>(file[at + 2])} << 16) |
               (std::uint32_t{static_cast<std::uint8_t>(file[at + 3])} << 24);
    };
    const std::uint32_t offset = little(10);
    picture.width = static_cast<int>(little(18));
    picture.height = static_cast<int>(little(22));
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and takes 16.
    const std::size_t row = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
    if (file.size() < offset + row * picture.height)
        return picture;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        // The last stored row is the top one, so y = 0 reads from the end. Bytes within a pixel
        // run blue, green, red.
        const std::size_t start = offset + row * (picture.height - 1 - y);
        for (int x = 0; x < picture.width; ++x) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(file.data() + start + 3 * x);
            picture.pixels[static_cast<std::size_t>(y) * picture.width + x] =
                (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
    }
    return picture;
}

}  // namespace batch_test
