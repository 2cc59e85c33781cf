#pragma once

#include <string>

#include "viewer/shell/program.h"

namespace viewer {

// Replaces the scene with the model file's content; an empty name asks the
// user for a file first. Every outcome shows in the scene, current_file_name,
// search_keyword, saved_views and the messages shown.
void load_model_file(Program& program, const std::string& file_name);

}  // namespace viewer
