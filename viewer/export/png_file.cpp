// The PNG writer. An anaglyph holds a handful of colours (the background, two
// eye colours, their overlap, the search colour), so a picture of at most 256
// colours is written as indexed colour: a palette of its colours in the order
// they first appear (the background, at the top left, becomes index 0) and
// the smallest bit depth that holds them, which leaves a quarter to a twelfth
// of the bytes of RGB to the compressor. Other pictures are written as 8-bit
// RGB, each row filtered with "Sub" or "None", whichever leaves more zeros.
// libdeflate compresses these line pictures in a fraction of zlib's time and
// into files no larger.

#include "viewer/export/png_file.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include "common/replace_file.h"

namespace viewer {

namespace {

constexpr std::uint8_t png_signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t colour_type_rgb = 2;
constexpr std::uint8_t colour_type_indexed = 3;
constexpr std::uint8_t filter_none = 0;
constexpr std::uint8_t filter_sub = 1;
constexpr std::uint32_t largest_length = 0x7FFFFFFFu;  // chunk lengths and sizes are 31-bit
constexpr std::size_t largest_palette = 256;
constexpr platform::Pixel colour_bits = 0xFFFFFFu;  // PNG keeps red, green and blue only
// Level 6 of libdeflate: smaller files than zlib's default level on the
// sample pictures at a third of its time; the levels above take several
// times as long for a few per cent.
constexpr int compression_level = 6;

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

const platform::Pixel* row_of(const platform::RasterSurface& picture, std::size_t y)
{
    return picture.pixels() + y * static_cast<std::size_t>(picture.stride());
}

// The picture's colours, each with its index: open addressing over twice the
// palette's size, so that a lookup seldom probes twice.
class Palette {
public:
    Palette() { slots_.fill(empty); }

    // The index of `colour`, added when new; nullopt once a 257th colour comes.
    std::optional<std::uint8_t> index_of(platform::Pixel colour)
    {
        std::size_t slot = hash(colour);
        while (slots_[slot] != empty) {
            if (slots_[slot] == colour)
                return indices_[slot];
            slot = (slot + 1) % slots_.size();
        }
        if (colours_.size() == largest_palette)
            return std::nullopt;
        slots_[slot] = colour;
        indices_[slot] = static_cast<std::uint8_t>(colours_.size());
        colours_.push_back(colour);
        return indices_[slot];
    }
    const std::vector<platform::Pixel>& colours() const { return colours_; }

private:
    static constexpr platform::Pixel empty = 0xFFFFFFFFu;  // no colour: every colour has its top byte 0
    static std::size_t hash(platform::Pixel colour) { return (colour * 0x9E3779B1u) >> 23; }

    std::array<platform::Pixel, 2 * largest_palette> slots_{};
    std::array<std::uint8_t, 2 * largest_palette> indices_{};
    std::vector<platform::Pixel> colours_;
};

// Pixels are packed eight at a time: eight indices fill whole bytes at every
// bit depth, and a group of one colour, the most common by far in a line
// picture, is told by one comparison of all eight.
constexpr std::size_t group = 8;

// Whether the eight pixels from `pixels` on all have the colour `colour`.
bool one_colour(const platform::Pixel* pixels, platform::Pixel colour)
{
    platform::Pixel differences = 0;
    for (std::size_t i = 0; i < group; ++i)
        differences |= pixels[i] ^ colour;
    return (differences & colour_bits) == 0;
}

// The palette of the picture, or nullopt when it has more than 256 colours.
// Neighbouring pixels mostly share a colour, so only a change is looked up.
std::optional<Palette> palette_of(const platform::RasterSurface& picture)
{
    Palette palette;
    const auto width = static_cast<std::size_t>(picture.width());
    platform::Pixel last = row_of(picture, 0)[0] & colour_bits;
    if (!palette.index_of(last))
        return std::nullopt;
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height()); ++y) {
        const platform::Pixel* pixels = row_of(picture, y);
        std::size_t x = 0;
        for (; x + group <= width; x += group)
            if (!one_colour(pixels + x, last))
                break;
        for (; x < width; ++x) {
            if (x % group == 0 && x + group <= width && one_colour(pixels + x, last)) {
                x += group - 1;
                continue;
            }
            const platform::Pixel colour = pixels[x] & colour_bits;
            if (colour != last) {
                if (!palette.index_of(colour))
                    return std::nullopt;
                last = colour;
            }
        }
    }
    return palette;
}

// The smallest bit depth of the indexed format that holds `colours` indices.
std::uint8_t bit_depth_for(std::size_t colours)
{
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

std::size_t indexed_row_bytes(std::size_t width, std::uint8_t depth) { return 1 + (width * depth + 7) / 8; }

// The indices of up to eight pixels, packed from the most significant bit on
// into the `depth` bytes at `out`; a short group leaves the low bits 0.
void pack_group(const platform::Pixel* pixels, std::size_t count, Palette& palette, std::uint8_t depth,
                std::uint8_t* out)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < group; ++i) {
        // Every colour of the picture is in the palette.
        const std::uint64_t index = i < count ? *palette.index_of(pixels[i] & colour_bits) : 0;
        bits = (bits << depth) | index;
    }
    const std::size_t bytes = (count * depth + 7) / 8;
    for (std::size_t b = 0; b < bytes; ++b)
        out[b] = static_cast<std::uint8_t>(bits >> (8 * (depth - 1 - b)));
}

