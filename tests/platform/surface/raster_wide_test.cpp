// The raster surface's 128-bit products and quotients, against values worked
// out by hand.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/surface/raster_wide.h"

namespace {

using platform::raster::Wide;

// 2^64 - 1, the largest 64-bit value.
constexpr std::uint64_t all = ~std::uint64_t{0};

TEST(RasterWide, MultipliesExactly)
{
    struct Case {
        const char* name;
        std::uint64_t a, b;
        // The high half comes first: {1, 0} is 2^64.
        Wide product;
    };
    // In the middle case (2^32 - 1)(2^32 + 1) is 2^64 - 1, which just fits the low half. The
    // largest product is 2^128 - 2^65 + 1, hence a high half of all - 1 and a low half of 1.
    const Case cases[] = {
        {"zero", 0, all, {0, 0}},
        {"small", 6, 7, {0, 42}},
        {"carry out of the low half", std::uint64_t{1} << 32, std::uint64_t{1} << 32, {1, 0}},
        {"middle terms carry", 0xFFFFFFFFu, 0x1'0000'0001u, {0, 0xFFFF'FFFF'FFFF'FFFFu}},
        {"largest", all, all, {all - 1, 1}},
        // (2^33 + 1)(2^33 - 1) = 2^66 - 1: a clipping product of coordinates near the int range's ends.
        {"clipping size", (std::uint64_t{1} << 33) + 1, (std::uint64_t{1} << 33) - 1, {3, all}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::raster::multiply(c.a, c.b), c.product) << c.name;
        EXPECT_EQ(platform::raster::multiply(c.b, c.a), c.product) << c.name << " (swapped)";
    }
}

TEST(RasterWide, AddsWithCarryAndCompares)
{
    // The sum wraps the low half to 0 and must raise the high half by one.
    EXPECT_EQ(platform::raster::add({0, all}, 1), (Wide{1, 0}));
    EXPECT_EQ(platform::raster::add({5, 7}, 3), (Wide{5, 10}));
    EXPECT_LT((Wide{0, all}), (Wide{1, 0}));
    EXPECT_LT((Wide{1, 0}), (Wide{1, 1}));
    // The high half decides first; the larger low half on the right must not count.
    EXPECT_FALSE((Wide{2, 0}) < (Wide{1, all}));
}

TEST(RasterWide, DividesWithRemainder)
{
    struct Case {
        const char* name;
        Wide dividend;
        std::uint64_t divisor;
        std::uint64_t quotient, remainder;
    };
    // In each case the high half of the dividend is below the divisor, so the quotient fits 64
    // bits. The last two rest on (2^64 - 1)^2 = {all - 1, 1}: a low half of 5 instead of 1 leaves
    // the remainder 4.
    const Case cases[] = {
        {"below 2^64", {0, 100}, 7, 14, 2},
        {"exactly 2^64", {1, 0}, 2, std::uint64_t{1} << 63, 0},
        {"2^66 - 1 by 2^33 + 1", {3, all}, (std::uint64_t{1} << 33) + 1, (std::uint64_t{1} << 33) - 1, 0},
        {"2^66 by 2^33 + 1", {4, 0}, (std::uint64_t{1} << 33) + 1, (std::uint64_t{1} << 33) - 1, 1},
        // The remainder passes 2^63 on the way, so the shift carries out of 64 bits.
        {"divisor above 2^63", {all - 1, 1}, all, all, 0},
        {"divisor above 2^63, remainder", {all - 1, 5}, all, all, 4},
    };
    for (const Case& c : cases) {
        const auto result = platform::raster::divide(c.dividend, c.divisor);
        EXPECT_EQ(result.quotient, c.quotient) << c.name;
        EXPECT_EQ(result.remainder, c.remainder) << c.name;
    }
}

}  // namespace
