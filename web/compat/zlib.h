#pragma once
// The part of zlib's interface the PNG writer uses, over the web build's own
// zlib stream writer (web/deflate/zlib_stream.h). Only the web build puts
// this folder on the include path; every other build uses the system's zlib.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "web/deflate/zlib_stream.h"

using uLong = unsigned long;
using uLongf = unsigned long;
using uInt = unsigned int;
using Bytef = unsigned char;

inline constexpr int Z_OK = 0;
inline constexpr int Z_BUF_ERROR = -5;
inline constexpr int Z_DEFAULT_COMPRESSION = -1;

inline uLong compressBound(uLong size) { return static_cast<uLong>(web::zlib_bound(size)); }

// The level is not used: there is one.
inline int compress2(Bytef* dest, uLongf* dest_size, const Bytef* source, uLong source_size, int /*level*/)
{
    const std::vector<std::uint8_t> packed = web::zlib_compress(source, source_size);
    if (packed.size() > *dest_size)
        return Z_BUF_ERROR;
    std::copy(packed.begin(), packed.end(), dest);
    *dest_size = static_cast<uLongf>(packed.size());
    return Z_OK;
}

inline uLong crc32(uLong crc, const Bytef* data, uInt size)
{
    return data == nullptr ? 0 : web::crc32_update(static_cast<std::uint32_t>(crc), data, size);
}
