#pragma once
// Copies of old content that a save in place left behind when it was killed
// or could not put the old content back (see common/kept_copy.h): the user
// is told of each and may put the old content back.

#include <string>
#include <vector>

#include "viewer/program.h"

namespace viewer {

// For every copy in the state folder and beside each of `files`: says which
// file it belongs to and asks whether to put the old content back (Yes) or to
// keep the file as it is and remove the copy (No). True when old content
// was put back.
bool offer_kept_copies(Program& program, const std::vector<std::string>& files);

}  // namespace viewer
