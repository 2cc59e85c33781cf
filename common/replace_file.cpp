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

#include "common/file_steps.h"

namespace common {

using namespace file_steps;

namespace {

// A symbolic link stays a link: the file it points to is the one replaced.
// Each link is followed only where the system's protection of links in
// shared folders would let open follow it: in a folder that is sticky and
// everybody may write, the link must be the user's own or the folder owner's.
int follow_links(const std::string& path, std::string& target)
{
    std::string at = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat link {};
        if (::lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            target = at;
            return 0;
        }
        const std::string folder = directory_of(at);
        struct stat shared {};
        if (::stat(folder.c_str(), &shared) == 0 &&
            !may_follow_link(link.st_uid, shared.st_mode, shared.st_uid, ::geteuid()))
            return foreign_link;
        std::string points_to(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(at.c_str(), points_to.data(), points_to.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= points_to.size())
            return length < 0 ? errno : ENOENT;
        points_to.resize(static_cast<std::size_t>(length));
        at = points_to.front() == '/' ? points_to : folder + "/" + points_to;
    }
    return ELOOP;
}

std::string temporary_prefix(const std::string& target)
{
    return "." + name_of(target) + std::string(temporary_marker);
}

constexpr std::size_t random_letters = 6;

// ".NAME.orbelo-backup" has the same form but is the kept copy of a save in
// place (kept_copy.h), never a temporary.
constexpr std::string_view kept_copy_letters = "backup";

bool is_temporary_name_of(std::string_view name, std::string_view prefix)
{
    return name.size() == prefix.size() + random_letters && name.starts_with(prefix) &&
           name.substr(prefix.size()) != kept_copy_letters;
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

// A new file beside `target`, created exclusively, so that nothing already
// there (a file or a planted link) is ever opened, and locked while it lives.
int create_temporary(const std::string& target, std::string& temporary_path)
{
    const std::string stem = directory_of(target) + "/" + temporary_prefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_path = stem + random_suffix();
        if (temporary_path.ends_with(kept_copy_letters))
            continue;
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

}  // namespace

std::string error_reason(int error)
{
    if (error == not_a_regular_file)
        return "Not a regular file";
    if (error == foreign_link)
        return "Not following a link that another user made in a shared folder";
    if (error == copy_left_by_interrupted_save)
        return "A copy of the old content, left by a save that did not end, is still there";
    return error == 0 ? std::string() : std::strerror(error);
}

bool may_follow_link(unsigned link_owner, unsigned folder_mode, unsigned folder_owner, unsigned user)
{
    const bool shared = (folder_mode & S_ISVTX) != 0 && (folder_mode & S_IWOTH) != 0;
    return !shared || link_owner == user || link_owner == folder_owner;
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
    if (const int link_error = follow_links(path, target_); link_error != 0)
        return {link_error};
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
        else if (!kept_copies_of(target_).empty())
            error = copy_left_by_interrupted_save;
        else
            // The old content is on the disk before a byte of it is overwritten.
            error = hold_copy(target_, old_content_, copy_);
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
    const bool in_place = temporary_.empty() && !created_target_;
    const std::optional<std::size_t> free_space = simulated_free_space();
    // In place, the kept copy has taken its share of the free space.
    const std::size_t room =
        old_content_.size() +
        (free_space && in_place ? (*free_space > old_content_.size() ? *free_space - old_content_.size() : 0)
                                : free_space.value_or(0));
    std::string_view rest = bytes;
    std::size_t at = written_;
    if (in_place) {
        changed_in_place_ = true;
        const std::string_view half = bytes.substr(0, bytes.size() / 2);
        if (!write_at(fd_, half, at, room))
            error_ = errno;
        else
            error_ = injected_fault(WriteStep::WriteInPlace);
        rest.remove_prefix(half.size());
        at += half.size();
    }
    if (error_ == 0 && !write_at(fd_, rest, at, room))
        error_ = errno;
    written_ += bytes.size();
    return {error_};
}

WriteResult ReplacingFile::commit()
{
    if (fd_ < 0)
        return {EBADF};
    int error = error_;
    const bool in_place = temporary_.empty() && !created_target_;
    if (error == 0 && in_place) {
        changed_in_place_ = true;
        if (::ftruncate(fd_, static_cast<off_t>(written_)) != 0)
            error = errno;
    }
    // In place the file keeps its mode (and owner): it may be another
    // user's file that the user may write but not change.
    if (error == 0 && mode_ && !in_place && ::fchmod(fd_, *mode_) != 0)
        error = errno;
    if (error == 0 && last_write_time_) {
        const struct timespec times[2] = {
            {0, UTIME_OMIT}, {static_cast<time_t>(last_write_time_->seconds), last_write_time_->nanoseconds}};
        if (::futimens(fd_, times) != 0)
            error = errno;
    }
    if (error == 0 && in_place)
        error = injected_fault(WriteStep::SyncInPlace);
    if (error != 0)
        return give_up(error);
    // The bytes must be on the disk before the name points to them.
    error = sync_and_close(fd_);
    fd_ = -1;
    if (in_place) {
        if (error != 0) {
            // The descriptor is gone; the old content goes back through a new one.
            fd_ = ::open(target_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            return give_up(error);
        }
        changed_in_place_ = false;
        release_copy(copy_, /*remove=*/true);
        old_content_.clear();
        return {};
    }
    if (error != 0)
        return give_up(error);
    if (!created_target_ && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        return give_up(errno);
    temporary_.clear();
    created_target_ = false;
    // Makes the rename itself durable; the new file is complete either way.
    sync_directory(directory_of(target_));
    return {};
}

bool ReplacingFile::restore_old_content()
{
    if (fd_ < 0 || injected_fault(WriteStep::PutBack) != 0 ||
        !write_at(fd_, old_content_, 0, old_content_.size()) ||
        ::ftruncate(fd_, static_cast<off_t>(old_content_.size())) != 0)
        return false;
    return ::fsync(fd_) == 0;
}

WriteResult ReplacingFile::give_up(int error)
{
    const bool restored = !changed_in_place_ || restore_old_content();
    changed_in_place_ = false;
    const std::string copy = copy_.names.copy;
    if (!restored)
        release_copy(copy_, /*remove=*/false);
    discard();
    return restored ? WriteResult{error} : WriteResult{error, copy};
}

void ReplacingFile::discard()
{
    const bool restored = !changed_in_place_ || restore_old_content();
    changed_in_place_ = false;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // The copy goes once the old content is back; else it is all the user has.
    release_copy(copy_, restored);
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
    const WriteResult opened = file.open(path, mode, placement);
    if (!opened.ok())
        return opened;
    // A failed write is returned by commit, which also tells whether the old
    // content went back.
    file.write(bytes);
    return file.commit();
}

}  // namespace common
