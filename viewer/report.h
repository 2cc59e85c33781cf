#pragma once

#include <string_view>

#include "viewer/program.h"

namespace viewer {

// Hands one message to the program's sink; without a sink it is dropped.
inline void report(Program& program, std::string_view english_text, std::string_view english_title,
                   std::string_view german_text, std::string_view german_title)
{
    if (program.message_sink)
        program.message_sink(program, Message{english_text, english_title, german_text, german_title});
}

}  // namespace viewer
