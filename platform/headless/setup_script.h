#pragma once
// The headless installer services: the main window's painting recorded on
// request, parents and pauses recorded, a program manager that answers or not
// as the test says and records what it was sent.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/colour_chooser.h"
#include "platform/geometry.h"
#include "platform/program_manager.h"
#include "platform/window.h"

namespace platform::headless {

struct PaintRecord {
    enum class Kind { Line, TitleText };
    Kind kind = Kind::Line;
    Point from;  // a text's position
    Point to;
    ColourValue colour = 0;
    int width = 0;
    std::string text;
};

// Runs the paint handler of a setup window at its client size and returns
// what it drew; empty for a window without one.
std::vector<PaintRecord> paint_setup_window(WindowHandle window);

// The parent given to a window by set_parent, or no window.
WindowHandle parent_of(WindowHandle window);

// The pauses the program asked for, in microseconds.
const std::vector<std::int64_t>& pauses();

// Whether the next conversations find a program manager (default: yes).
void set_program_manager_answers(bool answers);
// What the program manager reports it could not write, for every execute (default: nothing).
void set_program_manager_problems(std::vector<std::string> problems);
struct ProgramManagerRecord {
    int initiates = 0;
    int answered = 0;
    int terminates = 0;
    std::vector<std::string> executed;                   // command texts, in order
    std::vector<platform::CommandText> executed_pieces;  // the same with their data parts
    bool connected = false;                              // a conversation is open now
};
const ProgramManagerRecord& program_manager();

}  // namespace platform::headless
