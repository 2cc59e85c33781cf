#pragma once
// The view window and its mouse navigation.

#include <cstdint>

#include "viewer/program.h"

namespace viewer {

// A held left button steps its mode at once and then at this rate.
inline constexpr int left_steps_per_second = 15;
// Rounded up, so that one second of holding never gives more than the rate.
inline constexpr std::int64_t left_step_interval_microseconds =
    (1'000'000 + left_steps_per_second - 1) / left_steps_per_second;
// A held right button selects the next mode at once and again after each such delay.
inline constexpr std::int64_t right_repeat_delay_microseconds = 500'000;

// Opens the view window (window 1) over the whole screen with its off-screen
// bitmap and navigates until the window is asked to close. Returns with the
// window still open; view_command closes it and drops the bitmap.
void run_view(Program& program);

// The frame loop: one event, the buttons, the pointer angles, one rendering
// into the view bitmap and one copy to the window per frame.
void navigate(Program& program);

}  // namespace viewer
