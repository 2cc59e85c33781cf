#pragma once
// What the shell asks the user on behalf of the model core, which asks
// nothing itself: the files to load, save and export to, and the keyword of a
// view to save. The core is handed the answers.

#include <string>

#include "import/import_messages.h"
#include "viewer/messages.h"
#include "viewer/program.h"

namespace viewer {

// The model to load (Load); empty when the user cancelled.
std::string choose_model_to_load(Program& program);

// The folder the Load chooser opens in: the current model's folder, or the
// sample models of an installed program (in PREFIX/bin, its files in
// PREFIX/share/orbelo) while no model file has been loaded; else empty, the
// current directory.
std::string load_start_folder(const Program& program, const std::string& program_directory);

// The file to save the model in (xyz-Save); empty when the user cancelled.
std::string choose_model_to_save(Program& program);

// A picture of the view to write (the View menu's exports); empty when the
// user cancelled.
std::string choose_export_path(Program& program, const Text& title, const char* pattern,
                               const char* proposed_name);

// Whether to load a model too large for the tables in its simpler form: the
// message of its numbers and the question, Yes or No.
bool ask_load_simplified(Program& program, const importer::ImportMessage& too_large);

// The keyword to save the view under (the View menu); empty when the user
// gave none.
std::string ask_view_keyword(Program& program);

}  // namespace viewer
