// The script of user actions and the message queue it feeds.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/utf8.h"
#include "platform/headless/state.h"
#include "platform/message_queue.h"
#include "platform/session/session_signal.h"

namespace platform::headless::detail {

// Turns scripted user actions into the events that next_event() hands to the program. The
// user-action functions a test calls only append a Step to the script; its action runs later,
// inside next_event(), once the pending queue is empty, and looks up its window and control only
// then. A hold step instead fixes the mouse state until present_frame() has counted its frames
// down or the program waits for an event. A script that makes no sense, or a program that stalls,
// ends in stop_test(), which aborts the process.
[[noreturn]] void stop_test(const std::string& why)
{
    std::fprintf(stderr, "headless backend: %s\n", why.c_str());
    std::fflush(stderr);
    std::abort();
}

namespace {

// Loops that poll without presenting frames or waiting are a fault of the
// program under test; stop long before a test would seem to hang.
constexpr long long max_idle_polls = 50'000'000;

void push(std::function<void()> action) { state().script.push_back(Step{std::move(action), {}}); }

// A null window refuses input; a null control asks about the window alone.
bool accepts_input(const WindowState* window, const ControlState* control)
{
    return window && window->visible && window->enabled &&
           (!control || (control->visible && control->enabled));
}

void click_control(WindowState& window, ControlState& control)
{
    switch (control.definition.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::OwnerDrawnButton:
        move_focus(control.handle);
        post(EventKind::ControlNotification, window, control.definition.id);
        break;
    case ControlKind::Radio: {
        move_focus(control.handle);
        // An automatic radio button checks itself and clears the others of its group.
        auto& all = window.controls;
        std::size_t me = 0;
        while (all[me].handle != control.handle)
            ++me;
        std::size_t first = me;
        while (first > 0 && !all[first].definition.group_start &&
               all[first - 1].definition.kind == ControlKind::Radio)
            --first;
        for (std::size_t i = first; i < all.size() && all[i].definition.kind == ControlKind::Radio; ++i) {
            if (i != first && all[i].definition.group_start)
                break;
            all[i].checked = i == me;
        }
        post(EventKind::ControlNotification, window, control.definition.id);
        break;
    }
    case ControlKind::Edit:
    case ControlKind::InfoEdit:
    case ControlKind::Combo:
    case ControlKind::ListBox:
        move_focus(control.handle);
        control.text_selected = false;  // the click places the caret
        break;
    default: break;
    }
}

// One change notification per character typed, as an edit control sends; the
// first one also replaces a selected text.
void type_into(WindowState& window, ControlState& control, std::string_view text)
{
    if (control.text_selected && !text.empty())
        control.text.clear();
    control.text_selected = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = common::decode_utf8(text, i).length;
        control.text.append(text.substr(i, n));
        i += n;
        post(EventKind::ControlNotification, window, control.definition.id);
    }
}

// The newest window ever created with this number, live or destroyed.
const WindowState* newest_window(int number)
{
    const auto& all = state().windows;
    for (auto slot = all.rbegin(); slot != all.rend(); ++slot)
        if (slot->window.number == number)
            return &slot->window;
    return nullptr;
}

// A test action may name a window or control that has gone (the user acts
// too late, and nothing happens), but not one that never existed: that is a
// fault of the test, which would otherwise pass without testing anything.
void expect_window(const char* action, int window)
{
    if (!newest_window(window))
        stop_test(std::string(action) + ": no window " + std::to_string(window));
}

void expect_control(const char* action, int window, int control_id)
{
    expect_window(action, window);
    if (!state().controls_created.contains({window, control_id}))
        stop_test(std::string(action) + ": no control " + std::to_string(control_id) + " in window '" +
                  newest_window(window)->title + "'");
}

// Runs `act` on the control when the user could reach it at this moment.
template <typename Act>
void on_control(const char* action, int window, int control_id, Act act)
{
    expect_control(action, window, control_id);
    WindowState* w = live_window(window);
    ControlState* c = live_control(window, control_id);
    if (c && accepts_input(w, c))
        act(*w, *c);
}

void expect_typing(const char* action, const ControlState& control)
{
    if (!takes_typing(control.definition.kind))
        stop_test(std::string(action) + ": control " + std::to_string(control.definition.id) +
                  " takes no typing");
}

// The letter after the first single "&" of a caption ("&&" is a plain "&"), or 0.
char mnemonic_of(const std::string& caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1];
        // Steps over the second "&" as well, else "A && B" would yield the blank after it; "R&&D
        // &Log" gives 'L'.
        ++i;
    }
    return 0;
}

