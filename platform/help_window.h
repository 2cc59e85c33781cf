#pragma once
// The help viewer's window: the list of topics beside the page shown, Back
// and Next under the page for topics of several pages (a slide show), and a
// note line. The program decides what is shown; the window reports what the
// user chose. One help window per program.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the help viewer was started with.
struct HelpSession {
    std::vector<std::string> arguments;  // after the program name, the window system's own options removed
    std::string program_directory;       // where the help files are shipped
};

// Connects to the window system; `argc` and `argv` are main's.
HelpSession start_help_session(int& argc, char** argv);

// A warning box of its own, for a help file that cannot be shown.
void show_help_problem(std::string_view title, std::string_view text);

struct HelpWindowTexts {
    std::string title;
    std::string contents_caption;  // above the topic list
    std::string back_caption;
    std::string next_caption;
    std::vector<std::string> topics;
};

struct HelpWindowActions {
    std::function<void(std::size_t topic)> choose_topic;  // a row of the topic list
    std::function<void()> next_page;                      // Next, or Ctrl+Page Down
    std::function<void()> previous_page;                  // Back, or Ctrl+Page Up
};

struct HelpPageView {
    std::size_t topic = 0;  // the row marked in the topic list
    std::string heading;
    std::string html;
    bool stepper_visible = false;  // Back, the page number and Next
    bool back_enabled = false;
    bool next_enabled = false;
    std::string page_number;
};

void open_help_window(const HelpWindowTexts& texts, HelpWindowActions actions);
void show_help_page(const HelpPageView& page);
// A note under the page; an empty one hides the line.
void set_help_note(std::string_view note);
// Shows the window and answers the user until the window is closed; returns
// the program's exit status.
int run_help_window();

}  // namespace platform
