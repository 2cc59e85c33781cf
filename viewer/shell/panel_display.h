#pragma once

#include "viewer/program.h"

namespace viewer {

// Shows the stored values in the panel's fields, checks and lists.
void refresh_panel(Program& program);

}  // namespace viewer
