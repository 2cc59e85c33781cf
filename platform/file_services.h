#pragma once
// The file services the installer needs, with the desktop's equivalents: no
// drives, "/" as separator, the user's configuration and library directories
// in place of the Windows and system directories.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Attribute bits as the installer knows them.
inline constexpr unsigned attribute_read_only = 1;  // not writable by the user
inline constexpr unsigned attribute_hidden = 2;     // the name begins with "."
inline constexpr unsigned attribute_directory = 16;

// nullopt when nothing of that name exists.
std::optional<unsigned> file_attributes(const std::string& path);

// Creates one directory level; false when it cannot (missing parent, existing name, no right).
bool create_directory(const std::string& path);

// Last-write date and time packed as the installer compares them: date =
// (year - 1980) << 9 | month << 5 | day, time = hour << 11 | minute << 5 | second / 2.
struct FileStamp {
    std::uint16_t date = 0;
    std::uint16_t time = 0;
};

// For files and directories alike; nullopt when the path is not found.
std::optional<FileStamp> last_write_stamp(const std::string& path);

std::string current_directory();
// The directory the running program's file lies in; empty when unknown.
std::string program_directory();
// The user's home directory, which takes the place of a drive root.
std::string home_directory();
// XDG config home (usually ~/.config) and ~/.local/lib.
std::string windows_directory();
std::string system_directory();

}  // namespace platform
