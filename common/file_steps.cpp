/*
 * Wraps POSIX calls so that interrupted or partial reads and writes are carried on, and failures
 * reach the caller through errno or a returned number. Two process-wide settings, a simulated free
 * space and a fault callback, are queried by callers before their own steps. Only write_at
 * consults the free space itself, to cut a write short.
 */
#include "common/file_steps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace common {

namespace {

std::optional<std::size_t> free_space_of_simulated_disk;
std::function<int(WriteStep)> write_fault;

}  // namespace

void simulate_free_space(std::optional<std::size_t> bytes) { free_space_of_simulated_disk = bytes; }

void inject_write_faults(std::function<int(WriteStep)> fault) { write_fault = std::move(fault); }

namespace file_steps {

std::string directory_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // For "/a" the cut would leave an empty string, so the root is returned by name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string random_suffix()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 engine{std::random_device{}()};
    // The array's size counts its terminating null: 63 - 2 = 61 is the index of the last
    // character, "9".
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string suffix;
    for (int i = 0; i < 6; ++i)
        suffix += letters[pick(engine)];
    return suffix;
}

bool read_whole(int fd, std::string& content)
{
    char chunk[16384];
    for (;;) {
        // The length read so far is the next offset, so `content` must come in empty; the
        // descriptor's own position stays unchanged.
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

bool write_at(int fd, std::string_view bytes, std::size_t offset, std::size_t room)
{
    bool disk_full = false;
    if (free_space_of_simulated_disk && offset + bytes.size() > room) {
        // With offset 0, ten bytes and room 4, four bytes are written before the failure, as on a
        // disk that fills up midway.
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
    // Set after the loop, whose calls may change errno.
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

void sync_directory(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool lock_if_free(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

int injected_fault(WriteStep step) { return write_fault ? write_fault(step) : 0; }

std::optional<std::size_t> simulated_free_space() { return free_space_of_simulated_disk; }

}  // namespace file_steps
}  // namespace common
