#pragma once
// An item's icon, shipped as <stem>.svg with <stem>-<size>.png beside it,
// also goes into the user's icon theme (hicolor) under <stem>: file types and
// windows name their icon there. The entry keeps the icon's full path.

#include <filesystem>
#include <string>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/menu_group.h"

namespace platform::desktop {

// Installs the icon in the theme when it exists; returns the Icon value of
// an entry naming it.
std::string install_icon(Problems& problems, const MenuFolders& folders, const std::filesystem::path& icon);

}  // namespace platform::desktop
