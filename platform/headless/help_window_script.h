#pragma once
// The headless help window: what it shows is recorded; running it plays the
// test's script (the user's choices below and run_step) and then closes it.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/help_window.h"

namespace platform::headless {

struct HelpProblemRecord {
    std::string title;
    std::string text;
};

struct HelpWindowRecord {
    bool open = false;  // from open_help_window until run_help_window ends
    HelpWindowTexts texts;
    HelpPageView page;  // the page shown last
    std::string note;
    int runs = 0;  // times run_help_window was called with the window open
    std::vector<HelpProblemRecord> problems;
};
const HelpWindowRecord& help_window();

// What start_help_session answers (default: no arguments, directory "").
void set_help_session(HelpSession session);

// Script steps: the user chooses a row of the topic list, presses Next or Back.
void choose_help_topic(std::size_t topic);
void press_help_next();
void press_help_back();

}  // namespace platform::headless
