#pragma once
// Little-endian fields of the binary file formats (bitmaps, metafiles):
// appended to a byte buffer, or patched in place once a size is known.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace common {

inline void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    put_u16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put_u16(out, static_cast<std::uint16_t>(value >> 16));
}

inline void patch_u16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t value)
{
    out.at(at) = static_cast<std::uint8_t>(value & 0xFF);
    out.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

inline void patch_u32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    patch_u16(out, at, static_cast<std::uint16_t>(value & 0xFFFF));
    patch_u16(out, at + 2, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace common
