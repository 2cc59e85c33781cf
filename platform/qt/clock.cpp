// The monotonic clock.

#include <chrono>

#include "platform/clock.h"

namespace platform {

// Reads the steady clock in whole microseconds; only the difference between two readings has
// meaning.
std::int64_t monotonic_microseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace platform
