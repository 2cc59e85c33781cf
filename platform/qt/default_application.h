#pragma once
// The desktop's own choice of program for a file: the freedesktop MIME
// associations (mimeapps.list, the desktop entries' MimeType keys) and the
// Exec line of the chosen desktop entry.

#include <string>
#include <string_view>
#include <vector>

namespace platform::qt {

// The Exec value of a desktop entry split into its arguments as the format
// defines them (double quotes, backslash escapes, "%%"), with the file put
// in for %f %F %u %U and the other field codes dropped. Empty when the value
// is malformed.
std::vector<std::string> expand_exec(std::string_view exec, const std::string& file);

// The command lines of the applications the desktop associates with these
// MIME types (the most specific first), the user's defaults first; each
// already expanded for `file`. Entries that need a terminal or whose
// program is not installed are left out.
std::vector<std::vector<std::string>> default_applications(const std::vector<std::string>& mime_types,
                                                           const std::string& file);

}  // namespace platform::qt
