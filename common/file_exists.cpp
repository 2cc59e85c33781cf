#include "common/file_exists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/replace_file.h"

namespace common {

namespace {

std::string_view file_name(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

}  // namespace

bool file_exists(const std::string& path)
{
    const std::string_view name = file_name(path);
    // An empty name (a path ending in "/") names a directory, never a file.
    if (name.empty() || name.front() == '.')
        return false;
    struct stat info {};
    // stat follows symbolic links: a link to an ordinary file is that file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string unreadable_file_reason(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return error_reason(errno);
    if (S_ISDIR(info.st_mode))
        return error_reason(EISDIR);
    if (!S_ISREG(info.st_mode))
        return error_reason(not_a_regular_file);
    const std::string_view name = file_name(path);
    if (name.empty() || name.front() == '.')
        return "Hidden file (its name begins with \".\")";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return error_reason(errno);
    ::close(fd);
    return {};
}

}  // namespace common
