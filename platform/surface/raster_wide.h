#pragma once
// Unsigned 128-bit products and quotients in portable arithmetic, for the
// exact clipping and inside tests of the raster surface: their products of two
// 64-bit terms can pass 2^64. Internal to the raster surface.

#include <cstdint>

namespace platform::raster {

struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr bool operator==(Wide, Wide) = default;
    friend constexpr bool operator<(Wide a, Wide b)
    {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
};

// a * b, exactly, from four 32-bit partial products.
constexpr Wide multiply(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t half = 0xFFFFFFFFu;
    const std::uint64_t low_low = (a & half) * (b & half);
    const std::uint64_t low_high = (a & half) * (b >> 32);
    const std::uint64_t high_low = (a >> 32) * (b & half);
    const std::uint64_t high_high = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (low_low >> 32) + (low_high & half) + (high_low & half);
    return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32),
            (middle << 32) | (low_low & half)};
}

constexpr Wide add(Wide a, std::uint64_t b)
{
    const std::uint64_t low = a.low + b;
    return {a.high + (low < a.low ? 1u : 0u), low};
}

struct Division {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

// a / divisor and a % divisor, for a divisor above a.high (so that the
// quotient fits 64 bits). Values below 2^64, the usual case, take one machine
// division; the rest a shift-and-subtract long division.
constexpr Division divide(Wide a, std::uint64_t divisor)
{
    if (a.high == 0)
        return {a.low / divisor, a.low % divisor};
    std::uint64_t remainder = a.high;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        // The remainder stays below the divisor, so after the shift the true
        // value (carry included) is below twice the divisor: one subtraction.
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((a.low >> bit) & 1u);
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1u;
        }
    }
    return {quotient, remainder};
}

}  // namespace platform::raster
