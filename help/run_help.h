#pragma once
// The help viewer `orbelo-help` from its command line to the closed window.

#include <string>

#include "help/help_request.h"

namespace help {

// Shows the help file of the request, at its contents or at a context
// number, until the user closes the window. A file that cannot be shown is
// reported in a box; the result is then 1.
int run_help(const HelpRequest& request, const std::string& program_directory);

}  // namespace help
