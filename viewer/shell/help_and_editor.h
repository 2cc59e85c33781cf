#pragma once
// The help viewer and the external editor.

#include "viewer/program.h"

namespace viewer {

void open_help(Program& program);
void edit_model_file(Program& program);

}  // namespace viewer
