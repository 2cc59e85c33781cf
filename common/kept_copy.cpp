// Copies of old content for saves in place. A copy only ever appears under its
// final name once it is complete and synced: beside the target it is written
// under a temporary name first (removed as stale when a save is killed
// then); in the state folder a copy counts only once the record naming its
// target is there, and that record is itself written under a temporary name.

#include "common/kept_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/file_steps.h"

namespace common {

using namespace file_steps;

namespace {

constexpr std::string_view beside_suffix = ".orbelo-backup";
constexpr std::string_view record_suffix = ".target";
constexpr std::string_view part_suffix = ".part";
// A copy in the state folder is named after its target, cut to leave room
// for the random letters and the suffixes within one directory entry.
constexpr std::size_t longest_kept_name = 200;

std::string beside_copy_of(const std::string& target)
{
    return directory_of(target) + "/." + name_of(target) + std::string(beside_suffix);
}

// One name for one file, however it was written: the folder's real path and the name.
std::string canonical(const std::string& target)
{
    char* folder = ::realpath(directory_of(target).c_str(), nullptr);
    if (folder == nullptr)
        return target;
    std::string path(folder);
    std::free(folder);
    return (path == "/" ? "" : path) + "/" + name_of(target);
}

bool make_folders(const std::string& path)
{
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A file of the user that no running save holds.
bool is_free_file_of_user(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool free =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && lock_if_free(fd);
    ::close(fd);
    return free;
}

bool read_file(const std::string& path, std::string& content)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool read = read_whole(fd, content);
    ::close(fd);
    return read;
}

// Creates `path` exclusively, writes `content`, syncs it and keeps it open and
// locked in `fd`. On failure nothing of it is left.
int write_new_file(const std::string& path, std::string_view content, WriteStep step, int& fd)
{
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    lock_if_free(fd);
    int error = injected_fault(step);
    if (error == 0) {
        const std::optional<std::size_t> free_space = simulated_free_space();
        if (free_space && content.size() > *free_space)
            error = ENOSPC;
    }
    if (error == 0 && !write_at(fd, content, 0, content.size()))
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        fd = -1;
        ::unlink(path.c_str());
    }
    return error;
}

int hold_beside(const std::string& target, std::string_view content, HeldCopy& held)
{
    const std::string final_name = beside_copy_of(target);
    const std::string part =
        directory_of(target) + "/." + name_of(target) + std::string(temporary_marker) + random_suffix();
    int error = write_new_file(part, content, WriteStep::KeepCopy, held.fd);
    if (error == 0 && ::rename(part.c_str(), final_name.c_str()) != 0) {
        error = errno;
        ::close(held.fd);
        held.fd = -1;
        ::unlink(part.c_str());
    }
    if (error != 0)
        return error;
    sync_directory(directory_of(target));
    held.names = {target, final_name};
    return 0;
}

int hold_in_state_folder(const std::string& target, std::string_view content, HeldCopy& held)
{
    const std::string folder = state_folder();
    if (!make_folders(folder))
        return errno != 0 ? errno : ENOTDIR;
    std::string name = name_of(target).substr(0, longest_kept_name);
    const std::string copy = folder + "/" + name + "-" + random_suffix();
    int error = write_new_file(copy, content, WriteStep::KeepCopy, held.fd);
    if (error != 0)
        return error;
    // The record is what makes the copy count.
    const std::string record = copy + std::string(record_suffix);
    const std::string record_part = folder + "/." + name_of(record) + std::string(part_suffix);
    int record_fd = -1;
    error = write_new_file(record_part, canonical(target), WriteStep::KeepCopy, record_fd);
    if (error == 0) {
        if (::rename(record_part.c_str(), record.c_str()) != 0) {
            error = errno;
            ::unlink(record_part.c_str());
        }
        ::close(record_fd);
    }
    if (error != 0) {
        ::close(held.fd);
        held.fd = -1;
        ::unlink(copy.c_str());
        return error;
    }
    sync_directory(folder);
    held.names = {target, copy};
    held.record = record;
    return 0;
}

// The state folder's copies (for `only`, or all when it is empty); records
// without their copy and copies without a record that nobody holds are
// what a killed save left before it wrote anything, and are removed.
void collect_state_folder(const std::string& only, std::vector<KeptCopy>& found)
{
    const std::string folder = state_folder();
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing))
        names.emplace_back(entry->d_name);
    ::closedir(listing);
    const auto listed = [&names](const std::string& name) {
        for (const std::string& n : names)
            if (n == name)
                return true;
        return false;
    };
    const std::string wanted = only.empty() ? std::string() : canonical(only);
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        if (name == "." || name == "..")
            continue;
        if (name.ends_with(record_suffix)) {
            const std::string copy_name = name.substr(0, name.size() - record_suffix.size());
            std::string target;
            if (!listed(copy_name)) {
                ::unlink(path.c_str());
                continue;
            }
            if (!read_file(path, target) || target.empty() || !is_free_file_of_user(folder + "/" + copy_name))
                continue;
            if (wanted.empty() || target == wanted)
                found.push_back({target, folder + "/" + copy_name});
        } else if (name.starts_with('.') && name.ends_with(part_suffix)) {
            if (is_free_file_of_user(path))
                ::unlink(path.c_str());
        } else if (!listed(name + std::string(record_suffix)) && is_free_file_of_user(path)) {
            ::unlink(path.c_str());
        }
    }
}

