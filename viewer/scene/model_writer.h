#pragma once
// The 3DL writer.

#include "viewer/program.h"

namespace viewer {

// Asks for a file name and writes the whole scene there as one object.
void save_model_file(Program& program);

}  // namespace viewer