bool is_button(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton ||
           kind == ControlKind::Radio || kind == ControlKind::OwnerDrawnButton;
}

// Only captions have mnemonics; what the user typed into a field has none.
bool has_mnemonics(ControlKind kind) { return is_static_control(kind) || is_button(kind); }

// Where the focus lands by the keyboard (Tab, a label's mnemonic), the whole
// text of an edit or combo is selected.
void focus_by_keyboard(ControlState& control)
{
    move_focus(control.handle);
    control.text_selected = takes_typing(control.definition.kind);
}

bool lies_in(Point p, const Rect& r)
{
    // The left and top edges belong to the rectangle, the right and bottom ones do not: x = 10
    // with width 20 covers 10 to 29, so adjoining controls share no point.
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

// The control under a point of the client area that takes the mouse itself.
const ControlState* control_taking_mouse(const WindowState& window, Point client_position)
{
    for (const ControlState& c : window.controls) {
        if (!c.visible || is_static_control(c.definition.kind))
            continue;
        Rect r = c.definition.rect;
        // With a height of 100 given to make room for the list, a point 40 below the top of the
        // combo is not the combo's.
        if (c.definition.kind == ControlKind::Combo)
            r.height = std::min(r.height, closed_combo_height);
        if (lies_in(client_position, r))
            return &c;
    }
    return nullptr;
}

// The right button going down alone over a window is a press the window
// system would report.
void count_right_press(State& s, WindowHandle window, MouseButtons before, MouseButtons after)
{
    if (after.right && !after.left && !after.middle && !before.right)
        ++s.right_presses[window.value];
}

}  // namespace

}  // namespace platform::headless::detail

namespace platform {

using namespace headless::detail;
using headless::ControlState;
using headless::WindowState;

Event next_event(Wait wait)
{
    State& s = state();
    for (;;) {
        if (session::take_signal())
            session::save_and_exit();
        if (!s.pending.empty()) {
            const Event e = s.pending.front();
            s.pending.pop_front();
            s.idle_polls = 0;
            return e;
        }
        if (s.hold) {
            if (wait == Wait::No) {
                if (++s.idle_polls > max_idle_polls)
                    stop_test("the program polls without presenting frames while the mouse is held");
                return {};
            }
            // A dialog opened while the mouse was held: the hold ends here.
            s.hold.reset();
            s.buttons = {};
        }
        if (!s.script.empty()) {
            Step step = std::move(s.script.front());
            s.script.pop_front();
            s.idle_polls = 0;
            s.idle_frames = 0;
            if (step.action) {
                step.action();
            } else if (step.hold.frames > 0) {
                s.hold = step.hold;
                const MouseButtons before = s.buttons;
                s.buttons = step.hold.buttons;
                expect_window("hold_mouse", step.hold.window);
                if (WindowState* w = live_window(step.hold.window)) {
                    count_right_press(s, w->handle, before, s.buttons);
                    const FrameInsets f = frame_insets(w->style);
                    s.pointer = {w->outer.x + f.left + step.hold.position.x,
                                 w->outer.y + f.top + step.hold.position.y};
                    // A loop asleep until the next event wakes at the change
                    // of buttons and pointer, as the window system tells it.
                    if (wait == Wait::UntilEvent && accepts_input(w, nullptr)) {
                        Event e;
                        e.kind = EventKind::MouseEvent;
                        e.dialog = w->number;
                        e.window = w->handle;
                        e.button_held =
                            step.hold.buttons.left || step.hold.buttons.right || step.hold.buttons.middle;
                        return e;
                    }
                }
            }
            continue;
        }
        if (wait == Wait::UntilEvent)
            stop_test("the program waits for input, but the test script has ended");
        if (++s.idle_polls > max_idle_polls)
            stop_test("the program polls without end after the test script has ended");
        return {};
    }
}

}  // namespace platform

