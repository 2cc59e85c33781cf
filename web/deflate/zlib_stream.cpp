// The zlib stream writer: RFC 1950 header, one final deflate block with the
// fixed codes of RFC 1951 section 3.2.6, Adler-32 trailer.

#include "web/deflate/zlib_stream.h"

#include <algorithm>
#include <array>

namespace web {

namespace {

// Both the farthest distance a match may reach back and the number of slots in the ring of links.
constexpr std::size_t window_size = 32768;
constexpr std::size_t min_match = 3;
constexpr std::size_t max_match = 258;
constexpr int hash_bits = 15;
constexpr int chain_limit = 16;  // candidates tried per position
constexpr std::uint32_t no_position = 0xFFFFFFFFu;

// Entry l is the shortest length of symbol 257 + l; length_extra tells how many bits then select
// the exact length. 258 has an entry of its own, so it needs no extra bits.
constexpr std::array<std::uint16_t, 29> length_base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> length_extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> distance_base = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> distance_extra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out least significant first; Huffman codes are sent from their
// most significant bit, so they are reversed before they are put.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // The bits above count must be zero, or they would spoil the next value put. Fewer than 8 bits
    // remain between calls, so the 64-bit buffer has ample room for the short codes used here.
    void put(std::uint32_t bits, int count)
    {
        buffer_ |= static_cast<std::uint64_t>(bits) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(buffer_));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }

    // For example, 0x30 in 8 bits, 00110000, is put as 00001100.
    void put_code(std::uint32_t code, int length)
    {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        put(reversed, length);
    }

    // Fills the last byte with zero bits. It has to come before bytes are appended to the output
    // directly, as the checksum is.
    void flush()
    {
        if (filled_ > 0)
            out_.push_back(static_cast<std::uint8_t>(buffer_));
        buffer_ = 0;
        filled_ = 0;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void put_symbol(BitWriter& bits, unsigned symbol)
{
    // Byte 200 becomes 0x190 + 56 = 0x1C8 in 9 bits; symbol 256 becomes seven zero bits.
    if (symbol < 144)
        bits.put_code(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.put_code(0x190 + (symbol - 144), 9);
    else if (symbol < 280)
        bits.put_code(symbol - 256, 7);
    else
        bits.put_code(0xC0 + (symbol - 280), 8);
}

// Length must be 3 to 258 and distance 1 to 32768; a smaller value would run the searches off the
// front of the tables. Length 20 at distance 100 gives symbol 269 with 1 in 2 extra bits, then
// distance code 13 with 3 in 5 extra bits.
void put_match(BitWriter& bits, std::size_t length, std::size_t distance)
{
    std::size_t l = length_base.size() - 1;
    while (length_base[l] > length)
        --l;
    put_symbol(bits, static_cast<unsigned>(257 + l));
    bits.put(static_cast<std::uint32_t>(length - length_base[l]), length_extra[l]);
    std::size_t d = distance_base.size() - 1;
    while (distance_base[d] > distance)
        --d;
    bits.put_code(static_cast<std::uint32_t>(d), 5);
    bits.put(static_cast<std::uint32_t>(distance - distance_base[d]), distance_extra[d]);
}

// Reads three bytes, so callers first check that they exist. The top 15 bits of the product index
// head; different bytes may share a hash, so matches are still compared byte by byte.
std::uint32_t hash3(const std::uint8_t* p)
{
    const std::uint32_t v = p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
    return (v * 2654435761u) >> (32 - hash_bits);
}

// The single byte 97 gives a = 98 and b = 98, so 0x00620062; empty input gives 1.
std::uint32_t adler32(const std::uint8_t* data, std::size_t size)
{
    constexpr std::uint32_t modulus = 65521;
    constexpr std::size_t chunk = 5552;  // the most bytes before b can overflow 32 bits
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    while (size > 0) {
        const std::size_t n = std::min(size, chunk);
        for (std::size_t i = 0; i < n; ++i) {
            a += data[i];
            b += a;
        }
        a %= modulus;
        b %= modulus;
        data += n;
        size -= n;
    }
    return (b << 16) | a;
}

}  // namespace

// Matches stay within this too: the dearest three-byte match takes 7 + 5 + 13 = 25 bits, against
// 27 for three 9-bit literals. For 1000 bytes the bound is 1000 + 125 + 16 = 1141.
std::size_t zlib_bound(std::size_t size)
{
    // At most 9 bits a byte, plus header, block bits, end code and trailer.
    return size + size / 8 + 16;
}

// Works in one pass: at each position it takes the longest repeat found among a few earlier
// candidates, or else writes the byte itself. Empty input still gives a header, an empty block and
// a checksum.
std::vector<std::uint8_t> zlib_compress(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> out;
    out.reserve(size / 4 + 64);
    out.push_back(0x78);  // deflate, 32 KB window
    out.push_back(0x9C);  // default level; header divisible by 31
    BitWriter bits(out);
    bits.put(1, 1);  // final block
    bits.put(1, 2);  // fixed codes

    // head holds the latest position of a hash, and previous links a position to the one before it
    // with the same hash.
    std::vector<std::uint32_t> head(std::size_t{1} << hash_bits, no_position);
    std::vector<std::uint32_t> previous(window_size, no_position);
    const auto insert = [&](std::size_t position) {
        const std::uint32_t h = hash3(data + position);
        // The old head must be saved as the link before it is replaced, or the chain would be
        // lost.
        previous[position % window_size] = head[h];
        head[h] = static_cast<std::uint32_t>(position);
    };

    std::size_t position = 0;
    while (position < size) {
        std::size_t best_length = 0;
        std::size_t best_distance = 0;
        if (size - position >= min_match) {
            const std::size_t limit = std::min(max_match, size - position);
            std::uint32_t candidate = head[hash3(data + position)];
            for (int tries = 0; tries < chain_limit && candidate != no_position; ++tries) {
                const std::size_t distance = position - candidate;
                // Chains lead to ever older positions, so the rest would be too far as well. The
                // current position is inserted after the search, so a candidate exactly 32768 back
                // still owns its slot.
                if (distance > window_size)
                    break;
                std::size_t length = 0;
                // The match may run into the bytes it produces: in "aaaaaa", position 1 matches at
                // distance 1 with length 5.
                while (length < limit && data[candidate + length] == data[position + length])
                    ++length;
                // On equal lengths the nearer candidate stays, as its distance needs no more bits.
                if (length > best_length) {
                    best_length = length;
                    best_distance = distance;
                    if (length == limit)
                        break;
                }
                const std::uint32_t next = previous[candidate % window_size];
                if (next == no_position || next >= candidate)
                    break;
                candidate = next;
            }
        }
        // A shared hash can yield fewer than three equal bytes, for which there is no length code.
        if (best_length >= min_match) {
            put_match(bits, best_length, best_distance);
            // Positions inside the match are entered too, so later data can refer to them; the
            // last two bytes of the input cannot start a three-byte hash.
            for (std::size_t i = 0; i < best_length; ++i, ++position)
                if (size - position >= min_match)
                    insert(position);
        } else {
            put_symbol(bits, data[position]);
            if (size - position >= min_match)
                insert(position);
            ++position;
        }
    }
    put_symbol(bits, 256);  // end of block
    bits.flush();
    const std::uint32_t check = adler32(data, size);
    // The checksum covers the uncompressed data and goes out highest byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(check >> shift));
    return out;
}

// Start with 0 and pass the result back in to continue: the inversions at both ends cancel between
// calls, so pieces give the same value as the whole. Size 0 returns crc unchanged.
std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* data, std::size_t size)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

}  // namespace web
