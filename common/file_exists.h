#pragma once

#include <string>

namespace common {

// A file exists when it is a regular file whose name does not begin with "."
// (hidden); directories, devices and hidden files count as missing.
bool file_exists(const std::string& path);

// Why `path` does not exist by that rule or cannot be opened for reading,
// in the system's words ("No such file or directory", "Is a directory",
// "Permission denied"); empty when it can be read.
std::string unreadable_file_reason(const std::string& path);

}  // namespace common
