// The view window and the frame loop that steers the view with the mouse.
//
// The pointer turns the model in every frame. The left button applies the
// current mode and the right button selects the next one; both are rated by
// the clock rather than by the frame rate, so that a held button moves at a
// speed the user can control whatever the display's refresh rate.

#include "viewer/shell/navigation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "common/format_number.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/present_frame.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "viewer/render/prepare_view.h"
#include "viewer/render/render_view.h"
#include "viewer/shell/run_viewer.h"
#include "viewer/shell/view_menu.h"

namespace viewer {

namespace {

constexpr double pi = std::numbers::pi;

constexpr const char* view_title_german = "Maustasten-Funktionen: Links \"ausführen\", rechts \"wählen\".";
constexpr const char* view_title_english = "Mouse buttons: Left \"do\", right \"select\".";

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

// Only one button alone acts; any combination counts as no button.
enum class Press { None, LeftAlone, RightAlone };

Press classify(const platform::MouseButtons& buttons)
{
    if (buttons.left && !buttons.right && !buttons.middle)
        return Press::LeftAlone;
    if (buttons.right && !buttons.left && !buttons.middle)
        return Press::RightAlone;
    return Press::None;
}

enum class Direction { First, Second };

// Decides when a held button acts: in the first frame it is seen down, then
// once per interval for as long as it stays down. The schedule keeps its
// phase, so a frame that comes a little late does not slow the rate down; a
// stall of a whole interval or more starts the schedule afresh instead of
// catching up with a burst of steps.
struct ButtonRepeat {
    bool held = false;
    std::int64_t next_due = 0;
};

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
    repeat.next_due = now - repeat.next_due >= interval ? now + interval : repeat.next_due + interval;
    return true;
}

// How many modes the right button selects in this frame: one per press the
// window system reported, however short or quick, and while the button stays
// down one more per interval. A press seen only in the button state waits
// for its report, so that it counts once.
int right_modes_due(ButtonRepeat& repeat, int presses, bool down, std::int64_t now)
{
    if (presses > 0) {
        repeat.held = down;
        repeat.next_due = now + right_repeat_delay_microseconds;
        return presses;
    }
    if (!down) {
        repeat.held = false;
        return 0;
    }
    if (!repeat.held) {
        repeat.held = true;
        repeat.next_due = now + right_repeat_delay_microseconds;
        return 0;
    }
    return repeat_due(repeat, true, now, right_repeat_delay_microseconds) ? 1 : 0;
}

void set_title(Program& program, const std::string& text)
{
    platform::set_window_text(program.view_window, text);
}

const std::string& mode_hint(const Program& program, NavigationMode mode)
{
    return program.navigation.mode_hints[mode_number(mode) / 2];
}

void step_distance(Program& program, Direction direction)
{
    double& distance = program.view.distance;
    distance = direction == Direction::First ? std::min(distance * distance_grow, distance_limit)
                                             : distance * distance_shrink;
    set_title(program,
              mode_hint(program, NavigationMode::distance) + " [vy=" + common::format_number(distance) + "]");
}

// The shifts are limited by the view window's client area, pixels taken as
// model units, as on the panel.
void step_shift(double& shift, double step, int limit, Direction direction)
{
    shift = direction == Direction::First ? std::min(shift + step, static_cast<double>(limit))
                                          : std::max(shift - step, -static_cast<double>(limit));
}

void step_beta(Program& program, Direction direction)
{
    double& beta = program.view.beta_rad;
    if (direction == Direction::First) {
        beta += beta_step;
        if (beta > 2 * pi)
            beta -= 2 * pi;
    } else {
        beta -= beta_step;
        if (beta < 0)
            beta += 2 * pi;
    }
    set_title(program, mode_hint(program, NavigationMode::turn_beta) +
                           " [beta=" + common::format_number(beta / pi * 180) + "]");
}

// Also acts with stereoscopy off: 0 stays 0 when growing, while one shrinking
// step reaches the lower limit and so turns the single image into two.
void step_spatial(Program& program, Direction direction)
{
    double& angle = program.view.stereo_angle;
    angle = direction == Direction::First ? std::min(angle * spatial_grow, stereo_angle_max)
                                          : std::max(angle * spatial_shrink, stereo_angle_min);
    set_title(program,
              mode_hint(program, NavigationMode::spatial) + " [va=" + common::format_number(angle) + "]");
}

void open_view_menu(Program& program)
{
    const platform::Point cursor = platform::pointer_position(program.view_window);
    view_menu(program, cursor.x, cursor.y);
    program.navigation.navigation_mode = NavigationMode::distance;
    set_title(program, mode_hint(program, NavigationMode::distance));
}

void apply_left_step(Program& program, NavigationMode mode, Direction direction)
{
    ViewState& view = program.view;
    const double shift_step = view.distance * shift_step_per_distance;
    switch (mode) {
    case NavigationMode::distance: step_distance(program, direction); break;
    case NavigationMode::right_left:
        step_shift(view.shift_right_left, shift_step, view.surface_width, direction);
        break;
    case NavigationMode::up_down:
        step_shift(view.shift_up_down, shift_step, view.surface_height, direction);
        break;
    case NavigationMode::turn_beta: step_beta(program, direction); break;
    case NavigationMode::spatial: step_spatial(program, direction); break;
    case NavigationMode::view_menu: open_view_menu(program); break;
    default: break;
    }
}

// The pointer turns the model in every frame.
void follow_pointer(Program& program)
{
    // In the frame's pixels, which are the screen's device pixels.
    const platform::Point cursor = platform::pointer_in_frame(program.view_window);
    turn_by_pointer(program.view, {cursor.x, cursor.y});
}

// With ORBELO_FRAME_STATS=1 in the environment, the view reports on closing
// how many frames it drew, at what rate and at what processor time per frame
// (all threads of the process), as one line on stderr.
class FrameStatistics {
public:
    FrameStatistics()
        : enabled_(is_enabled()), start_(platform::monotonic_microseconds()), cpu_start_(std::clock())
    {
    }
    void count_frame() { ++frames_; }
    void report() const
    {
        if (!enabled_)
            return;
        const double seconds = static_cast<double>(platform::monotonic_microseconds() - start_) / 1e6;
        const double cpu_ms = static_cast<double>(std::clock() - cpu_start_) * 1000.0 / CLOCKS_PER_SEC;
        std::fprintf(stderr, "frame statistics: %lld frames, %.2f frames/s, %.2f ms CPU per frame\n", frames_,
                     seconds > 0 ? static_cast<double>(frames_) / seconds : 0.0,
                     frames_ > 0 ? cpu_ms / static_cast<double>(frames_) : 0.0);
    }

private:
    static bool is_enabled()
    {
        const char* value = std::getenv("ORBELO_FRAME_STATS");
        return value != nullptr && std::string_view(value) == "1";
    }

