#pragma once
// The message boxes a test run showed, as title and text, comparable in one expectation.

#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace headless_test {

struct Shown {
    std::string title;
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Shown& m)
{
    return out << "[" << m.title << "] " << m.text;
}

inline std::vector<Shown> shown_messages()
{
    std::vector<Shown> shown;
    for (const platform::headless::MessageBoxRecord& box : platform::headless::message_boxes())
        shown.push_back({box.title, box.text});
    return shown;
}

}  // namespace headless_test