void collect_beside(const std::string& target, std::vector<KeptCopy>& found)
{
    const std::string copy = beside_copy_of(target);
    if (is_free_file_of_user(copy))
        found.push_back({target, copy});
}

std::string record_of(const KeptCopy& kept)
{
    return directory_of(kept.copy) == state_folder() ? kept.copy + std::string(record_suffix) : std::string();
}

}  // namespace

std::string state_folder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/orbelo";
    const char* home = std::getenv("HOME");
    std::string base = home != nullptr && home[0] == '/' ? home : "";
    if (base.empty())
        if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_dir != nullptr)
            base = user->pw_dir;
    return base + "/.local/state/orbelo";
}

std::vector<KeptCopy> kept_copies_of(const std::string& target)
{
    std::vector<KeptCopy> found;
    collect_beside(target, found);
    collect_state_folder(target, found);
    for (KeptCopy& kept : found)
        kept.target = target;
    return found;
}

std::vector<KeptCopy> kept_copies(const std::vector<std::string>& targets)
{
    std::vector<KeptCopy> found;
    collect_state_folder("", found);
    for (const std::string& target : targets) {
        if (target.empty())
            continue;
        bool known = false;
        for (const KeptCopy& kept : found)
            known = known || kept.copy == beside_copy_of(target);
        if (!known)
            collect_beside(target, found);
    }
    return found;
}

WriteResult put_back(const KeptCopy& kept)
{
    std::string content;
    if (!read_file(kept.copy, content))
        return {errno};
    const int fd = ::open(kept.target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno};
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = not_a_regular_file;
    else if ((error = injected_fault(WriteStep::PutBack)) != 0) {
    } else if (!write_at(fd, content, 0, content.size()) ||
               ::ftruncate(fd, static_cast<off_t>(content.size())) != 0)
        error = errno;
    const int closed = sync_and_close(fd);
    if (error == 0)
        error = closed;
    if (error != 0)
        return {error};
    remove_kept_copy(kept);
    return {};
}

void remove_kept_copy(const KeptCopy& kept)
{
    const std::string record = record_of(kept);
    if (!record.empty())
        ::unlink(record.c_str());
    ::unlink(kept.copy.c_str());
    sync_directory(directory_of(kept.copy));
}

int hold_copy(const std::string& target, std::string_view content, HeldCopy& held)
{
    held = {};
    const int beside = hold_beside(target, content, held);
    if (beside == 0)
        return 0;
    // The state folder may well lie on another disk.
    return hold_in_state_folder(target, content, held);
}

void release_copy(HeldCopy& held, bool remove)
{
    if (held.fd >= 0) {
        if (remove) {
            // The record first: a copy without one is removed by the next look.
            if (!held.record.empty())
                ::unlink(held.record.c_str());
            ::unlink(held.names.copy.c_str());
            sync_directory(directory_of(held.names.copy));
        }
        ::close(held.fd);
    }
    held = {};
}

}  // namespace common
