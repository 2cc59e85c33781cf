#pragma once
// The scripted backend used by tests. It keeps every window and control in
// memory, turns scripted user actions into exactly the events a real user
// would cause, answers boxes and choosers from a script and records them.
//
// The script is one queue of steps. When the program asks for an event and
// none is pending, the next step runs: an action produces its events, a frame
// step holds the mouse in one state for a number of presented frames (during
// which no further action runs). A program that waits for an event with the
// script used up is stopped with a message, so a test can never hang.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_chooser.h"
#include "platform/file_chooser.h"
#include "platform/geometry.h"
#include "platform/help_viewer.h"
#include "platform/interface_language.h"
#include "platform/message_box.h"
#include "platform/mouse.h"
#include "platform/surface/raster_surface.h"
#include "platform/window.h"

namespace platform::headless {

// Forgets every window, script step, answer and record, the alerts and the
// installer services included; screen 640 x 480.
void reset();
void set_screen_size(Size size);

// --- User actions, in script order. `window` is the window number. ---
// An action on a window or control the user cannot reach at that moment
// (hidden, disabled, destroyed) does nothing, as it would on the desktop; an
// action no user could take (typing into a button, choosing an item a list
// does not hold, a window number or control id that never existed) stops the
// test with a message, as does a service call on a handle never given out.
void click(int window, int control_id);  // push button, radio, owner-drawn button
// Edits and combos: focus (by a click, so nothing is selected), then one
// change per character. Text selected by the Tab key is replaced by the first
// character typed.
void type_text(int window, int control_id, std::string_view text);
void replace_text(int window, int control_id,
                  std::string_view text);  // focus, select all, type (one change for the deletion)
void choose_item(int window, int control_id, std::string_view item);  // combo: drop down, select, close up
void select_list_item(int window, int control_id, int index);         // list box: one click on an item
void press_tab(bool shift = false);  // selects the whole text of an edit or combo it reaches
void press_mnemonic(char letter);    // Alt + letter on the active dialog
// A letter without Alt: typed into a focused edit or combo; with the focus on
// a button, it acts as Alt + letter does, as dialogs of old let it.
void press_key(char letter);
void close_box(int window);  // the close box of a top-level window
// A file dragged from outside and dropped on a top-level window.
void drop_file(int window, std::string path);
// One mouse message, for the window unless the point lies on one of its
// controls other than a static (the control takes it); none for a hidden or
// disabled window. The pointer moves and the buttons change in every case.
void move_mouse(int window, Point client_position, MouseButtons held = {});
// A press and release of `buttons` so quick that they both come before the
// program looks at the buttons again (a touchpad tap): two mouse messages,
// and the buttons are up again afterwards.
void tap_mouse(int window, Point client_position, MouseButtons buttons);
// The mouse stays in this state for `frames` presented frames, then the
// buttons are released. When the program waits for an event meanwhile (a
// dialog opened by the click), the hold ends there.
void hold_mouse(int window, Point client_position, MouseButtons buttons, int frames);
// Runs arbitrary test code as a step (to look at the program's state mid-way).
void run_step(std::function<void()> step);

// --- Answers to modal questions, each queue in order. ---
// Without a scripted answer a box answers its first button (OK or Yes), a
// chooser or input box cancels, a program start succeeds. An answer the box
// does not offer (Cancel to an OK box) stops the test.
void answer_message_box(MessageAnswer answer);
void answer_file_chooser(std::string path);                     // "" cancels
void answer_colour_chooser(std::optional<ColourValue> colour);  // nullopt cancels
// Before answering, the user of the next colour chooser passes through these
// colours, one change each, which the chooser reports while it is open.
void walk_colour_chooser(std::vector<ColourValue> colours);
// The user of the next colour chooser also defines these custom colours,
// which the chooser writes into the table the program passed.
void define_custom_colours(const std::array<ColourValue, 16>& colours);
void answer_input_box(std::string text);
void answer_program_start(int result);
void answer_help_viewer_start(bool started);  // false: the help viewer is missing

// --- Records. ---
// Every modal record notes which top-level windows (by number) were disabled
// while it was shown, so a test can see that a command kept its panel disabled.
struct MessageBoxRecord {
    WindowHandle owner;
    std::string text;
    std::string title;
    MessageButtons buttons;
    PointerShape pointer;  // the pointer shape while the box was shown
    std::vector<int> disabled_windows;
};
struct FileChooserRecord {
    WindowHandle owner;
    std::string title;
    std::string filter;
    std::string proposed_name;
    std::vector<int> disabled_windows;
    bool for_saving = false;
    std::vector<NamedFileFilter> more_filters = {};
    std::string directory;
    bool confirm_overwrite = false;
};
struct ColourChooserRecord {
    WindowHandle owner;
    ColourValue initial;
    std::array<ColourValue, 16> custom_colours;
    unsigned flags;
    std::vector<int> disabled_windows;
};
// Each picture the colour preview showed, with its text.
struct ColourPreviewRecord {
    RasterSurface picture{0, 0};
    std::string text;
    int choosers_open = 0;  // colour choosers open when it was shown
};
struct InputBoxRecord {
    WindowHandle owner;
    std::string title;
    std::string prompt;
    std::string initial;
    std::vector<int> disabled_windows;
};
struct HelpRecord {
    WindowHandle owner;
    std::string file;
    HelpCommand command;
    unsigned long data;
};

const std::vector<MessageBoxRecord>& message_boxes();
const std::vector<FileChooserRecord>& file_choosers();
const std::vector<ColourChooserRecord>& colour_choosers();
const std::vector<ColourPreviewRecord>& colour_previews();
bool colour_preview_open();
const std::vector<InputBoxRecord>& input_boxes();
const std::vector<std::string>& program_starts();  // command lines
const std::vector<HelpRecord>& help_calls();
const std::vector<Point>& pointer_moves();  // screen positions the program moved the pointer to
PointerShape pointer_shape();
// The language the platform's own texts were last switched to.
InterfaceLanguage interface_language();

// --- Inspection. ---
struct ControlState {
    WindowHandle handle;
    ControlSpec definition;
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool text_selected = false;         // the whole text, so the next key typed replaces it
    std::optional<ColourValue> swatch;  // push buttons
    std::string tooltip;
    std::vector<std::string> items;
    std::vector<bool> selected;
};
struct WindowState {
    WindowHandle handle;
    int number = -1;
    WindowStyle style = WindowStyle::Dialog;
    std::string title;
    Rect outer;
    bool visible = false;
    bool enabled = true;
    std::vector<ControlState> controls;  // in creation (tab) order
};

// The live top-level window with this number, or nullptr.
const WindowState* window(int number);
const ControlState* control(int window, int control_id);
// Every top-level window ever created, in creation order, destroyed ones included
// (their state as it was when destroyed).
std::vector<WindowState> window_history();
WindowHandle focused();

// Frames presented to windows: their number and a copy of the last one.
int frames_presented();
const RasterSurface* last_frame();
// The frame interval of the simulated display (default 1/60 s). The clock
// advances by it for each presented frame and can be moved on by hand.
void set_frame_interval_microseconds(std::int64_t interval);
void advance_clock(std::int64_t microseconds);

}  // namespace platform::headless
