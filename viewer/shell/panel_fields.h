#pragma once
// The panel's fields: what the user types becomes a stored, limited value. The
// field itself keeps showing what was typed.

#include "viewer/program.h"

namespace viewer {

bool is_panel_field(int control_id);
void run_field_command(Program& program, int control_id);

}  // namespace viewer
