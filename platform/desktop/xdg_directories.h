#pragma once
// The freedesktop base directories, as every part of the desktop integration
// finds them: a variable counts only when it holds an absolute path, else
// its default below the home directory (or its default list) applies.

#include <filesystem>
#include <vector>

namespace platform::desktop {

// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path data_home();
// $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path config_home();
// $XDG_DATA_DIRS, else /usr/local/share and /usr/share.
std::vector<std::filesystem::path> data_directories();
// $XDG_CONFIG_DIRS, else /etc/xdg.
std::vector<std::filesystem::path> config_directories();

}  // namespace platform::desktop
