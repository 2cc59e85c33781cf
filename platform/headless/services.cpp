// Modal questions answered from the script, the mouse, the screen, the clock
// and the frames, all recorded for the tests.

#include <algorithm>
#include <cstring>

#include "platform/clock.h"
#include "platform/colour_chooser.h"
#include "platform/file_chooser.h"
#include "platform/headless/state.h"
#include "platform/help_viewer.h"
#include "platform/input_box.h"
#include "platform/message_box.h"
#include "platform/mouse.h"
#include "platform/present_frame.h"
#include "platform/program_start.h"
#include "platform/screen.h"

namespace platform {

using namespace headless::detail;
using headless::ControlState;
using headless::WindowState;

namespace {

// Each modal question is answered at once from a queue the test has filled, and the call is
// recorded in the shared State together with the windows disabled at that moment. A question
// writes its record first, then takes the front of its own answer queue, and an empty queue means
// a default answer, so answers must be queued before the program asks. The pointer, buttons and
// clock are fields of the same State. present_frame moves the clock on and counts down the mouse
// hold that next_event started.
std::vector<int> disabled_windows()
{
    std::vector<int> numbers;
    const State& s = state();
    // Destroyed windows stay in the deque, so the alive flag has to be tested too.
    for (const WindowSlot& slot : s.windows)
        if (slot.alive && !slot.window.enabled)
            numbers.push_back(slot.window.number);
    return numbers;
}

bool offers(MessageButtons buttons, MessageAnswer answer)
{
    switch (buttons) {
    case MessageButtons::Ok: return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel: return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    }
    return false;
}

// An empty queue is no error here: it gives nullopt, and each caller picks its own default.
template <typename T>
std::optional<T> take(std::deque<T>& answers)
{
    if (answers.empty())
        return std::nullopt;
    // Moved out before pop_front, which destroys the element.
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

MessageAnswer message_box(WindowHandle owner, std::string_view text, std::string_view title,
                          MessageButtons buttons)
{
    State& s = state();
    s.message_boxes.push_back(
        {owner, std::string(text), std::string(title), buttons, s.pointer_shape, disabled_windows()});
    const std::optional<MessageAnswer> answer = take(s.message_answers);
    // Unscripted boxes take the agreeing answer, so a test must queue No or Cancel to get one.
    if (!answer)
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    // A Cancel queued for a YesNo box, for example, ends the test here, since the queued answers
    // no longer match the questions asked.
    if (!offers(buttons, *answer))
        stop_test("a message box \"" + std::string(title) + "\" was answered with a button it does not have");
    return *answer;
}

std::string input_box(WindowHandle owner, std::string_view title, std::string_view prompt,
                      std::string_view initial)
{
    State& s = state();
    s.input_boxes.push_back(
        {owner, std::string(title), std::string(prompt), std::string(initial), disabled_windows()});
    // The initial text is only recorded: without a queued answer the result is empty, not the
    // initial text.
    return take(s.input_answers).value_or(std::string());
}

std::string choose_file(const FileChooserRequest& request)
{
    State& s = state();
    s.file_choosers.push_back({request.owner, request.title, request.filter, request.proposed_name,
                               disabled_windows(), request.for_saving, request.more_filters,
                               request.directory, request.confirm_overwrite});
    // The caller cannot tell a missing answer from a queued empty path.
    return take(s.file_answers).value_or(std::string());
}

ColourChoice choose_colour(WindowHandle owner, ColourValue initial,
                           std::array<ColourValue, 16>& custom_colours, unsigned flags,
                           const CurrentColourWatch& watch)
{
    State& s = state();
    s.colour_choosers.push_back({owner, initial, custom_colours, flags, disabled_windows()});
    // Taken even when there is no watch, so each chooser uses up one walk and later walks stay
    // matched to later choosers.
    const std::vector<ColourValue> walk = take(s.chooser_colour_walks).value_or(std::vector<ColourValue>{});
    if (watch) {
        // The count is above zero only while the watch runs, so code called from it can tell that
        // a chooser is open.
        ++s.choosers_open;
        watch((flags & colour_flag_rgb_init) != 0 ? initial : 0);
        for (const ColourValue colour : walk)
            watch(colour);
        --s.choosers_open;
    }
    // Used once and then cleared; the custom colours change even if the choice itself is cancelled
    // below.
    if (s.custom_colours_defined) {
        custom_colours = *s.custom_colours_defined;
        s.custom_colours_defined.reset();
    }
    // The queue holds optionals, so take gives a nested one. value_or flattens it: an empty queue
    // and a queued nullopt both mean cancelled.
    const std::optional<ColourValue> answer = take(s.colour_answers).value_or(std::nullopt);
    if (!answer)
        return {false, initial};
    return {true, *answer};
}

void set_pointer_shape(PointerShape shape) { state().pointer_shape = shape; }

void set_interface_language(InterfaceLanguage language) { state().interface_language = language; }

std::string dropped_file() { return state().dropped_file; }

// The reverse of the sum the mouse steps make. With the pointer at (110, 80), the window's outer
// corner at (50, 30) and insets of 4 and 24, the result is (56, 26). Without a live window the
// screen position is returned unchanged.
Point pointer_position(WindowHandle window)
{
    const State& s = state();
    const Location at = locate(window);
    if (!at.window)
        return s.pointer;
    const FrameInsets f = frame_insets(at.window->style);
    return {s.pointer.x - at.window->outer.x - f.left, s.pointer.y - at.window->outer.y - f.top};
}

void move_pointer_to(Point screen_position)
{
    State& s = state();
    s.pointer = screen_position;
    // The script's mouse steps set the pointer directly and add nothing to this list.
    s.pointer_moves.push_back(screen_position);
}

MouseButtons mouse_buttons() { return state().buttons; }

// Reading clears the count, so a second call gives 0 until the script presses again.
int take_right_presses(WindowHandle window)
{
    const auto found = state().right_presses.find(window.value);
    if (found == state().right_presses.end())
        return 0;
    const int count = found->second;
    state().right_presses.erase(found);
    return count;
}

Size screen_size() { return state().screen; }

std::int64_t monotonic_microseconds() { return state().clock; }

// The scripted screen has no scaling: frames are the client area's size.
Size frame_size(WindowHandle window) { return client_size(window); }

Point pointer_in_frame(WindowHandle window) { return pointer_position(window); }

void present_frame(WindowHandle, const RasterSurface& frame)
{
    State& s = state();
    ++s.frames;
    // Presenting a frame counts as progress, so the poll limit in next_event starts afresh.
    s.idle_polls = 0;
    // At the default interval, 60 frames move the clock on by 1,000,020 microseconds.
    s.clock += s.frame_interval;
    // The copy below needs equal sizes, so the surface is replaced when either dimension changes;
    // a pointer got earlier from last_frame() then dangles.
    if (!s.last_frame || s.last_frame->width() != frame.width() || s.last_frame->height() != frame.height())
        s.last_frame = std::make_unique<RasterSurface>(frame.width(), frame.height());
    std::memcpy(s.last_frame->pixels(), frame.pixels(),
                sizeof(std::uint32_t) * static_cast<std::size_t>(frame.width()) *
                    static_cast<std::size_t>(frame.height()));
    if (s.hold) {
        // A hold of 3 frames ends within the third call, which also releases the buttons;
        // next_event can then go on to the next step.
        if (--s.hold->frames <= 0) {
            s.hold.reset();
            s.buttons = {};
        }
    } else if (s.script.empty() && s.pending.empty() && ++s.idle_frames > 200'000) {
        // Reached only with no hold, no script and no pending event; the first 200,000 such frames
        // pass.
        stop_test("the program draws frames without end after the test script has ended");
    }
}

int start_program(std::string_view command_line)
{
    State& s = state();
    s.program_starts.emplace_back(command_line);
    return take(s.program_start_answers).value_or(program_start_started);
}

bool start_help_viewer(WindowHandle owner, std::string_view help_file, HelpCommand command,
                       unsigned long data)
{
    State& s = state();
    s.help_calls.push_back({owner, std::string(help_file), command, data});
    return take(s.help_start_answers).value_or(true);
}

}  // namespace platform

namespace platform::headless {

using namespace detail;

void answer_message_box(MessageAnswer answer) { state().message_answers.push_back(answer); }
void answer_file_chooser(std::string path) { state().file_answers.push_back(std::move(path)); }
// A nullopt queues a cancelled chooser.
void answer_colour_chooser(std::optional<ColourValue> colour) { state().colour_answers.push_back(colour); }
void define_custom_colours(const std::array<ColourValue, 16>& colours)
{
    // A single slot, not a queue: a second call before the next chooser replaces the first.
    state().custom_colours_defined = colours;
}
void answer_input_box(std::string text) { state().input_answers.push_back(std::move(text)); }
void answer_program_start(int result) { state().program_start_answers.push_back(result); }
void answer_help_viewer_start(bool started) { state().help_start_answers.push_back(started); }

// These references show the live records, which grow with later calls and are emptied by reset().
const std::vector<MessageBoxRecord>& message_boxes() { return state().message_boxes; }
const std::vector<FileChooserRecord>& file_choosers() { return state().file_choosers; }
const std::vector<ColourChooserRecord>& colour_choosers() { return state().colour_choosers; }
const std::vector<InputBoxRecord>& input_boxes() { return state().input_boxes; }
InterfaceLanguage interface_language() { return state().interface_language; }
const std::vector<std::string>& program_starts() { return state().program_starts; }
const std::vector<HelpRecord>& help_calls() { return state().help_calls; }
const std::vector<Point>& pointer_moves() { return state().pointer_moves; }
PointerShape pointer_shape() { return state().pointer_shape; }

int frames_presented() { return state().frames; }
// Null until the first frame is presented.
const RasterSurface* last_frame() { return state().last_frame.get(); }
void set_frame_interval_microseconds(std::int64_t interval) { state().frame_interval = interval; }
// Adds time without a frame, so a mouse hold does not count down.
void advance_clock(std::int64_t microseconds) { state().clock += microseconds; }

}  // namespace platform::headless
