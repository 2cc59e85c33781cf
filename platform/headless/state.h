#pragma once
// The headless backend's state, shared by its service files.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/event.h"
#include "platform/headless/alert_script.h"
#include "platform/headless/headless.h"
#include "platform/headless/help_window_script.h"
#include "platform/headless/setup_script.h"
#include "platform/setup_window.h"

namespace platform::headless::detail {

struct HoldStep {
    int window = -1;
    Point position;
    MouseButtons buttons;
    int frames = 0;
};

struct Step {
    std::function<void()> action;  // empty for a hold step
    HoldStep hold;
};

// A top-level window and whether it still exists. Held in a deque, so that a
// reference to one stays valid while later windows are created.
struct WindowSlot {
    WindowState window;
    bool alive = true;
};

struct State {
    Size screen{640, 480};
    int next_handle = 1;
    std::deque<WindowSlot> windows;  // every window ever created, in creation order
    // Every (window number, control id) ever created, so that a test action
    // on a control that has gone does nothing while one on an id that never
    // existed stops the test.
    std::set<std::pair<int, int>> controls_created;

    std::deque<Event> pending;
    std::deque<Step> script;
    std::optional<HoldStep> hold;  // the hold step being played
    long long idle_polls = 0;
    long long idle_frames = 0;

    WindowHandle focus;
    // Top-level windows, the most recently active last, and the control each
    // had the focus on, which it gets back when it is active again.
    std::vector<WindowHandle> activation_order;
    std::unordered_map<int, WindowHandle> last_focus;
    MouseButtons buttons;
    // Presses of the right button alone per window handle, until taken.
    std::unordered_map<int, int> right_presses;
    Point pointer;  // screen position
    PointerShape pointer_shape = PointerShape::Arrow;
    InterfaceLanguage interface_language = InterfaceLanguage::English;
    std::string dropped_file;

    std::deque<MessageAnswer> message_answers;
    std::deque<std::string> file_answers;
    std::deque<std::optional<ColourValue>> colour_answers;
    std::deque<std::vector<ColourValue>> chooser_colour_walks;
    std::optional<std::array<ColourValue, 16>> custom_colours_defined;
    std::deque<std::string> input_answers;
    std::deque<int> program_start_answers;
    std::deque<bool> help_start_answers;

    std::vector<MessageBoxRecord> message_boxes;
    std::vector<FileChooserRecord> file_choosers;
    std::vector<ColourChooserRecord> colour_choosers;
    std::vector<ColourPreviewRecord> colour_previews;
    bool colour_preview_open = false;
    int choosers_open = 0;
    std::vector<InputBoxRecord> input_boxes;
    std::vector<std::string> program_starts;
    std::vector<HelpRecord> help_calls;
    std::vector<Point> pointer_moves;

    std::int64_t clock = 0;
    std::int64_t frame_interval = 16667;
    int frames = 0;
    std::unique_ptr<RasterSurface> last_frame;

    std::deque<int> alert_answers;
    std::vector<AlertRecord> alerts;

    std::unordered_map<int, SetupPaintHandler> painters;
    std::unordered_map<int, WindowHandle> parents;
    std::vector<std::int64_t> pauses;
    bool program_manager_answers = true;
    ProgramManagerRecord program_manager;
    std::vector<std::string> program_manager_problems;

    HelpSession help_session;
    HelpWindowRecord help_window;
    HelpWindowActions help_actions;
};

State& state();

// Where a handle lives: its top-level window and, for a control, its index.
struct Location {
    WindowState* window = nullptr;
    ControlState* control = nullptr;  // nullptr for the top-level window itself
};
Location locate(WindowHandle handle);  // only live windows
WindowState* live_window(int number);
ControlState* live_control(int number, int control_id);
// The location of a handle a service was called with. A handle this backend
// never gave out stops the test; a destroyed one gives no location, as the
// desktop ignores calls on it.
Location locate_given(const char* call, WindowHandle handle);

void post(EventKind kind, const WindowState& window, int control_id);
// Moves the keyboard focus, with the notifications edits and combos send.
void move_focus(WindowHandle to);
bool takes_focus_notifications(ControlKind kind);
bool takes_typing(ControlKind kind);
// Statics (texts, frames, group boxes): no focus, no mnemonic of their own
// for a click, and the mouse passes through them.
bool can_focus(const ControlState& control);  // visible, enabled, not a static
// Makes a window the active one, as the desktop does when it is shown, brought
// to the top or left as the next one: the focus goes back to the control it
// last had, else to its first tab stop, else to the window itself.
void activate(WindowState& window);

[[noreturn]] void stop_test(const std::string& why);

}  // namespace platform::headless::detail
