/*
 * Copies an item's icon files into the user's icon theme and returns the icon's escaped path,
 * which is returned even when there was no file to copy.
 */
#include "platform/desktop/icons.h"

#include "platform/desktop/key_file.h"

namespace platform::desktop {

namespace fs = std::filesystem;

std::string install_icon(Problems& problems, const MenuFolders& folders, const fs::path& icon)
{
    if (is_plain_file(icon)) {
        const fs::path theme = folders.data_home / "icons" / "hicolor";
        const std::string stem = icon.stem().string();
        if (icon.extension() == ".svg")
            copy_regular_file(problems, icon, theme / "scalable" / "apps" / (stem + ".svg"));
        // For "viewer.svg", size 48 takes "viewer-48.png" to "48x48/apps/viewer.png"; sizes
        // without a file are passed over.
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            const std::string pixels = std::to_string(size);
            const fs::path png = icon.parent_path() / (stem + "-" + pixels + ".png");
            if (is_plain_file(png))
                copy_regular_file(problems, png, theme / (pixels + "x" + pixels) / "apps" / (stem + ".png"));
        }
    }
    return entry_value(icon.string());
}

}  // namespace platform::desktop