namespace platform::headless {

using namespace detail;

void reset() { state() = State{}; }

void set_screen_size(Size size) { state().screen = size; }

void click(int window, int control_id)
{
    push([=] { on_control("click", window, control_id, click_control); });
}

void type_text(int window, int control_id, std::string_view text)
{
    push([=, text = std::string(text)] {
        on_control("type_text", window, control_id, [&](WindowState& w, ControlState& c) {
            expect_typing("type_text", c);
            if (state().focus != c.handle)
                click_control(w, c);
            type_into(w, c, text);
        });
    });
}

void replace_text(int window, int control_id, std::string_view text)
{
    push([=, text = std::string(text)] {
        on_control("replace_text", window, control_id, [&](WindowState& w, ControlState& c) {
            expect_typing("replace_text", c);
            click_control(w, c);
            if (!c.text.empty()) {
                c.text.clear();
                post(EventKind::ControlNotification, w, control_id);
            }
            type_into(w, c, text);
        });
    });
}

void choose_item(int window, int control_id, std::string_view item)
{
    push([=, item = std::string(item)] {
        on_control("choose_item", window, control_id, [&](WindowState& w, ControlState& c) {
            if (c.definition.kind != ControlKind::Combo)
                stop_test("choose_item: control " + std::to_string(control_id) + " is no combo box");
            const auto at = std::find(c.items.begin(), c.items.end(), item);
            if (at == c.items.end())
                stop_test("choose_item: combo box " + std::to_string(control_id) + " holds no item \"" +
                          item + "\"");
            const auto index = static_cast<std::size_t>(at - c.items.begin());
            move_focus(c.handle);
            post(EventKind::ControlNotification, w, control_id);  // the list drops down
            for (std::size_t j = 0; j < c.selected.size(); ++j)
                c.selected[j] = j == index;
            c.text = item;
            post(EventKind::MenuOrSelection, w, control_id);      // selection change
            post(EventKind::ControlNotification, w, control_id);  // the list closes
        });
    });
}

void select_list_item(int window, int control_id, int index)
{
    push([=] {
        on_control("select_list_item", window, control_id, [&](WindowState& w, ControlState& c) {
            if (c.definition.kind != ControlKind::ListBox)
                stop_test("select_list_item: control " + std::to_string(control_id) + " is no list box");
            if (index < 0 || index >= static_cast<int>(c.items.size()))
                stop_test("select_list_item: list box " + std::to_string(control_id) + " has no item " +
                          std::to_string(index));
            move_focus(c.handle);
            for (std::size_t j = 0; j < c.selected.size(); ++j)
                c.selected[j] = static_cast<int>(j) == index;
            post(EventKind::MenuOrSelection, w, control_id);
        });
    });
}

void press_tab(bool shift)
{
    push([=] {
        const Location at = locate(state().focus);
        if (!at.window || !accepts_input(at.window, nullptr))
            return;
        auto& all = at.window->controls;
        const int n = static_cast<int>(all.size());
        int me = 0;
        while (me < n && (!at.control || all[static_cast<std::size_t>(me)].handle != at.control->handle))
            ++me;
        for (int step = 1; step <= n; ++step) {
            // Adding n before the second % keeps the index from going negative: with n = 4, me = 0
            // and shift, step 1 gives -1, then 3. Step n returns to the focused control itself, so
            // a sole tab stop has its text selected again. Without controls the loop does not run,
            // which keeps n = 0 away from %.
            const int i = ((shift ? me - step : me + step) % n + n) % n;
            ControlState& c = all[static_cast<std::size_t>(i)];
            if (c.definition.tab_stop && can_focus(c)) {
                focus_by_keyboard(c);
                return;
            }
        }
    });
}

namespace {

// What Alt + letter does on a window: the first control whose caption marks
// the letter acts, a label by giving the focus to the control after it.
void apply_mnemonic(WindowState& w, char letter)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        ControlState& c = w.controls[i];
        const char mnemonic = has_mnemonics(c.definition.kind) ? mnemonic_of(c.text) : 0;
        if (mnemonic == 0 || lower(mnemonic) != lower(letter) || !c.visible || !c.enabled)
            continue;
        if (is_static_control(c.definition.kind)) {
            // A label's mnemonic moves on to the next control that takes the focus.
            for (std::size_t j = i + 1; j < w.controls.size(); ++j)
                if (w.controls[j].definition.tab_stop && can_focus(w.controls[j])) {
                    focus_by_keyboard(w.controls[j]);
                    return;
                }
            return;
        }
        click_control(w, c);
        return;
    }
}

}  // namespace

