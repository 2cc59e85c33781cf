#pragma once
// Every load of the viewer: a 3DL file, a mesh or a molecule, with the
// messages of one load capped, and the question a model too large for the
// tables raises asked in a box.

#include <string>

#include "viewer/program.h"

namespace viewer {

// Where the name comes from: the chooser or the settings, or from outside
// (the command line, a drop), where a missing file is reported.
enum class ModelName { inside, from_outside };

void load_model(Program& program, const std::string& file_name, ModelName origin = ModelName::inside);

}  // namespace viewer
