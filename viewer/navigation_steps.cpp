/*
 * Turns the mouse buttons and a clock into changes of the view. classify_buttons reduces the
 * buttons to one alone or none, left_button decides with repeat_due whether a step is due and in
 * which direction, and apply_mode_step carries it out on the model's ViewState. left_button must
 * also be called while the button is up, since a release is noticed there and reverses the
 * direction.
 */
#include "viewer/navigation_steps.h"

#include <algorithm>
#include <numbers>

#include "common/format_number.h"
#include "viewer/messages.h"

namespace viewer {

namespace {

constexpr double pi = std::numbers::pi;

// The step sizes and limits of the left-button actions.
constexpr double distance_grow = 1.1;
constexpr double distance_shrink = 0.9;
constexpr double distance_limit = 1e99;
constexpr double shift_step_per_distance = 1.0 / 100;
constexpr double beta_step = 0.0349;  // radians, a little less than 2 degrees
constexpr double spatial_grow = 1.1;
constexpr double spatial_shrink = 0.9;
constexpr double stereo_angle_max = 0.2;
constexpr double stereo_angle_min = 1e-6;

std::string step_distance(Model& model, StepDirection direction)
{
    double& distance = model.view.distance;
    // The factors do not cancel: from 100 a step out gives 110 and one back 99. Only growing is
    // capped.
    distance = direction == StepDirection::first ? std::min(distance * distance_grow, distance_limit)
                                                 : distance * distance_shrink;
    return mode_hint(model, NavigationMode::distance) + " [vy=" + common::format_number(distance) + "]";
}

// The shifts are limited by the view's client area, pixels taken as model
// units, as on the panel.
void step_shift(double& shift, double step, int limit, StepDirection direction)
{
    shift = direction == StepDirection::first ? std::min(shift + step, static_cast<double>(limit))
                                              : std::max(shift - step, -static_cast<double>(limit));
}

std::string step_beta(Model& model, StepDirection direction)
{
    double& beta = model.view.beta_rad;
    if (direction == StepDirection::first) {
        beta += beta_step;
        // One turn is enough to bring a beta that started within 0 to 2 pi back into it.
        if (beta > 2 * pi)
            beta -= 2 * pi;
    } else {
        beta -= beta_step;
        // From 0 a step back gives about 6.2483, shown as roughly 358 degrees.
        if (beta < 0)
            beta += 2 * pi;
    }
    return mode_hint(model, NavigationMode::turn_beta) + " [beta=" + common::format_number(beta / pi * 180) +
           "]";
}

// Also acts with stereoscopy off: 0 stays 0 when growing, while one shrinking
// step reaches the lower limit and so turns the single image into two.
std::string step_spatial(Model& model, StepDirection direction)
{
    double& angle = model.view.stereo_angle;
    angle = direction == StepDirection::first ? std::min(angle * spatial_grow, stereo_angle_max)
                                              : std::max(angle * spatial_shrink, stereo_angle_min);
    return mode_hint(model, NavigationMode::spatial) + " [va=" + common::format_number(angle) + "]";
}

}  // namespace

const char* first_view_title(bool german)
{
    // The table's texts are literals: the view ends in a terminating zero.
    return messages::view_window_title.in(german).data();
}

const std::string& mode_hint(const Model& model, NavigationMode mode)
{
    // Any stored number finds an entry: 13 becomes mode 0 and so hint 0. The reference is to the
    // model's own string, so its text changes when the hints are rebuilt.
    return model.navigation.mode_hints[mode_number(valid_mode(mode)) / 2];
}

ButtonPress classify_buttons(bool left, bool right, bool middle)
{
    if (left && !right && !middle)
        return ButtonPress::left_alone;
    if (right && !left && !middle)
        return ButtonPress::right_alone;
    return ButtonPress::none;
}

bool repeat_due(ButtonRepeat& repeat, bool down, std::int64_t now, std::int64_t interval)
{
    if (!down) {
        repeat.held = false;
        return false;
    }
    if (!repeat.held) {
        repeat.held = true;
        repeat.next_due = now + interval;
        return true;
    }
    if (now < repeat.next_due)
        return false;
    // With an interval of 66667 and a step due at 66667, a call at 70000 sets the next to 133334,
    // while one at 140000 is a whole interval late and sets 206667.
    repeat.next_due = now - repeat.next_due >= interval ? now + interval : repeat.next_due + interval;
    return true;
}

std::optional<StepDirection> left_button(NavigationState& navigation, ButtonRepeat& repeat, bool down_alone,
                                         std::int64_t now)
{
    const std::size_t index = mode_number(valid_mode(navigation.navigation_mode));
    if (down_alone) {
        navigation.direction_flags[index + 1] = true;
        if (!repeat_due(repeat, true, now, left_step_interval_microseconds))
            return std::nullopt;
        return navigation.direction_flags[index] ? StepDirection::second : StepDirection::first;
    }
    // Called only to clear held, so that the next press steps at once.
    repeat_due(repeat, false, now, left_step_interval_microseconds);
    // Only the current mode's mark is looked at: if the mode changed during the press, the old
    // mode reverses once it is current again with the button up.
    if (navigation.direction_flags[index + 1]) {
        navigation.direction_flags[index] = !navigation.direction_flags[index];
        navigation.direction_flags[index + 1] = false;
    }
    return std::nullopt;
}

std::optional<std::string> apply_mode_step(Model& model, NavigationMode mode, StepDirection direction)
{
    ViewState& view = model.view;
    // The projection divides a shift by the depth, so a step in proportion to the distance moves
    // the picture about equally far on screen from near and far.
    const double shift_step = view.distance * shift_step_per_distance;
    switch (valid_mode(mode)) {
    case NavigationMode::distance: return step_distance(model, direction);
    case NavigationMode::right_left:
        step_shift(view.shift_right_left, shift_step, view.surface_width, direction);
        return std::nullopt;
    case NavigationMode::up_down:
        step_shift(view.shift_up_down, shift_step, view.surface_height, direction);
        return std::nullopt;
    case NavigationMode::turn_beta: return step_beta(model, direction);
    case NavigationMode::spatial: return step_spatial(model, direction);
    case NavigationMode::view_menu: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace viewer
