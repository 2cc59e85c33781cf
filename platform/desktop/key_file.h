#pragma once
// The freedesktop key-file format of desktop entries, directory entries and
// mimeapps.list: "[Group]" headers and "Key=value" lines, string values with
// their escapes, and the Exec key's own quoting and field codes. Control
// characters are the C0 ones and DEL.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::desktop {

// A string value to write: one line, "\" and the control characters the
// format knows escaped, other control characters made blanks.
std::string entry_value(std::string_view text);

// One argument of an Exec value to write: inside double quotes with ", `, $
// and \ escaped, then "\" doubled for the string value and "%" doubled for
// the field codes. Control characters become blanks.
std::string exec_argument(std::string_view text);

// A string value's own escapes (\s \n \t \r \\) undone.
std::string unescape_value(std::string_view value);

// An Exec value split into its arguments as the format defines them (double
// quotes, backslash escapes, "%%"), with `file` put in for %f %F %u %U and
// the other field codes dropped. Empty when the value is malformed.
std::vector<std::string> expand_exec(std::string_view exec, const std::string& file);

// The values of `key` in `group` of a key file, split at ";" and trimmed.
std::vector<std::string> list_values(const std::filesystem::path& file, std::string_view group,
                                     std::string_view key);

// The value of `key` in the [Desktop Entry] group as written; empty when absent.
std::string entry_key(const std::filesystem::path& file, std::string_view key);

// Blanks, tabs and a carriage return cut off both ends of a key-file line.
std::string trimmed(std::string_view text);

}  // namespace platform::desktop
