// The script of user actions and the message queue it feeds.

#include <cstdio>
#include <cstdlib>

#include "platform/headless/state.h"
#include "platform/message_queue.h"

namespace platform::headless::detail {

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
constexpr long long max_idle_frames = 200'000;

void push(std::function<void()> action) { state().script.push_back(Step{std::move(action), {}}); }

bool accepts_input(const WindowState* window, const ControlState* control)
{
    return window && window->visible && window->enabled &&
           (!control || (control->visible && control->enabled));
}

void click_control(WindowState& window, ControlState& control)
{
    switch (control.spec.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::OwnerDrawnButton:
        move_focus(control.handle);
        post(EventKind::ControlNotification, window, control.spec.id);
        break;
    case ControlKind::Radio: {
        move_focus(control.handle);
        // An automatic radio button checks itself and clears the others of its group.
        auto& all = window.controls;
        std::size_t me = 0;
        while (all[me].handle != control.handle)
            ++me;
        std::size_t first = me;
        while (first > 0 && !all[first].spec.group_start && all[first - 1].spec.kind == ControlKind::Radio)
            --first;
        for (std::size_t i = first; i < all.size() && all[i].spec.kind == ControlKind::Radio; ++i) {
            if (i != first && all[i].spec.group_start)
                break;
            all[i].checked = i == me;
        }
        post(EventKind::ControlNotification, window, control.spec.id);
        break;
    }
    case ControlKind::Edit:
    case ControlKind::InfoEdit:
    case ControlKind::Combo:
    case ControlKind::ListBox:
        move_focus(control.handle);
        break;
    default:
        break;
    }
}

// One change notification per character typed, as an edit control sends.
void type_into(WindowState& window, ControlState& control, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        control.text.append(text.substr(i, n));
        i += n;
        post(EventKind::ControlNotification, window, control.spec.id);
    }
}

// Runs `act` on the control when the user could reach it at this moment.
template <typename Act>
void on_control(int window, int control_id, Act act)
{
    WindowState* w = live_window(window);
    ControlState* c = live_control(window, control_id);
    if (accepts_input(w, c))
        act(*w, *c);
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
        if (!s.pending.empty()) {
            const Event e = s.pending.front();
            s.pending.pop_front();
            s.idle_polls = 0;
            return e;
        }
        if (s.hold) {
            if (wait == Wait::No)
                return {};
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
                s.buttons = step.hold.buttons;
                if (WindowState* w = live_window(step.hold.window)) {
                    const FrameInsets f = frame_insets(w->style);
                    s.pointer = {w->outer.x + f.left + step.hold.position.x,
                                 w->outer.y + f.top + step.hold.position.y};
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

void reset()
{
    state() = State{};
}

void set_screen_size(Size size) { state().screen = size; }

void click(int window, int control_id)
{
    push([=] { on_control(window, control_id, click_control); });
}

void type_text(int window, int control_id, std::string_view text)
{
    push([=, text = std::string(text)] {
        on_control(window, control_id, [&](WindowState& w, ControlState& c) {
            move_focus(c.handle);
            type_into(w, c, text);
        });
    });
}

void replace_text(int window, int control_id, std::string_view text)
{
    push([=, text = std::string(text)] {
        on_control(window, control_id, [&](WindowState& w, ControlState& c) {
            move_focus(c.handle);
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
        on_control(window, control_id, [&](WindowState& w, ControlState& c) {
            if (c.spec.kind != ControlKind::Combo)
                return;
            move_focus(c.handle);
            post(EventKind::ControlNotification, w, control_id);  // the list drops down
            for (std::size_t i = 0; i < c.items.size(); ++i) {
                if (c.items[i] == item) {
                    for (std::size_t j = 0; j < c.selected.size(); ++j)
                        c.selected[j] = j == i;
                    c.text = item;
                    post(EventKind::MenuOrSelection, w, control_id);  // selection change
                    break;
                }
            }
            post(EventKind::ControlNotification, w, control_id);  // the list closes
        });
    });
}

void select_list_item(int window, int control_id, int index)
{
    push([=] {
        on_control(window, control_id, [&](WindowState& w, ControlState& c) {
            if (index < 0 || index >= static_cast<int>(c.items.size()))
                return;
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
            const int i = ((shift ? me - step : me + step) % n + n) % n;
            const ControlState& c = all[static_cast<std::size_t>(i)];
            if (c.spec.tab_stop && c.visible && c.enabled) {
                move_focus(c.handle);
                return;
            }
        }
    });
}

void press_mnemonic(char letter)
{
    push([=] {
        const Location at = locate(state().focus);
        WindowState* w = at.window;
        if (!w || !accepts_input(w, nullptr))
            return;
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        for (std::size_t i = 0; i < w->controls.size(); ++i) {
            ControlState& c = w->controls[i];
            const std::size_t amp = c.text.find('&');
            if (amp == std::string::npos || amp + 1 >= c.text.size() ||
                lower(c.text[amp + 1]) != lower(letter) || !c.visible || !c.enabled)
                continue;
            if (c.spec.kind == ControlKind::Text || c.spec.kind == ControlKind::GroupBox) {
                // A label's mnemonic moves on to the next control that takes the focus.
                for (std::size_t j = i + 1; j < w->controls.size(); ++j)
                    if (w->controls[j].spec.tab_stop && w->controls[j].visible && w->controls[j].enabled) {
                        move_focus(w->controls[j].handle);
                        return;
                    }
                return;
            }
            click_control(*w, c);
            return;
        }
    });
}

void close_box(int window)
{
    push([=] {
        WindowState* w = live_window(window);
        if (accepts_input(w, nullptr))
            post(EventKind::CloseRequest, *w, 0);
    });
}

void move_mouse(int window, Point client_position, MouseButtons held)
{
    push([=] {
        WindowState* w = live_window(window);
        if (!w)
            return;
        const FrameInsets f = frame_insets(w->style);
        state().pointer = {w->outer.x + f.left + client_position.x, w->outer.y + f.top + client_position.y};
        state().buttons = held;
        Event e;
        e.kind = EventKind::MouseEvent;
        e.dialog = w->number;
        e.window = w->handle;
        e.button_held = held.left || held.right || held.middle;
        state().pending.push_back(e);
    });
}

void hold_mouse(int window, Point client_position, MouseButtons buttons, int frames)
{
    Step step;
    step.hold = HoldStep{window, client_position, buttons, frames};
    state().script.push_back(std::move(step));
}

void run_step(std::function<void()> step) { push(std::move(step)); }

const WindowState* window(int number) { return live_window(number); }

const ControlState* control(int window, int control_id) { return live_control(window, control_id); }

std::vector<WindowState> window_history() { return state().windows; }

WindowHandle focused() { return state().focus; }

}  // namespace platform::headless
