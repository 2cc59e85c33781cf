/*
 * Wraps file system calls and the running of helper programs so that a file error comes back as a
 * value and not as an exception. Functions that take a Problems add a line for a failure that
 * matters and return, so the lines of several steps can gather in one report. Both writers make
 * the target's directory first and leave the writing itself to the common helpers. The path checks
 * and the helper run take no Problems and stay silent.
 */
#include "platform/desktop/desktop_files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "common/copy_file.h"
#include "common/replace_file.h"

namespace platform::desktop {

namespace fs = std::filesystem;

void Problems::add(std::string_view what, const fs::path& path, int error)
{
    lines.push_back(std::string(what) + " " + path.string() + ": " + common::error_reason(error) +
                    " (error " + std::to_string(error) + ")");
}

bool make_directories(Problems& problems, const fs::path& directory)
{
    std::error_code error;
    fs::create_directories(directory, error);
    // The path may exist as something other than a directory and leave error at zero; ENOTDIR then
    // serves as the reason.
    if (!error && fs::is_directory(directory, error))
        return true;
    problems.add("Cannot make the directory", directory, error ? error.value() : ENOTDIR);
    return false;
}

bool write_text_file(Problems& problems, const fs::path& path, std::string_view text)
{
    // make_directories has already added its problem, so a second line here would report the same
    // failure twice.
    if (!make_directories(problems, path.parent_path()))
        return false;
    const common::WriteResult written = common::replace_file(path.string(), text);
    if (!written.ok())
        problems.add("Cannot write", path, written.error);
    return written.ok();
}

bool copy_regular_file(Problems& problems, const fs::path& from, const fs::path& to)
{
    if (!make_directories(problems, to.parent_path()))
        return false;
    const common::CopyResult copied = common::copy_file(from.string(), to.string());
    // The wording follows the step that failed: creating and writing count as "write", the other
    // steps as "read".
    if (!copied.ok())
        problems.add(copied.step == common::CopyResult::Step::Write ||
                             copied.step == common::CopyResult::Step::Create
                         ? "Cannot write"
                         : "Cannot read",
                     copied.path(from.string(), to.string()), copied.error);
    return copied.ok();
}

std::string read_small_file(Problems& problems, const fs::path& path, std::size_t limit)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; O_CLOEXEC
    // keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            problems.add("Cannot read", path, errno);
        return {};
    }
    std::string content;
    struct stat info {};
    int error = 0;
    // Asks the open descriptor, not the path, so the file examined is the one read even if the
    // name is replaced in between. A directory can be opened for reading too and is turned away
    // here.
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = common::not_a_regular_file;
    char buffer[16384];
    while (error == 0 && content.size() < limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal that arrived before any byte is no failure; the read is repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        // Zero is the end of the file and a negative count a failure; both leave the loop, but
        // only the failure has set error.
        if (got <= 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (error == 0 && content.size() > limit)
        error = EFBIG;
    // A read that fails midway gives up the bytes already collected and returns an empty text.
    if (error != 0) {
        problems.add("Cannot read", path, error);
        return {};
    }
    return content;
}

void remove_path(Problems& problems, const fs::path& path)
{
    std::error_code error;
    fs::remove(path, error);
    // ENOTEMPTY and EEXIST are the two answers a system may give for a directory that still has
    // entries; it stays, without a problem line.
    if (error && error.value() != ENOENT && error.value() != ENOTEMPTY && error.value() != EEXIST)
        problems.add("Cannot remove", path, error.value());
}

std::vector<fs::path> directory_entries(Problems& problems, const fs::path& directory)
{
    std::vector<fs::path> entries;
    std::error_code error;
    fs::directory_iterator it(directory, error);
    // A failure midway ends the walk but keeps the entries found so far, so a result can come
    // together with a problem. The order is the system's, not sorted.
    for (const fs::directory_iterator end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    if (error && error.value() != ENOENT && error.value() != ENOTDIR)
        problems.add("Cannot read the directory", directory, error.value());
    return entries;
}

bool is_plain_file(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

fs::path find_on_path(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view directory = rest.substr(0, colon);
        // Only absolute directories are searched: with PATH set to ":bin:/usr/bin" the empty part
        // and bin are skipped. An unset PATH finds nothing.
        if (!directory.empty() && directory.front() == '/') {
            const fs::path candidate = fs::path(directory) / name;
            // Directories usually carry the execute right as well, so access alone would accept
            // one of that name.
            if (is_plain_file(candidate) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return {};
}

void run_quietly(const std::vector<std::string>& command)
{
    // The command needs at least one part, as argv[0] names the program. The pointers refer to the
    // caller's strings, which must stay unchanged until the spawn, and the list must end in a null
    // pointer.
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // Waiting also collects the finished child, which would otherwise remain as a zombie. A
        // signal only restarts the wait, and the status is not looked at.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace platform::desktop
