#pragma once
// The file types a program declares and the user's default application for
// them: shared-mime-info packages ("*-mime.xml") shipped beside the program,
// registered in the user's MIME database, and the user's mimeapps.list.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/menu_group.h"

namespace platform::desktop {

// The MIME types of the packages beside the program, registered for this
// user (copied into <data_home>/mime/packages, the database renewed). A
// package named "*-imports-mime.xml" declares formats of other programs that
// the program also opens (meshes, molecules): listed with the rest, but the
// program is never made their default application; the types of every other
// package are the program's own.
struct RegisteredTypes {
    std::vector<std::string> all;
    std::vector<std::string> own;
};
RegisteredTypes register_file_types(Problems& problems, const MenuFolders& folders,
                                    const std::filesystem::path& program_directory);

// The type names a shared-mime-info package declares.
std::vector<std::string> declared_types(const std::string& package_xml);

// Makes the entry `desktop_id` the default application of `types` in the
// user's mimeapps.list where no default is set, so that a file manager opens
// a model in the viewer; a default the user chose stays, and so does every
// other line of the file.
void offer_as_default(Problems& problems, const MenuFolders& folders, const std::vector<std::string>& types,
                      const std::string& desktop_id);

}  // namespace platform::desktop
