#pragma once

#include <string>

namespace common {

// A file exists when it is a regular file whose name does not begin with "."
// (hidden); directories, devices and hidden files count as missing.
bool file_exists(const std::string& path);

}  // namespace common
