#pragma once
// Colour choosing and the Tune dialog.

#include <string>

#include "viewer/colours.h"
#include "viewer/program.h"

namespace viewer {

void choose_colour(Program& program, Rgb& colour);

// `title` is "German|English".
void tune_colours(Program& program, const std::string& title, EyeColours& black_pair, EyeColours& white_pair);

}  // namespace viewer
