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
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/present_frame.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "viewer/navigation_steps.h"
#include "viewer/render/prepare_view.h"
#include "viewer/render/render_view.h"
#include "viewer/shell/run_viewer.h"
#include "viewer/shell/view_menu.h"

namespace viewer {

namespace {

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

void open_view_menu(Program& program)
{
    const platform::Point cursor = platform::pointer_position(program.view_window);
    view_menu(program, cursor.x, cursor.y);
    program.navigation.navigation_mode = NavigationMode::distance;
    set_title(program, mode_hint(program, NavigationMode::distance));
}

// One step of the left button in `mode`: its change and title, or the menu.
void apply_left_step(Program& program, NavigationMode mode, StepDirection direction)
{
    if (mode == NavigationMode::view_menu)
        open_view_menu(program);
    else if (const std::optional<std::string> title = apply_mode_step(program, mode, direction))
        set_title(program, *title);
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
    const char* title = first_view_title(is_german(program));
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
        const platform::MouseButtons buttons = platform::mouse_buttons();
        const ButtonPress press = classify_buttons(buttons.left, buttons.right, buttons.middle);
        const std::int64_t now = platform::monotonic_microseconds();

        const NavigationMode mode = valid_mode(navigation.navigation_mode);
        bool stepped = false;
        if (const std::optional<StepDirection> direction =
                left_button(navigation, left, press == ButtonPress::left_alone, now)) {
            apply_left_step(program, mode, *direction);
            stepped = true;
            // The view menu took its time; a button still held afterwards
            // repeats one interval after the menu has closed.
            if (mode == NavigationMode::view_menu)
                left.next_due = platform::monotonic_microseconds() + left_step_interval_microseconds;
        }

        if (const int modes = right_modes_due(right, platform::take_right_presses(program.view_window),
                                              press == ButtonPress::right_alone, now)) {
            for (int i = 0; i < modes; ++i)
                navigation.navigation_mode = next_mode(navigation.navigation_mode);
            set_title(program, mode_hint(program, navigation.navigation_mode));
            stepped = true;
        }

        follow_pointer(program);
        // A held button keeps the loop drawing, and so paced by the display.
        idle = !stepped && press == ButtonPress::none && event.kind == platform::EventKind::None && drawn &&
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
