// The web build's zlib stream writer, read back by the system's zlib.

#include "web/deflate/zlib_stream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes run_of(std::size_t size, std::uint8_t value) { return Bytes(size, value); }

// A deterministic byte mix that deflate cannot shorten.
Bytes noise(std::size_t size)
{
    Bytes bytes(size);
    std::uint32_t state = 12345;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Filtered picture rows: a filter byte, then mostly black with a few lines.
Bytes picture_rows()
{
    Bytes bytes;
    for (int y = 0; y < 200; ++y) {
        bytes.push_back(1);
        for (int x = 0; x < 3 * 640; ++x)
            bytes.push_back((x + 7 * y) % 613 == 0 ? 0x40 : 0);
    }
    return bytes;
}

// A block of noise repeated at exactly the largest distance deflate allows.
Bytes repeat_at_window()
{
    Bytes bytes = noise(32768);
    const Bytes again(bytes.begin(), bytes.begin() + 1000);
    bytes.insert(bytes.end(), again.begin(), again.end());
    return bytes;
}

struct Case {
    const char* name;
    std::function<Bytes()> make;
    double largest_ratio;  // packed size over input size at most, beside the fixed bytes
};

const Case cases[] = {
    {"empty", [] { return Bytes{}; }, 1.2},
    {"one byte", [] { return Bytes{0x41}; }, 1.2},
    {"two bytes, shorter than a match",
     [] {
         return Bytes{0, 0};
     },
     1.2},
    {"a long run", [] { return run_of(100000, 0); }, 0.01},
    {"runs of two values",
     [] {
         Bytes b = run_of(5000, 7);
         Bytes c = run_of(5000, 200);
         b.insert(b.end(), c.begin(), c.end());
         return b;
     },
     0.01},
    {"picture rows", picture_rows, 0.05},
    {"noise", [] { return noise(70000); }, 1.13},
    {"a match at the window's far end", repeat_at_window, 1.13},
    {"every byte value",
     [] {
         Bytes b;
         for (int i = 0; i < 256 * 3; ++i)
             b.push_back(static_cast<std::uint8_t>(i));
         return b;
     },
     1.2},
};

TEST(ZlibStream, ZlibReadsBackWhatWasPacked)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes input = c.make();
        const Bytes packed = web::zlib_compress(input.data(), input.size());
        EXPECT_LE(packed.size(), web::zlib_bound(input.size()));
        // Header, block code, end code and trailer take at most 16 bytes.
        EXPECT_LE(static_cast<double>(packed.size()),
                  c.largest_ratio * static_cast<double>(input.size()) + 16);
        Bytes output(input.size() + 1);
        uLongf output_size = static_cast<uLongf>(output.size());
        ASSERT_EQ(uncompress(output.data(), &output_size, packed.data(), static_cast<uLong>(packed.size())),
                  Z_OK);
        output.resize(output_size);
        EXPECT_EQ(output, input);
    }
}

TEST(ZlibStream, Crc32IsZlibsAlsoWhenContinued)
{
    const Bytes input = noise(1000);
    const std::string text = "IHDR";
    const auto* text_bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(web::crc32_update(0, text_bytes, text.size()),
              crc32(0, text_bytes, static_cast<uInt>(text.size())));
    const std::uint32_t first = web::crc32_update(0, input.data(), 400);
    EXPECT_EQ(web::crc32_update(first, input.data() + 400, 600), crc32(0, input.data(), 1000));
    EXPECT_EQ(web::crc32_update(0, nullptr, 0), 0u);
}

}  // namespace
