#pragma once

#include <string>

#include "viewer/shell/program.h"

namespace viewer {

// The 45 lines that save_settings writes, each ended by CR LF.
std::string settings_text(const Program& program);

}  // namespace viewer
