/*
 * Pins down the byte order of the little-endian writers and the clamping of the saturating
 * conversions, using exact bytes and values on both sides of each limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "common/little_endian.h"
#include "common/saturate.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(LittleEndian, LowByteFirst)
{
    Bytes out;
    common::put_u16(out, 0x1234);
    common::put_u32(out, 0xA1B2C3D4);
    EXPECT_EQ(out, (Bytes{0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1}));
}

TEST(LittleEndian, PatchingChangesOnlyItsField)
{
    // The filler 0xEE makes stray writes visible: the patches cover bytes 2 to 5 and 6 to 7, so
    // bytes 0 and 1 must keep it.
    Bytes out(8, 0xEE);
    common::patch_u32(out, 2, 0x01020304);
    common::patch_u16(out, 6, 0xFFFE);
    EXPECT_EQ(out, (Bytes{0xEE, 0xEE, 0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF}));
}

TEST(Saturate, KeepsTheNearestLimit)
{
    struct Case {
        const char* name;
        long long value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"inside", -5, -5},
        {"largest", 2147483647LL, 2147483647},
        {"one beyond the largest", 2147483648LL, 2147483647},
        {"smallest", -2147483648LL, -2147483647 - 1},
        {"one below the smallest", -2147483649LL, -2147483647 - 1},
        {"far beyond", std::numeric_limits<long long>::max(), 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::saturate_to_int32(c.value), c.expected) << c.name;
}

TEST(Saturate, SizesBeyond32BitsStayAtTheLargest)
{
    struct Case {
        const char* name;
        std::size_t value;
        std::uint32_t expected;
    };
    // In the last case the cast comes before the addition; in 32-bit unsigned arithmetic
    // 0xFFFFFFFF + 1 would wrap to 0 and test the wrong value.
    const Case cases[] = {
        {"zero", 0, 0},
        {"largest", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"one beyond", std::size_t{0xFFFFFFFFu} + 1, 0xFFFFFFFFu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::saturate_to_uint32(c.value), c.expected) << c.name;
}

}  // namespace
