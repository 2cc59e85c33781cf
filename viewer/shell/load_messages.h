#pragma once
// A badly broken model file reports one message per bad line: thousands of
// boxes, each waiting for OK. The shell shows the first messages of a load
// and counts the rest, which it reports once, in one box, when the load ends.

#include <string>

#include "viewer/program.h"

namespace viewer {

// The messages of one load shown one by one; the rest are counted.
inline constexpr int shown_load_messages = 20;

// load_model_file with the program's messages capped for this one load.
void load_model_with_capped_messages(Program& program, const std::string& file_name);

}  // namespace viewer
