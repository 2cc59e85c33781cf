#pragma once
// Blanks cut off the ends of a text. The file formats count only the blank
// (0x20); the help files and desktop commands also the tab.

#include <string_view>

namespace common {

inline constexpr std::string_view blank = " ";
inline constexpr std::string_view blank_or_tab = " \t";

inline std::string_view trim_leading(std::string_view text, std::string_view blanks = blank)
{
    const std::size_t first = text.find_first_not_of(blanks);
    return text.substr(first == std::string_view::npos ? text.size() : first);
}

inline std::string_view trim_trailing(std::string_view text, std::string_view blanks = blank)
{
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

inline std::string_view trim(std::string_view text, std::string_view blanks = blank)
{
    return trim_trailing(trim_leading(text, blanks), blanks);
}

}  // namespace common
