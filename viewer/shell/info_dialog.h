#pragma once
// The steps of the Info dialog that its loop (info_command) runs.

#include "viewer/program.h"

namespace viewer {

// The Info dialog and its loop.
void info_command(Program& program);

// Fills an Info dialog built by build_dialog with the info text of the
// interface language and the language radio, and shows it.
void fill_info_dialog(Program& program);

// Hands the info text file to the text editor for printing, after asking.
void print_info_text(Program& program);

// Makes the checked language radio the interface language: saves the
// settings, reloads them and the model, and rebuilds the panel (left
// disabled) and the Info dialog.
void switch_language(Program& program);

}  // namespace viewer
