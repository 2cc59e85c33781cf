#pragma once
// A program group as one folder of the desktop's menu:
//   <applications>/<group>/<item>.desktop          its entries
//   <directories>/<group>.directory                the folder's name and icon
//   <menus>/<group>.menu                           the merged menu listing the entries
// Group and item names are reduced to safe file names, so no name can climb
// out of these directories or hide itself.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/desktop/desktop_files.h"

namespace platform::desktop {

struct MenuFolders {
    std::filesystem::path applications;  // $XDG_DATA_HOME/applications
    std::filesystem::path directories;   // $XDG_DATA_HOME/desktop-directories
    std::filesystem::path menus;         // $XDG_CONFIG_HOME/menus/applications-merged
    std::filesystem::path data_home;     // where file types and icons are registered
    std::filesystem::path config_home;   // where mimeapps.list lies
};

// The user's own folders, from the base directories.
MenuFolders user_menu_folders();

// Letters, digits, "-" and "_" are kept; every other byte becomes "_".
std::string file_name_for(std::string_view name);

std::filesystem::path group_directory(const MenuFolders& folders, std::string_view group);

// The desktop's name of an entry in a group's directory: "<group>-<item>.desktop".
std::string desktop_file_id(std::string_view group, const std::filesystem::path& entry);

// The folder's directory entry and merged menu, listing the entries now in
// the group's directory. `icon` is the Icon value, empty for none.
void write_group_menu(Problems& problems, const MenuFolders& folders, std::string_view group,
                      const std::string& icon);

// Removes every entry of the group; the group's files stay.
void remove_entries(Problems& problems, const MenuFolders& folders, std::string_view group);

// Removes the group: its entries, its directory (when nothing else is left
// in it), its directory entry and its menu.
void delete_group(Problems& problems, const MenuFolders& folders, std::string_view group);

}  // namespace platform::desktop
