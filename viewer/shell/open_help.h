#pragma once
// The help file, in the help viewer.

#include "viewer/program.h"

namespace viewer {

void open_help(Program& program);

}  // namespace viewer
