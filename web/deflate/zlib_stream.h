#pragma once
// A small zlib stream writer for the web build, which has no zlib: deflate
// with the fixed Huffman codes and greedy matching over a 32 KB window. The
// pictures it packs are line drawings, mostly long runs of one byte, which
// the fixed codes pack about as well as the dynamic ones.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace web {

// The most bytes zlib_compress writes for `size` input bytes.
std::size_t zlib_bound(std::size_t size);

// `data` as one zlib stream (RFC 1950 around one RFC 1951 block).
std::vector<std::uint8_t> zlib_compress(const std::uint8_t* data, std::size_t size);

// The CRC-32 of ISO 3309, continued from `crc` (0 to start), as PNG chunks use it.
std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* data, std::size_t size);

}  // namespace web
