/*
 * Decides where shipped files are found and where the settings file lives, looking at the disk
 * anew on each call. A share folder next to the program's own folder marks an installed copy: it
 * is searched after the program's folder, and its presence sends the settings below the
 * configuration home. Folders are created just when settings_file_path is asked to.
 */
#include "platform/shipped_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/file_exists.h"
#include "platform/desktop/xdg_directories.h"
#include "platform/file_services.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

bool is_folder(const fs::path& path)
{
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool may_write(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }

// Writing replaces the file from beside it, or rewrites it in place when no
// file can be made there: either right is enough.
bool settings_writable_in(const fs::path& folder)
{
    const fs::path file = folder / settings_file_name;
    return may_write(folder) || (common::file_exists(file.string()) && may_write(file));
}

// Each missing level with mode 0700, as the freedesktop base-directory rules ask of
// the folders they name.
void make_folders(const fs::path& folder)
{
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        // A level that already exists answers EEXIST and is passed over; any other failure ends
        // the walk unreported, as the deeper levels need this one.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return;
    }
}

}  // namespace

std::string installed_share_folder(const std::string& program_directory)
{
    if (program_directory.empty())
        return {};
    // /usr/bin leads to /usr/share/orbelo. The ".." is resolved in the text alone, without
    // following symbolic links.
    const fs::path share = (fs::path(program_directory) / ".." / "share" / "orbelo").lexically_normal();
    return is_folder(share) ? share.string() : std::string();
}

std::vector<std::string> shipped_file_folders(const std::string& program_directory)
{
    std::vector<std::string> folders;
    if (is_folder(program_directory))
        folders.push_back(program_directory);
    if (std::string share = installed_share_folder(program_directory); !share.empty())
        folders.push_back(std::move(share));
    return folders;
}

std::string find_shipped_file(const std::string& name, const std::string& program_directory)
{
    // A name with a folder part is taken as given, and a file in the current directory wins over
    // the shipped one.
    if (name.empty() || fs::path(name).has_parent_path() || common::file_exists(name))
        return name;
    for (const std::string& folder : shipped_file_folders(program_directory)) {
        const std::string path = (fs::path(folder) / name).string();
        if (common::file_exists(path))
            return path;
    }
    // Not found: the caller gets its own name back, so the result alone does not prove that the
    // file exists.
    return name;
}

std::string settings_file_path(const SettingsPlace& place, MakeFolder make)
{
    // The bare name returned here is resolved against the process's current directory, so
    // place.current_directory must name that same folder.
    if (installed_share_folder(place.program_directory).empty() &&
        settings_writable_in(place.current_directory.empty() ? fs::path(".")
                                                             : fs::path(place.current_directory)))
        return settings_file_name;
    const fs::path folder = fs::path(place.config_home) / "orbelo";
    if (make == MakeFolder::Yes)
        make_folders(folder);
    return (folder / settings_file_name).string();
}

SettingsPlace this_program_settings_place()
{
    return {program_directory(), current_directory(), desktop::config_home().string()};
}

}  // namespace platform
