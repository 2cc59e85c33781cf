#pragma once
// The desktop's own choice of program for a file: the freedesktop MIME
// associations (mimeapps.list, the desktop entries' MimeType keys) and the
// Exec line of the chosen desktop entry, read directly: no helper program
// whose failure to find anything could pass for a start.

#include <string>
#include <vector>

namespace platform::desktop {

// The command lines of the applications the desktop associates with these
// MIME types (the most specific first), the user's defaults first; each
// already expanded for `file`. Entries that need a terminal or whose
// program is not installed are left out.
std::vector<std::vector<std::string>> default_applications(const std::vector<std::string>& mime_types,
                                                           const std::string& file);

}  // namespace platform::desktop
