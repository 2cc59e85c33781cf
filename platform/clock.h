#pragma once

#include <cstdint>

namespace platform {

// Monotonic time in microseconds; only differences mean anything.
std::int64_t monotonic_microseconds();

}  // namespace platform
