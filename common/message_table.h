#pragma once
// Each program keeps the texts it shows the user in one table, English and
// German side by side, a row per named message. A text may hold places "{1}"
// to "{9}" for the values given with it.

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace common {

template <typename Name>
struct MessageRow {
    Name name;
    const char* english;
    const char* german;
};

// The row of `name`; the table's rows stand in the order of the names.
template <typename Name, std::size_t count>
const MessageRow<Name>& message_row(const MessageRow<Name> (&table)[count], Name name)
{
    const auto index = static_cast<std::size_t>(name);
    assert(index < count && table[index].name == name && "the rows stand in the order of the names");
    return table[index];
}

// The values put into the places in one pass: a value that itself holds
// "{1}" (a folder named so) is not filled in again. A place without a value
// stays as it is.
inline std::string fill_places(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            text[i + 2] == '}' && static_cast<std::size_t>(text[i + 1] - '1') < values.size()) {
            filled += values.begin()[text[i + 1] - '1'];
            i += 2;
            continue;
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace common
