#pragma once

#include <string>

#include "viewer/model.h"

namespace viewer {

// The settings file "3d_ini.dat".
void load_settings(Model& program);
// False when the file was not written (the user has been told).
bool save_settings(Model& program);

// The 45 lines that save_settings writes, each ended by CR LF.
std::string settings_text(const Model& program);

// What save_settings does, without a message: for the end of the session,
// when nobody is there to read one. False when nothing was written.
bool write_settings_file(const Model& program);

// load_settings from a file of any name: the defaults, then the file's
// values. False (defaults only) when the file is missing or unreadable.
bool load_settings_file(Model& program, const std::string& path);

}  // namespace viewer
