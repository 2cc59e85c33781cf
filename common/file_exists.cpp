#include "common/file_exists.h"

#include <sys/stat.h>

namespace common {

bool file_exists(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    // An empty name (a path ending in "/") names a directory, never a file.
    if (name.empty() || name.front() == '.')
        return false;
    struct stat info {};
    // stat follows symbolic links: a link to an ordinary file is that file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace common
