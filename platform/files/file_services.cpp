/*
 * Answers the installer's questions about files and folders with POSIX calls and environment
 * variables, keeping no state between calls. Attributes and stamps come from stat, which follows
 * symbolic links, so they describe a link's target and a dangling link counts as not found.
 */
#include "platform/file_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace platform {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::optional<unsigned> file_attributes(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    unsigned attributes = 0;
    if (S_ISDIR(info.st_mode))
        attributes |= attribute_directory;
    // access asks for the real user, so the bit also covers a file owned by somebody else or a
    // read-only file system.
    if (::access(path.c_str(), W_OK) != 0)
        attributes |= attribute_read_only;
    const std::string name = std::filesystem::path(path).filename().string();
    if (!name.empty() && name[0] == '.' && name != "." && name != "..")
        attributes |= attribute_hidden;
    return attributes;
}

bool create_directory(const std::string& path) { return !path.empty() && ::mkdir(path.c_str(), 0777) == 0; }

std::optional<FileStamp> last_write_stamp(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    std::tm local{};
    const std::time_t when = info.st_mtime;
    // The path was found, so a time that cannot be converted gives a zero stamp; nullopt stays
    // reserved for a failed lookup.
    if (!::localtime_r(&when, &local))
        return FileStamp{};
    // The packed form holds the years 1980 to 2107; earlier and later dates are kept at its ends.
    int year = local.tm_year + 1900 - 1980;
    // The year has the seven bits above month and day; a larger one would lose its top bits in the
    // cast.
    year = year < 0 ? 0 : (year > 127 ? 127 : year);
    FileStamp stamp;
    // 15 March 2024 packs as 44 << 9 | 3 << 5 | 15 = 22639, so a later day gives a larger number.
    stamp.date = static_cast<std::uint16_t>(year << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
    // 13:45:30 packs as 28079, and so does 13:45:31, since seconds are halved.
    stamp.time = static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
    return stamp;
}

std::string current_directory()
{
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

std::string program_directory()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

std::string home_directory()
{
    const std::string home = environment("HOME");
    return home.empty() ? std::string("/") : home;
}

std::string windows_directory()
{
    const std::string config = environment("XDG_CONFIG_HOME");
    return config.empty() ? home_directory() + "/.config" : config;
}

std::string system_directory() { return home_directory() + "/.local/lib"; }

}  // namespace platform
