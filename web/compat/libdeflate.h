#pragma once
// The part of libdeflate's interface the PNG writer uses, over the web
// build's own zlib stream writer (web/deflate/zlib_stream.h). Only the web
// build puts this folder on the include path.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "web/deflate/zlib_stream.h"

struct libdeflate_compressor {
    int level = 0;  // not used: there is one
};

inline libdeflate_compressor* libdeflate_alloc_compressor(int level)
{
    return new libdeflate_compressor{level};
}

inline void libdeflate_free_compressor(libdeflate_compressor* compressor) { delete compressor; }

inline std::size_t libdeflate_zlib_compress_bound(libdeflate_compressor*, std::size_t size)
{
    return web::zlib_bound(size);
}

// The size of the stream, or 0 when it does not fit in `room` bytes.
inline std::size_t libdeflate_zlib_compress(libdeflate_compressor*, const void* data, std::size_t size,
                                            void* out, std::size_t room)
{
    const std::vector<std::uint8_t> packed = web::zlib_compress(static_cast<const std::uint8_t*>(data), size);
    if (packed.size() > room)
        return 0;
    std::memcpy(out, packed.data(), packed.size());
    return packed.size();
}
