/*
 * Writes and removes the files that make a program group appear as a folder in the desktop's menu.
 * File names come from file_name_for, while the name shown to the user is the group's own text,
 * escaped for the key file or for XML. The disk is the only record of a group's entries:
 * write_group_menu lists what it finds there at that moment, so it has to run again after an entry
 * is added or removed.
 */
#include "platform/desktop/menu_group.h"

#include <algorithm>
#include <vector>

#include "platform/desktop/key_file.h"
#include "platform/desktop/xdg_directories.h"

namespace platform::desktop {

namespace fs = std::filesystem;

namespace {

// Text inside an XML element; control characters, which XML does not allow, become blanks.
std::string xml_text(std::string_view text)
{
    // Quotes stay as they are: the result stands between tags, not in an attribute.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c; break;
        }
    }
    return escaped;
}

std::vector<fs::path> entries_of(Problems& problems, const MenuFolders& folders, std::string_view group)
{
    std::vector<fs::path> entries;
    // Other files in the group's directory are neither listed in the menu nor deleted with the
    // entries.
    for (const fs::path& path : directory_entries(problems, group_directory(folders, group)))
        if (path.extension() == ".desktop")
            entries.push_back(path);
    return entries;
}

}  // namespace

MenuFolders user_menu_folders()
{
    MenuFolders folders;
    folders.data_home = data_home();
    folders.config_home = config_home();
    folders.applications = folders.data_home / "applications";
    folders.directories = folders.data_home / "desktop-directories";
    folders.menus = folders.config_home / "menus" / "applications-merged";
    return folders;
}

// Works byte by byte, so a two-byte UTF-8 letter becomes "__", and "My Models" and "My_Models"
// share one file name. An empty name gives "_"; otherwise group_directory would name the
// applications folder itself.
std::string file_name_for(std::string_view name)
{
    std::string safe;
    for (const char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_';
        safe += keep ? c : '_';
    }
    return safe.empty() ? std::string("_") : safe;
}

fs::path group_directory(const MenuFolders& folders, std::string_view group)
{
    return folders.applications / file_name_for(group);
}

// The menu specification joins subdirectory and file name with "-": "Tools/Viewer.desktop" has the
// ID "Tools-Viewer.desktop".
std::string desktop_file_id(std::string_view group, const fs::path& entry)
{
    return file_name_for(group) + "-" + entry.filename().string();
}

void write_group_menu(Problems& problems, const MenuFolders& folders, std::string_view group,
                      const std::string& icon)
{
    const std::string id = file_name_for(group);
    std::string directory = "[Desktop Entry]\nType=Directory\nName=" + entry_value(group) + "\n";
    // The icon is already an escaped value, as install_icon returns it; entry_value would double
    // its backslashes.
    if (!icon.empty())
        directory += "Icon=" + icon + "\n";
    write_text_file(problems, folders.directories / (id + ".directory"), directory);
    std::vector<std::string> items;
    for (const fs::path& entry : entries_of(problems, folders, group))
        items.push_back(desktop_file_id(group, entry));
    // Sorted so that the same entries give the same menu file, in whatever order the directory was
    // read.
    std::sort(items.begin(), items.end());
    // The outer menu bears the name of the desktop's root menu, so merging adds the inner one to
    // it as a submenu.
    std::string menu = "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                       "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
                       xml_text(group) + "</Name>\n    <Directory>" + id +
                       ".directory</Directory>\n    <Include>\n";
    for (const std::string& item : items)
        menu += "      <Filename>" + item + "</Filename>\n";
    menu += "    </Include>\n  </Menu>\n</Menu>\n";
    write_text_file(problems, folders.menus / (id + ".menu"), menu);
}

void remove_entries(Problems& problems, const MenuFolders& folders, std::string_view group)
{
    for (const fs::path& entry : entries_of(problems, folders, group))
        remove_path(problems, entry);
}

void delete_group(Problems& problems, const MenuFolders& folders, std::string_view group)
{
    // The entries go first, because their directory can be removed only once it is empty.
    remove_entries(problems, folders, group);
    remove_path(problems, group_directory(folders, group));
    remove_path(problems, folders.directories / (file_name_for(group) + ".directory"));
    remove_path(problems, folders.menus / (file_name_for(group) + ".menu"));
}

}  // namespace platform::desktop
