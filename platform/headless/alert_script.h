#pragma once
// The headless alert box: answered from a script, every call recorded.

#include <string>
#include <vector>

#include "platform/alert.h"

namespace platform::headless {

// The next alert answers this button number (1-based), in order. Without a
// scripted answer an alert answers its default button. A number the alert
// does not offer stops the test.
void answer_alert(int button);

struct AlertRecord {
    AlertIcon icon = AlertIcon::None;  // as the program passed it
    std::string text;                  // as passed, parts separated by "|"
    int default_button = 0;            // as passed
    std::string buttons;               // as passed
    AlertParts shown;                  // what the box showed
};
const std::vector<AlertRecord>& alerts();

}  // namespace platform::headless
