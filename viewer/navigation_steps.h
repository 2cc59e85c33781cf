#pragma once
// The mouse modes of a view, for every front end that shows one: what a step
// of the left button changes in each mode, the title it leaves, and when a
// held button acts. The viewer's view window and the web page steer their
// views with these.

#include <cstdint>
#include <optional>
#include <string>

#include "viewer/model.h"

namespace viewer {

// A held left button steps its mode at once and then at this rate.
inline constexpr int left_steps_per_second = 15;
// Rounded up, so that one second of holding never gives more than the rate.
inline constexpr std::int64_t left_step_interval_microseconds =
    (1'000'000 + left_steps_per_second - 1) / left_steps_per_second;
// A held right button selects the next mode at once and again after each such delay.
inline constexpr std::int64_t right_repeat_delay_microseconds = 500'000;

// The title a view opens with, until its first mode change or value.
const char* first_view_title(bool german);

// The hint of a mode, in the language of the last load.
const std::string& mode_hint(const Model& model, NavigationMode mode);

// Only one button alone acts; any combination counts as no button.
enum class ButtonPress { none, left_alone, right_alone };
ButtonPress classify_buttons(bool left, bool right, bool middle);

enum class StepDirection { first, second };

// Decides when a held button acts: when it is first seen down, then once per
// interval for as long as it stays down. The schedule keeps its phase, so a
// frame that comes a little late does not slow the rate down; a stall of a
// whole interval or more starts the schedule afresh instead of catching up
// with a burst of steps.
struct ButtonRepeat {
    bool held = false;
    std::int64_t next_due = 0;
};

bool repeat_due(ButtonRepeat& repeat, bool down, std::int64_t now, std::int64_t interval);

// The left button in the current mode at `now` (microseconds). Down alone, it
// marks the mode's button as held and gives the direction of a step when one
// is due. Otherwise a held mark is a release: it reverses the mode's
// direction for its next use.
std::optional<StepDirection> left_button(NavigationState& navigation, ButtonRepeat& repeat, bool down_alone,
                                         std::int64_t now);

// One step of the left button in `mode`, except the view menu's, which the
// front end opens itself. Returns the title the step leaves for the modes
// that show their value; the two shifts leave the title as it was.
std::optional<std::string> apply_mode_step(Model& model, NavigationMode mode, StepDirection direction);

}  // namespace viewer
