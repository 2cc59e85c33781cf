#pragma once
// The program manager's command text read into commands:
//   [Name(a,b,"c,d")][Other]
// commands in brackets, arguments split at commas outside double quotes and
// trimmed of blanks and tabs. Data pieces of the text (platform/program_manager.h)
// are taken as they are, character for character, into the field they stand
// in: they never open or close a command, a quote or an argument, and a
// command whose name holds data is no known command.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_manager.h"

namespace platform::desktop {

// An argument, with which of its bytes came from data.
struct Field {
    std::string text;
    std::vector<bool> data;  // one flag per byte of text

    bool is_data(std::size_t index) const { return index < data.size() && data[index]; }
    // The bytes [begin, end) as a field of their own.
    Field part(std::size_t begin, std::size_t end) const;
};

struct Command {
    std::string name;
    bool name_holds_data = false;
    std::vector<Field> arguments;
};

std::vector<Command> parse_commands(const CommandText& text);

// The name compared regardless of ASCII case; a name holding data matches none.
bool is_command(const Command& command, std::string_view name);

// The argument's text, empty when the command has fewer.
const Field& argument(const Command& command, std::size_t index);

// Blanks and tabs cut off both ends, but never a byte of data.
Field trimmed_field(const Field& field);

}  // namespace platform::desktop
