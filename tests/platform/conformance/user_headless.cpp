// The user of the conformance suite on the headless backend. Each action is
// played at once, and the events it caused wait for the next drain.

#include <deque>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/message_queue.h"
#include "tests/platform/conformance/user.h"

namespace platform::conformance {
namespace {

namespace hl = headless;

std::deque<Event>& caused()
{
    static std::deque<Event> events;
    return events;
}

// Runs the queued action and keeps what it caused: without a wait the
// backend plays the script until an event is pending or the script has ended.
void play(const std::function<void()>& queue_action)
{
    queue_action();
    for (;;) {
        const Event e = next_event(Wait::No);
        if (e.kind == EventKind::None)
            break;
        caused().push_back(e);
    }
}

struct Place {
    int window = -1;
    int control_id = 0;
};

Place place_of(WindowHandle handle)
{
    for (const hl::WindowState& w : hl::window_history()) {
        if (w.handle == handle)
            return {w.number, 0};
        for (const hl::ControlState& c : w.controls)
            if (c.handle == handle)
                return {w.number, c.definition.id};
    }
    ADD_FAILURE() << "no window or control has handle " << handle.value;
    return {};
}

}  // namespace

void start_backend()
{
    hl::reset();
    caused().clear();
}

void show_dialog(WindowHandle dialog) { show_window(dialog, true); }

std::vector<Seen> drain(int dialog)
{
    play([] {});
    std::vector<Seen> seen;
    for (const Event& e : caused()) {
        EXPECT_EQ(e.dialog, dialog);
        seen.push_back({e.kind, e.control_id});
    }
    caused().clear();
    return seen;
}

void click(WindowHandle control)
{
    const Place p = place_of(control);
    play([&] { hl::click(p.window, p.control_id); });
}

void type_text(WindowHandle control, const char* text)
{
    const Place p = place_of(control);
    play([&] { hl::type_text(p.window, p.control_id, text); });
}

void press_tab(bool shift)
{
    play([&] { hl::press_tab(shift); });
}

void press_mnemonic(WindowHandle, char letter)
{
    play([&] { hl::press_mnemonic(letter); });
}

void press_key(WindowHandle, char letter)
{
    play([&] { hl::press_key(letter); });
}

void choose_item(WindowHandle combo, int index)
{
    const Place p = place_of(combo);
    const std::string item = item_text(combo, index);
    play([&] { hl::choose_item(p.window, p.control_id, item); });
}

void close_box(WindowHandle window)
{
    const Place p = place_of(window);
    play([&] { hl::close_box(p.window); });
}

}  // namespace platform::conformance
