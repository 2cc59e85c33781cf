#pragma once
// Narrowing that keeps the nearest limit instead of wrapping round.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace common {

inline std::int32_t saturate_to_int32(long long value)
{
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

inline std::uint32_t saturate_to_uint32(std::size_t value)
{
    return static_cast<std::uint32_t>(
        std::min<std::size_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace common
