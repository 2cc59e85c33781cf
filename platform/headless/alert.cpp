// Alerts answered from the test's script and recorded.

#include <deque>

#include "platform/alert.h"
#include "platform/headless/alert_script.h"
#include "platform/headless/state.h"

namespace platform::headless {
namespace {

struct AlertState {
    std::deque<int> answers;
    std::vector<AlertRecord> records;
};

AlertState& alert_state()
{
    static AlertState s;
    return s;
}

}  // namespace

void answer_alert(int button) { alert_state().answers.push_back(button); }

const std::vector<AlertRecord>& alerts() { return alert_state().records; }

void reset_alerts() { alert_state() = AlertState{}; }

}  // namespace platform::headless

namespace platform {

int ask_alert(AlertIcon icon, std::string_view text, int default_button, std::string_view buttons)
{
    headless::AlertState& s = headless::alert_state();
    AlertParts shown = alert_parts(icon, text, default_button, buttons);
    const int chosen_default = shown.default_button;
    const int count = static_cast<int>(shown.buttons.size());
    s.records.push_back({icon, std::string(text), default_button, std::string(buttons), std::move(shown)});
    if (s.answers.empty())
        return chosen_default;
    const int answer = s.answers.front();
    s.answers.pop_front();
    if (answer < 1 || answer > count)
        headless::detail::stop_test("an alert was answered with button " + std::to_string(answer) +
                                    ", which it does not have");
    return answer;
}

}  // namespace platform
