#pragma once

#include <string_view>

namespace platform {

inline constexpr int program_start_not_found = 2;
inline constexpr int program_start_started = 33;

// Starts a program from a command line of the program name and one argument
// (the rest of the line), never through a shell. A result below 32 is a failure.
int start_program(std::string_view command_line);

}  // namespace platform
