// The help viewer's window on the headless backend.

#include "platform/headless/help_window_script.h"
#include "platform/headless/state.h"

#include <functional>
#include <string>

namespace platform::headless {

using detail::state;

const HelpWindowRecord& help_window() { return state().help_window; }

void set_help_session(HelpSession session) { state().help_session = std::move(session); }

namespace {

// A step of the script, taken while the help window runs. A choice in a
// window that is not open is a fault of the test.
void push_help_step(const char* action, std::function<void(HelpWindowRecord&, HelpWindowActions&)> act)
{
    run_step([action, act = std::move(act)] {
        if (!state().help_window.open)
            detail::stop_test(std::string(action) + ": no help window is open");
        act(state().help_window, state().help_actions);
    });
}

}  // namespace

void choose_help_topic(std::size_t topic)
{
    push_help_step("choose_help_topic", [topic](HelpWindowRecord& w, HelpWindowActions& actions) {
        if (topic >= w.texts.topics.size())
            detail::stop_test("choose_help_topic: the list has no row " + std::to_string(topic));
        actions.choose_topic(topic);
    });
}

// Hidden or disabled, the buttons do nothing.
void press_help_next()
{
    push_help_step("press_help_next", [](HelpWindowRecord& w, HelpWindowActions& actions) {
        if (w.page.stepper_visible && w.page.next_enabled)
            actions.next_page();
    });
}

void press_help_back()
{
    push_help_step("press_help_back", [](HelpWindowRecord& w, HelpWindowActions& actions) {
        if (w.page.stepper_visible && w.page.back_enabled)
            actions.previous_page();
    });
}

}  // namespace platform::headless

namespace platform {

using headless::detail::state;

HelpSession start_help_session(int&, char**) { return state().help_session; }

void show_help_problem(std::string_view title, std::string_view text)
{
    state().help_window.problems.push_back({std::string(title), std::string(text)});
}

void open_help_window(const HelpWindowTexts& texts, HelpWindowActions actions)
{
    headless::HelpWindowRecord& w = state().help_window;
    w.open = true;
    w.texts = texts;
    w.page = {};
    w.note.clear();
    state().help_actions = std::move(actions);
}

void show_help_page(const HelpPageView& page) { state().help_window.page = page; }

void set_help_note(std::string_view note) { state().help_window.note = std::string(note); }

int run_help_window()
{
    headless::detail::State& s = state();
    if (!s.help_window.open)
        return 1;
    ++s.help_window.runs;
    // The user's steps, then the close box.
    while (!s.script.empty()) {
        headless::detail::Step step = std::move(s.script.front());
        s.script.pop_front();
        if (step.action)
            step.action();
    }
    s.help_window.open = false;
    s.help_actions = {};
    return 0;
}

}  // namespace platform