void press_mnemonic(char letter)
{
    push([=] {
        const Location at = locate(state().focus);
        WindowState* w = at.window;
        if (!w || !accepts_input(w, nullptr))
            return;
        apply_mnemonic(*w, letter);
    });
}

void press_key(char letter)
{
    push([=] {
        const Location at = locate(state().focus);
        if (!at.window || !at.control || !accepts_input(at.window, nullptr))
            return;
        const ControlKind kind = at.control->definition.kind;
        if (takes_typing(kind))
            type_into(*at.window, *at.control, std::string(1, letter));
        else if (is_button(kind))
            apply_mnemonic(*at.window, letter);
    });
}

void close_box(int window)
{
    push([=] {
        expect_window("close_box", window);
        WindowState* w = live_window(window);
        if (accepts_input(w, nullptr))
            post(EventKind::CloseRequest, *w, 0);
    });
}

void drop_file(int window, std::string path)
{
    push([=] {
        expect_window("drop_file", window);
        WindowState* w = live_window(window);
        if (!accepts_input(w, nullptr))
            return;
        state().dropped_file = path;
        post(EventKind::FileDrop, *w, 0);
    });
}

namespace {

// The pointer goes to a client position of `window` and the buttons change
// from their present state through `buttons` to `after`; the window gets one
// mouse message per state, unless a control under the pointer takes them.
void mouse_step(const char* action, int window, Point client_position, MouseButtons buttons,
                MouseButtons after)
{
    push([=] {
        expect_window(action, window);
        WindowState* w = live_window(window);
        if (!w)
            return;
        State& s = state();
        const FrameInsets f = frame_insets(w->style);
        s.pointer = {w->outer.x + f.left + client_position.x, w->outer.y + f.top + client_position.y};
        count_right_press(s, w->handle, s.buttons, buttons);
        s.buttons = after;
        if (!accepts_input(w, nullptr) || control_taking_mouse(*w, client_position))
            return;
        const auto post_mouse_event = [&](MouseButtons held) {
            Event e;
            e.kind = EventKind::MouseEvent;
            e.dialog = w->number;
            e.window = w->handle;
            e.button_held = held.left || held.right || held.middle;
            s.pending.push_back(e);
        };
        post_mouse_event(buttons);
        if (!(after == buttons))
            post_mouse_event(after);
    });
}

}  // namespace

void move_mouse(int window, Point client_position, MouseButtons held)
{
    mouse_step("move_mouse", window, client_position, held, held);
}

void tap_mouse(int window, Point client_position, MouseButtons buttons)
{
    mouse_step("tap_mouse", window, client_position, buttons, {});
}

void hold_mouse(int window, Point client_position, MouseButtons buttons, int frames)
{
    Step step;
    // No action is set, which is how next_event() knows a hold step; one with zero or fewer frames
    // is discarded there without touching the mouse.
    step.hold = HoldStep{window, client_position, buttons, frames};
    state().script.push_back(std::move(step));
}

void run_step(std::function<void()> step) { push(std::move(step)); }

const WindowState* window(int number) { return live_window(number); }

const ControlState* control(int window, int control_id) { return live_control(window, control_id); }

std::vector<WindowState> window_history()
{
    std::vector<WindowState> all;
    for (const WindowSlot& slot : state().windows)
        all.push_back(slot.window);
    return all;
}

WindowHandle focused() { return state().focus; }

}  // namespace platform::headless
