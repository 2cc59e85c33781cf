// What an alert shows for its arguments, the same in both backends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/alert.h"

namespace platform {
namespace {

using Parts = std::vector<std::string>;

// The fields up to `buttons` are the arguments of alert_parts, the rest is what it must return for
// them.
struct PartsCase {
    const char* name;
    AlertIcon icon;
    const char* text;
    int default_button;
    const char* buttons;
    AlertIcon shown_icon;
    Parts lines;
    Parts captions;
    int shown_default;
};

// Buttons count from 1 and empty parts keep their place, so in "A||C" the default 3 means C. A
// default outside the range falls back to 1: 5 with two buttons, or 0. An empty text still gives
// one empty line, whereas an empty button list gives a single OK. An icon value without a meaning,
// such as the cast 9, is shown as none.
const PartsCase parts_cases[] = {
    {"language_question",
     AlertIcon::Stop,
     "Please select language.|Bitte wählen Sie eine Sprache.",
     1,
     "English|Deutsch",
     AlertIcon::Stop,
     {"Please select language.", "Bitte wählen Sie eine Sprache."},
     {"English", "Deutsch"},
     1},
    {"second_button_default",
     AlertIcon::Question,
     "Go on?",
     2,
     "Yes|No",
     AlertIcon::Question,
     {"Go on?"},
     {"Yes", "No"},
     2},
    {"empty_parts_keep_numbers",
     AlertIcon::Exclamation,
     "a||b",
     3,
     "A||C",
     AlertIcon::Exclamation,
     {"a", "", "b"},
     {"A", "", "C"},
     3},
    {"unknown_icon_shows_none", static_cast<AlertIcon>(9), "x", 1, "OK", AlertIcon::None, {"x"}, {"OK"}, 1},
    {"default_out_of_range_is_first",
     AlertIcon::Information,
     "x",
     5,
     "A|B",
     AlertIcon::Information,
     {"x"},
     {"A", "B"},
     1},
    {"default_zero_is_first",
     AlertIcon::Information,
     "x",
     0,
     "A|B",
     AlertIcon::Information,
     {"x"},
     {"A", "B"},
     1},
    {"no_buttons_give_ok", AlertIcon::None, "", 1, "", AlertIcon::None, {""}, {"OK"}, 1},
};

TEST(AlertParts, SplitsLinesAndButtons)
{
    for (const PartsCase& c : parts_cases) {
        // Names the failing row, since all rows share the same four checks.
        SCOPED_TRACE(c.name);
        const AlertParts parts = alert_parts(c.icon, c.text, c.default_button, c.buttons);
        EXPECT_EQ(parts.icon, c.shown_icon);
        EXPECT_EQ(parts.lines, c.lines);
        EXPECT_EQ(parts.buttons, c.captions);
        EXPECT_EQ(parts.default_button, c.shown_default);
    }
}

}  // namespace
}  // namespace platform
