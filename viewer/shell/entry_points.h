#pragma once
// Procedures of the viewer that the shell calls, gathered by area.

#include <string>

#include "viewer/shell/colours.h"
#include "viewer/shell/program.h"

namespace viewer {

// Settings file "3d_ini.dat".
void load_settings(Program& program);
void save_settings(Program& program);

// Panel display, Info dialog, help and the external editor.
void refresh_panel(Program& program);
void info_command(Program& program);
void open_help(Program& program);
void edit_model_file(Program& program);

// Colour choosing and the Tune dialog; `title` is "German|English".
void choose_colour(Program& program, Rgb& colour);
void tune_colours(Program& program, const std::string& title, EyeColours& black_pair, EyeColours& white_pair);

// The 3DL writer.
void save_model_file(Program& program);

// Saved views.
void apply_saved_view(Program& program);
void save_view_under_keyword(Program& program, int cursor_x, int cursor_y);

// The view window and its navigation; returns on the window's close request
// with the window still open.
void run_view(Program& program);

// The view menu of the last mouse mode.
void view_menu(Program& program, int cursor_x, int cursor_y);

}  // namespace viewer
