// The replacing file over POSIX calls, so that every failure is seen: a short
// write, a failed sync and a failed close all count.

#include "common/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

namespace common {

namespace {

std::optional<std::size_t> simulated_free_space;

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

std::string temporary_prefix(const std::string& target)
{
    return "." + name_of(target) + std::string(temporary_marker);
}

constexpr std::size_t random_letters = 6;

bool is_temporary_name_of(std::string_view name, std::string_view prefix)
{
    return name.size() == prefix.size() + random_letters && name.starts_with(prefix);
}

// Earlier releases named the file beside the target ".NAME.PID-COUNT.tmp".
bool is_earlier_temporary_name_of(std::string_view name, const std::string& target)
{
    const std::string prefix = "." + name_of(target) + ".";
    if (!name.starts_with(prefix) || !name.ends_with(".tmp"))
        return false;
    const std::string_view numbers = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    const std::size_t dash = numbers.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(numbers.substr(0, dash)) &&
           digits(numbers.substr(dash + 1));
}

// A temporary file is stale when no save holds its lock any more: every save
// locks its own temporary file for as long as it writes it.
void remove_stale_temporaries(const std::string& target)
{
    const std::string directory = directory_of(target);
    const std::string prefix = temporary_prefix(target);
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr)
        return;
    const int directory_fd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!is_temporary_name_of(entry->d_name, prefix) &&
            !is_earlier_temporary_name_of(entry->d_name, target))
            continue;
        const int fd = ::openat(directory_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(directory_fd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(listing);
}

std::string random_suffix()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string suffix;
    for (std::size_t i = 0; i < random_letters; ++i)
        suffix += letters[pick(engine)];
    return suffix;
}

// A new file beside `target`, created exclusively, so that nothing already
// there (a file or a planted link) is ever opened, and locked while it lives.
int create_temporary(const std::string& target, std::string& temporary_path)
{
    const std::string stem = directory_of(target) + "/" + temporary_prefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_path = stem + random_suffix();
        const int fd = ::open(temporary_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    temporary_path.clear();
    return -1;
}

bool read_whole(int fd, std::string& content)
{
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(content.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        content.append(chunk, static_cast<std::size_t>(got));
    }
}

// Writes all of `bytes` at `offset`; false with errno set on failure. `room`
// is how far the file may grow under a simulated full disk.
bool write_at(int fd, std::string_view bytes, std::size_t offset, std::size_t room)
{
    bool disk_full = false;
    if (simulated_free_space && offset + bytes.size() > room) {
        bytes = bytes.substr(0, offset < room ? room - offset : 0);
        disk_full = true;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::size_t>(written);
    }
    if (disk_full)
        errno = ENOSPC;
    return !disk_full;
}

int sync_and_close(int fd)
{
    int error = ::fsync(fd) == 0 ? 0 : errno;
    // Closing can report a write that failed late (a network disk).
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

}  // namespace

std::string error_reason(int error)
{
    if (error == not_a_regular_file)
        return "Not a regular file";
    return error == 0 ? std::string() : std::strerror(error);
}

std::string WriteResult::reason() const { return error_reason(error); }

ReplacingFile::~ReplacingFile() { discard(); }

WriteResult ReplacingFile::open(const std::string& path, std::optional<unsigned> mode, Placement placement)
{
    discard();
    error_ = 0;
    last_write_time_.reset();
    written_ = 0;
    created_target_ = false;
    old_content_.clear();
    if (path.empty())
        return {ENOENT};
    if (path.back() == '/')
        return {EISDIR};
    target_ = resolve_link(path);
    struct stat old_file {};
    const bool replacing = ::stat(target_.c_str(), &old_file) == 0;
    if (!replacing && errno != ENOENT)
        return {errno};
    if (replacing && S_ISDIR(old_file.st_mode))
        return {EISDIR};
    // A named pipe or a device is never opened: it could block or be endless.
    if (replacing && !S_ISREG(old_file.st_mode))
        return {not_a_regular_file};
    // A read-only file stays as it is.
    if (replacing && ::access(target_.c_str(), W_OK) != 0)
        return {errno};
    mode_ = mode;
    if (!mode_ && replacing)
        mode_ = static_cast<unsigned>(old_file.st_mode & 07777);

    remove_stale_temporaries(target_);
    const bool rename_only = placement == Placement::RenameOnly;
    bool in_place = replacing && old_file.st_nlink > 1 && !rename_only;
    if (!in_place) {
        fd_ = create_temporary(target_, temporary_);
        if (fd_ < 0 && rename_only && replacing)
            return {errno};
        // A file of another owner or group keeps them; where the new file
        // cannot take them, the old one is written in place (a replacement
        // by rename only takes the user's own).
        if (fd_ >= 0 && replacing && !rename_only) {
            struct stat made {};
            if (::fstat(fd_, &made) != 0 ||
                ((made.st_uid != old_file.st_uid || made.st_gid != old_file.st_gid) &&
                 ::fchown(fd_, old_file.st_uid, old_file.st_gid) != 0)) {
                discard();
                in_place = true;
            }
        }
        if (fd_ < 0 && !replacing) {
            // No room for the temporary name, or nowhere to make it: a new
            // file is made under its own name and removed again on failure.
            fd_ = ::open(target_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0)
                return {errno};
            created_target_ = true;
            return {};
        }
        if (fd_ < 0)
            in_place = true;
    }
    if (in_place) {
        fd_ = ::open(target_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            return {errno};
        struct stat opened {};
        int error = 0;
        if (::fstat(fd_, &opened) != 0)
            error = errno;
        else if (!S_ISREG(opened.st_mode))
            error = not_a_regular_file;
        else if (!read_whole(fd_, old_content_))
            error = errno;
        if (error != 0) {
            ::close(fd_);
            fd_ = -1;
            old_content_.clear();
            return {error};
        }
    }
    return {};
}

WriteResult ReplacingFile::write(std::string_view bytes)
{
    if (fd_ < 0)
        return {EBADF};
    if (error_ != 0)
        return {error_};
    const std::size_t room = old_content_.size() + simulated_free_space.value_or(0);
    if (!write_at(fd_, bytes, written_, room))
        error_ = errno;
    written_ += bytes.size();
    return {error_};
}

WriteResult ReplacingFile::commit()
{
    if (fd_ < 0)
        return {EBADF};
    int error = error_;
    const bool in_place = temporary_.empty();
    if (error == 0 && in_place && ::ftruncate(fd_, static_cast<off_t>(written_)) != 0)
        error = errno;
    if (error == 0 && mode_ && ::fchmod(fd_, *mode_) != 0)
        error = errno;
    if (error == 0 && last_write_time_) {
        const struct timespec times[2] = {
            {0, UTIME_OMIT}, {static_cast<time_t>(last_write_time_->seconds), last_write_time_->nanoseconds}};
        if (::futimens(fd_, times) != 0)
            error = errno;
    }
    if (error != 0) {
        discard();
        return {error};
    }
    // The bytes must be on the disk before the name points to them.
    error = sync_and_close(fd_);
    fd_ = -1;
    if (in_place) {
        if (error != 0) {
            // The descriptor is gone; the old content goes back through a new one.
            fd_ = ::open(target_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            discard();
        }
        old_content_.clear();
        created_target_ = false;
        return {error};
    }
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        discard();
        return {error};
    }
    temporary_.clear();
    // Makes the rename itself durable; the new file is complete either way.
    const int directory = ::open(directory_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
}

void ReplacingFile::restore_old_content()
{
    if (written_ == 0)
        return;
    write_at(fd_, old_content_, 0, old_content_.size());
    if (::ftruncate(fd_, static_cast<off_t>(old_content_.size())) == 0)
        ::fsync(fd_);
}

void ReplacingFile::discard()
{
    const bool in_place = temporary_.empty();
    if (fd_ >= 0) {
        if (in_place && !created_target_)
            restore_old_content();
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    if (created_target_) {
        ::unlink(target_.c_str());
        created_target_ = false;
    }
    old_content_.clear();
    written_ = 0;
}

WriteResult replace_file(const std::string& path, std::string_view bytes, std::optional<unsigned> mode,
                         Placement placement)
{
    ReplacingFile file;
    WriteResult result = file.open(path, mode, placement);
    if (result.ok())
        result = file.write(bytes);
    if (result.ok())
        result = file.commit();
    return result;
}

void simulate_free_space(std::optional<std::size_t> bytes) { simulated_free_space = bytes; }

}  // namespace common
