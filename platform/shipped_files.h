#pragma once
// Where a program finds the files shipped with it and its settings file,
// whatever folder it is started from. Two layouts are known: the files beside
// the program (the build's distribution folder, a folder that setup filled)
// and an installed one, the programs in PREFIX/bin and the files in
// PREFIX/share/orbelo.

#include <string>
#include <vector>

namespace platform {

inline constexpr const char* settings_file_name = "3d_ini.dat";

// PREFIX/share/orbelo for a program in PREFIX/bin when that folder exists;
// empty otherwise (the files lie beside the program, or nowhere).
std::string installed_share_folder(const std::string& program_directory);

// The folders that may hold the shipped files, in the order they are
// searched: the program's own folder, then the installed share folder.
std::vector<std::string> shipped_file_folders(const std::string& program_directory);

// The path to open the shipped file `name` by. The programs name these files
// relative to the current folder, and look there first: `name` stays as it is
// when it has a folder part or the current folder holds it. Otherwise the
// first shipped file folder that holds it; `name` unchanged when none does.
std::string find_shipped_file(const std::string& name, const std::string& program_directory);

// What decides where the settings file lives.
struct SettingsPlace {
    std::string program_directory;
    std::string current_directory;
    std::string config_home;  // $XDG_CONFIG_HOME or its default (platform/desktop/xdg_directories.h)
};

enum class MakeFolder { No, Yes };

// The settings file "3d_ini.dat" stays in the current folder, as it always
// has, when the program's files lie beside it (not an installed program) and
// the file can be written there: "3d_ini.dat" itself is returned then. An
// installed program, or one started in a folder the user may not write, keeps
// it in config home/orbelo instead; with MakeFolder::Yes that folder is made
// (mode 0700) when missing.
std::string settings_file_path(const SettingsPlace& place, MakeFolder make);

// The place of the running program: its executable's folder, the current
// folder and the configuration base directory.
SettingsPlace this_program_settings_place();

}  // namespace platform
