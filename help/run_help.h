#pragma once
// The help viewer `orbelo-help` from its command line to the closed window.

#include <string>
#include <vector>

namespace help {

// Shows the help file the arguments (after the program name) ask for, at its
// contents or at a context number, until the user closes the window. A bad
// command line or a file that cannot be shown is reported in a box; the
// result is then 1.
int run_help(const std::vector<std::string>& arguments, const std::string& program_directory);

}  // namespace help
