// The replacing file over POSIX calls, so that every failure is seen: a short
// write, a failed sync and a failed close all count.

#include "platform/surface/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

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

// A symbolic link stays a link: the file it points to is the one replaced.
std::string resolve_link(const std::string& path)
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

bool write_all(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open(const std::string& path)
{
    discard();
    if (path.empty() || path.back() == '/')
        return false;
    target_ = resolve_link(path);
    struct stat old_file {};
    replacing_ = ::stat(target_.c_str(), &old_file) == 0;
    // A directory, a device or a read-only file is not replaced.
    if (replacing_ && (!S_ISREG(old_file.st_mode) || ::access(target_.c_str(), W_OK) != 0))
        return false;
    target_mode_ = replacing_ ? static_cast<unsigned>(old_file.st_mode & 07777) : 0;

    // Created exclusively, so that nothing already there (a file or a planted
    // link) is ever opened.
    static std::atomic<unsigned> counter{0};
    const std::string stem = directory_of(target_) + "/." + name_of(target_) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = stem + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    temporary_.clear();
    return false;
}

bool ReplacingFile::commit(std::span<const std::uint8_t> bytes)
{
    if (fd_ < 0)
        return false;
    bool ok = write_all(fd_, bytes);
    if (ok && replacing_)
        ok = ::fchmod(fd_, target_mode_) == 0;
    // The bytes must be on the disk before the name points to them.
    if (ok)
        ok = ::fsync(fd_) == 0;
    const int fd = fd_;
    fd_ = -1;
    // Closing can report a write that failed late (a network disk).
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    // Makes the rename itself durable; the new file is complete either way.
    const int directory = ::open(directory_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

void ReplacingFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool write_binary_file(const std::string& path, std::span<const std::uint8_t> bytes)
{
    ReplacingFile file;
    return file.open(path) && file.commit(bytes);
}

}  // namespace platform
