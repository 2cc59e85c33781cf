#pragma once
// Files the user drops on a window from outside (a file manager).

#include <string>

namespace platform {

// The local path of the file of the latest FileDrop event (UTF-8).
std::string dropped_file();

}  // namespace platform