    bool enabled_;
    std::int64_t start_;
    std::clock_t cpu_start_;
    long long frames_ = 0;
};

// The whole frame is drawn off screen and reaches the window in one copy, so
// the window never shows a half-drawn picture; the copy paces the loop to the
// display.
void draw_frame(Program& program)
{
    program.current_surface = program.view_bitmap.get();
    render_view(program);
    platform::present_frame(program.view_window, *program.view_bitmap);
}

}  // namespace

void run_view(Program& program)
{
    const char* title = is_german(program) ? view_title_german : view_title_english;
    const platform::Size screen = platform::screen_size();
    program.view_window = platform::create_window(window_id::view, platform::WindowStyle::ViewWindow, title,
                                                  {0, 0, screen.width, screen.height});
    if (!program.view_window)
        return;
    program.current_output_window = program.view_window;

    // The bitmap keeps the client size the window had when it opened, in the
    // screen's device pixels; the picture is drawn to that size.
    const platform::Size client = platform::frame_size(program.view_window);
    const int width = std::max(client.width, 0);
    const int height = std::max(client.height, 0);
    program.view.surface_width = width;
    program.view.surface_height = height;
    program.view_bitmap = std::make_unique<platform::RasterSurface>(width, height);
    program.current_surface = program.view_bitmap.get();
    navigate(program);
}

void navigate(Program& program)
{
    ViewState& view = program.view;
    NavigationState& navigation = program.navigation;
    take_stored_angles(view);

    ButtonRepeat left;
    ButtonRepeat right;
    FrameStatistics statistics;
    // The view as the last frame showed it. While no button is held and the
    // pointer rests, the next frame would be the same picture again: the loop
    // then sleeps until the next event (a pointer move, a button, a close)
    // instead of drawing it over and over.
    std::optional<ViewState> drawn;
    bool idle = false;
    for (;;) {
        const platform::Event event =
            next_event(program, idle ? platform::Wait::UntilEvent : platform::Wait::No);
        const Press press = classify(platform::mouse_buttons());
        const std::int64_t now = platform::monotonic_microseconds();

        const NavigationMode mode = valid_mode(navigation.navigation_mode);
        const std::size_t index = mode_number(mode);
        bool stepped = false;
        if (press == Press::LeftAlone) {
            navigation.direction_flags[index + 1] = true;
            if (repeat_due(left, true, now, left_step_interval_microseconds)) {
                const Direction direction =
                    navigation.direction_flags[index] ? Direction::Second : Direction::First;
                apply_left_step(program, mode, direction);
                stepped = true;
                // The view menu took its time; a button still held afterwards
                // repeats one interval after the menu has closed.
                if (mode == NavigationMode::view_menu)
                    left.next_due = platform::monotonic_microseconds() + left_step_interval_microseconds;
            }
        } else {
            repeat_due(left, false, now, left_step_interval_microseconds);
            // Releasing the button reverses the direction of its mode for the next use.
            if (navigation.direction_flags[index + 1]) {
                navigation.direction_flags[index] = !navigation.direction_flags[index];
                navigation.direction_flags[index + 1] = false;
            }
        }

        if (const int modes = right_modes_due(right, platform::take_right_presses(program.view_window),
                                              press == Press::RightAlone, now)) {
            for (int i = 0; i < modes; ++i)
                navigation.navigation_mode = next_mode(navigation.navigation_mode);
            set_title(program, mode_hint(program, navigation.navigation_mode));
            stepped = true;
        }

        follow_pointer(program);
        // A held button keeps the loop drawing, and so paced by the display.
        idle = !stepped && press == Press::None && event.kind == platform::EventKind::None && drawn &&
               *drawn == view;
        if (!idle) {
            draw_frame(program);
            drawn = view;
            statistics.count_frame();
        }

        // A close request is honoured only once its frame has been drawn.
        if (event.kind == platform::EventKind::CloseRequest)
            break;
    }
    statistics.report();
}

}  // namespace viewer
