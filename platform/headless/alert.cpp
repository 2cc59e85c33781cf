// Alerts answered from the test's script and recorded.

#include "platform/alert.h"
#include "platform/headless/alert_script.h"
#include "platform/headless/state.h"

namespace platform::headless {

void answer_alert(int button) { detail::state().alert_answers.push_back(button); }

// The reference is to the live list: the next alert may move its elements, so don't hold on to a
// record across one.
const std::vector<AlertRecord>& alerts() { return detail::state().alerts; }

}  // namespace platform::headless

namespace platform {

int ask_alert(AlertIcon icon, std::string_view text, int default_button, std::string_view buttons)
{
    headless::detail::State& s = headless::detail::state();
    AlertParts shown = alert_parts(icon, text, default_button, buttons);
    // The default and the button count are read before `shown` is moved into the record, which
    // would leave its buttons unusable here.
    const int chosen_default = shown.default_button;
    const int count = static_cast<int>(shown.buttons.size());
    s.alerts.push_back({icon, std::string(text), default_button, std::string(buttons), std::move(shown)});
    if (s.alert_answers.empty())
        return chosen_default;
    const int answer = s.alert_answers.front();
    s.alert_answers.pop_front();
    // Answers count from 1: with two buttons, 1 and 2 pass while 0 and 3 stop the test, the alert
    // being recorded by then.
    if (answer < 1 || answer > count)
        headless::detail::stop_test("an alert was answered with button " + std::to_string(answer) +
                                    ", which it does not have");
    return answer;
}

}  // namespace platform
