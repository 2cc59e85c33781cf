// Entry points whose areas are not built yet. They are weak and live in a
// library linked after the viewer's own, so a real definition anywhere in the
// viewer replaces them.

#include <string>

#include "viewer/shell/entry_points.h"

#define ORBELO_PENDING __attribute__((weak))

namespace viewer {

ORBELO_PENDING void info_command(Program&) {}
ORBELO_PENDING void open_help(Program&) {}
ORBELO_PENDING void edit_model_file(Program&) {}
ORBELO_PENDING void choose_colour(Program&, Rgb&) {}
ORBELO_PENDING void tune_colours(Program&, const std::string&, EyeColours&, EyeColours&) {}
ORBELO_PENDING void save_model_file(Program&) {}
ORBELO_PENDING void apply_saved_view(Program&) {}
ORBELO_PENDING void save_view_under_keyword(Program&, int, int) {}
ORBELO_PENDING void view_menu(Program&, int, int) {}

}  // namespace viewer
