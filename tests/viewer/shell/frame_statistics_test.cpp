// ORBELO_FRAME_STATS=1 makes the view report its frames on closing: one line
// on stderr, and nothing without the switch.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless/headless.h"
#include "viewer/program.h"
#include "viewer/shell/navigation.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

// Runs a view of `frames` frames with the left button held (a view at rest
// is drawn only once) plus the frame of the close request, 20 ms apart on
// the scripted clock; answers what it wrote to stderr.
std::string view_output(const char* switch_value, int frames)
{
    if (switch_value != nullptr)
        setenv("ORBELO_FRAME_STATS", switch_value, 1);
    else
        unsetenv("ORBELO_FRAME_STATS");
    hl::reset();
    hl::set_screen_size({642, 501});
    hl::set_frame_interval_microseconds(20'000);
    Program program;
    platform::MouseButtons left;
    left.left = true;
    hl::hold_mouse(1, {320, 240}, left, frames);
    hl::close_box(1);
    testing::internal::CaptureStderr();
    run_view(program);
    const std::string output = testing::internal::GetCapturedStderr();
    unsetenv("ORBELO_FRAME_STATS");
    return output;
}

TEST(FrameStatistics, ReportFramesRateAndProcessorTimeOnClosing)
{
    const std::string line = view_output("1", 4);
    EXPECT_EQ(line.rfind("frame statistics: 5 frames, 50.00 frames/s, ", 0), 0u) << line;
    EXPECT_NE(line.find(" ms CPU per frame\n"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
}

TEST(FrameStatistics, StayQuietWithoutTheSwitch)
{
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {{"unset", nullptr}, {"0", "0"}, {"empty", ""}, {"yes", "yes"}};
    for (const Case& c : cases)
        EXPECT_EQ(view_output(c.value, 2), "") << c.name;
}

}  // namespace
}  // namespace viewer
