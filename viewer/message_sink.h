#pragma once
// Where the scene, render and export code report to the user. Every message
// comes in both languages; the program that owns the Program record decides
// how to show them (the viewer's shell shows a message box in the interface
// language).

#include <functional>
#include <string_view>

namespace viewer {

struct Program;

struct Message {
    std::string_view english_text;
    std::string_view english_title;
    std::string_view german_text;
    std::string_view german_title;
};

using MessageSink = std::function<void(Program& program, const Message& message)>;

}  // namespace viewer