// The rows of the indexed picture, unfiltered: a filter byte, then the
// indices packed from the most significant bit on.
std::vector<std::uint8_t> indexed_rows(const platform::RasterSurface& picture, Palette& palette,
                                       std::uint8_t depth)
{
    const auto width = static_cast<std::size_t>(picture.width());
    const auto height = static_cast<std::size_t>(picture.height());
    const std::size_t row_bytes = indexed_row_bytes(width, depth);
    // The bytes of a group of one colour, by the colour's index.
    std::array<std::uint8_t, largest_palette> filled{};
    for (unsigned index = 0; index < palette.colours().size(); ++index) {
        unsigned byte = 0;
        for (unsigned bit = 0; bit < 8; bit += depth)
            byte = (byte << depth) | index;
        filled[index] = static_cast<std::uint8_t>(byte);
    }
    std::vector<std::uint8_t> rows(row_bytes * height);
    platform::Pixel last = row_of(picture, 0)[0] & colour_bits;
    std::uint8_t last_filled = filled[*palette.index_of(last)];
    for (std::size_t y = 0; y < height; ++y) {
        const platform::Pixel* pixels = row_of(picture, y);
        std::uint8_t* out = rows.data() + y * row_bytes;
        *out++ = filter_none;
        for (std::size_t x = 0; x < width; x += group, out += depth) {
            const std::size_t count = std::min(group, width - x);
            if (count == group && one_colour(pixels + x, last)) {
                std::fill_n(out, depth, last_filled);
                continue;
            }
            pack_group(pixels + x, count, palette, depth, out);
            last = pixels[x + count - 1] & colour_bits;
            last_filled = filled[*palette.index_of(last)];
        }
    }
    return rows;
}

// The filtered RGB rows: a filter byte, then red, green, blue per pixel.
std::vector<std::uint8_t> rgb_rows(const platform::RasterSurface& picture)
{
    const auto width = static_cast<std::size_t>(picture.width());
    const auto height = static_cast<std::size_t>(picture.height());
    const std::size_t row_bytes = 1 + 3 * width;
    std::vector<std::uint8_t> rows(row_bytes * height);
    std::vector<std::uint8_t> plain(3 * width);
    for (std::size_t y = 0; y < height; ++y) {
        const platform::Pixel* pixels = row_of(picture, y);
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

struct FreeCompressor {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// One compressor per thread, kept: making one costs as much as compressing a
// small picture.
libdeflate_compressor* compressor()
{
    thread_local std::unique_ptr<libdeflate_compressor, FreeCompressor> kept(
        libdeflate_alloc_compressor(compression_level));
    return kept.get();
}

// The zlib stream of the rows; empty when it cannot be made.
std::vector<std::uint8_t> compressed(const std::vector<std::uint8_t>& rows)
{
    libdeflate_compressor* const packer = compressor();
    if (packer == nullptr)
        return {};
    std::vector<std::uint8_t> packed(libdeflate_zlib_compress_bound(packer, rows.size()));
    const std::size_t size =
        libdeflate_zlib_compress(packer, rows.data(), rows.size(), packed.data(), packed.size());
    packed.resize(size);
    return packed;
}

std::vector<std::uint8_t> header_of(int width, int height, std::uint8_t depth, std::uint8_t colour_type)
{
    std::vector<std::uint8_t> header;
    put_u32_big_endian(header, static_cast<std::uint32_t>(width));
    put_u32_big_endian(header, static_cast<std::uint32_t>(height));
    header.push_back(depth);
    header.push_back(colour_type);
    header.push_back(0);  // deflate compression
    header.push_back(0);  // adaptive filtering
    header.push_back(0);  // no interlace
    return header;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const platform::RasterSurface& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width <= 0 || height <= 0)
        return {};
    // The RGB rows are the largest the picture can take.
    const std::uint64_t raw_size =
        (1 + 3 * static_cast<std::uint64_t>(width)) * static_cast<std::uint64_t>(height);
    if (raw_size > largest_length)
        return {};
    try {
        std::optional<Palette> palette = palette_of(picture);
        const std::uint8_t depth = palette ? bit_depth_for(palette->colours().size()) : 8;
        const std::vector<std::uint8_t> packed =
            compressed(palette ? indexed_rows(picture, *palette, depth) : rgb_rows(picture));
        if (packed.empty() || packed.size() > largest_length)
            return {};

        std::vector<std::uint8_t> file(png_signature, png_signature + sizeof png_signature);
        const std::vector<std::uint8_t> header =
            header_of(width, height, depth, palette ? colour_type_indexed : colour_type_rgb);
        put_chunk(file, "IHDR", header.data(), header.size());
        if (palette) {
            std::vector<std::uint8_t> entries;
            for (const platform::Pixel colour : palette->colours()) {
                entries.push_back(static_cast<std::uint8_t>(colour >> 16));
                entries.push_back(static_cast<std::uint8_t>(colour >> 8));
                entries.push_back(static_cast<std::uint8_t>(colour));
            }
            put_chunk(file, "PLTE", entries.data(), entries.size());
        }
        put_chunk(file, "IDAT", packed.data(), packed.size());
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
