#pragma once
// The model file in the text editor.

#include "viewer/program.h"

namespace viewer {

void edit_model_file(Program& program);

}  // namespace viewer
