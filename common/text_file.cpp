// Whole-file reading and writing over POSIX calls, so that every failure is
// seen: a short write, a failed flush or a failed close all count.

#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "common/cp1252.h"

namespace common {
namespace {

// Closes the descriptor on every path out of a function.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int value) : fd(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Closing can report a write that failed late (for example on a network disk).
    bool close()
    {
        const int value = fd;
        fd = -1;
        return ::close(value) == 0;
    }
};

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string directory_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link is kept: the file it points to is the one replaced.
std::string replacement_target(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// A new, hidden file beside `target`, created exclusively so that nothing
// already there (a file or a planted link) is ever opened.
int create_temporary(const std::string& target, std::string& temporary_path)
{
    static std::atomic<unsigned> counter{0};
    const std::string stem = directory_of(target) + "/." + name_of(target) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_path = stem + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        const int fd = ::open(temporary_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool write_in_place(const std::string& path, std::string_view bytes)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.fd < 0)
        return false;
    return write_all(file.fd, bytes) && file.close();
}

bool replace_complete(const std::string& path, std::string_view bytes)
{
    const std::string target = replacement_target(path);
    struct stat old_file {};
    const bool replacing = ::stat(target.c_str(), &old_file) == 0;
    // A read-only file stays as it is, as it would for a write in place.
    if (replacing && (!S_ISREG(old_file.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return false;

    std::string temporary;
    Descriptor file(create_temporary(target, temporary));
    if (file.fd < 0)
        return false;
    bool ok = write_all(file.fd, bytes);
    // The replacement keeps the permissions of the file it replaces.
    if (ok && replacing)
        ok = ::fchmod(file.fd, old_file.st_mode & 07777) == 0;
    // The data must be on the disk before the name points to it.
    if (ok)
        ok = ::fsync(file.fd) == 0;
    ok = file.close() && ok;
    if (ok)
        ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is complete either way.
    Descriptor directory(::open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.fd >= 0)
        ::fsync(directory.fd);
    return true;
}

}  // namespace

TextReadResult read_text_file(const std::string& path, std::size_t limit)
{
    // O_NONBLOCK keeps a named pipe from blocking the open; only ordinary
    // files are read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? ReadStatus::NotFound : ReadStatus::ReadError, {}};
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {ReadStatus::ReadError, {}};
    if (static_cast<std::size_t>(info.st_size) > limit)
        return {ReadStatus::TooLong, {}};

    // Read until the end, however long the file has grown since fstat, but
    // never hold more than one chunk beyond the limit.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[8192];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {ReadStatus::ReadError, {}};
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    if (bytes.size() > limit)
        return {ReadStatus::TooLong, {}};
    return {ReadStatus::Ok, cp1252_to_utf8(bytes)};
}

bool write_text_file(const std::string& path, const std::string& text, WriteMode mode)
{
    if (path.empty())
        return false;
    const std::string bytes = utf8_to_cp1252(text);
    return mode == WriteMode::InPlace ? write_in_place(path, bytes) : replace_complete(path, bytes);
}

}  // namespace common
