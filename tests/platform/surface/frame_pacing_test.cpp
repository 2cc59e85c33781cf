// The schedule of presented frames: each one due one interval after the one
// before, whatever small delays come between, and afresh after a stall.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/present_frame.h"

namespace {

TEST(FramePacing, KeepsThePhaseAndRestartsOnlyAfterAStall)
{
    struct Case {
        const char* name;
        std::int64_t due, now, next;
    };
    constexpr std::int64_t interval = 16'667;
    const Case cases[] = {
        // Before: each oversleep was added to the next period, 59.6 frames/s instead of 60.
        {"a little late", 100'000, 100'150, 116'667},
        {"early (no wait needed)", 100'000, 99'000, 116'667},
        {"on time", 100'000, 100'000, 116'667},
        {"late by almost an interval", 100'000, 116'666, 116'667},
        {"late by a whole interval", 100'000, 116'667, 133'334},
        {"a long stall", 100'000, 900'000, 916'667},
        {"the first frame", 0, 5'000'000, 5'016'667},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::next_frame_due(c.due, c.now, interval), c.next) << c.name;
}

}  // namespace
