/*
 * Streams a regular file in blocks into a ReplacingFile and commits only once a read reports the
 * end. Metadata and bytes come from the same open descriptor, so renaming the source midway cannot
 * mix two files. Each failure returns at once, with the step telling the caller which path it
 * concerns.
 */
#include "common/copy_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace common {

namespace {

struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

}  // namespace

CopyResult copy_file(const std::string& source, const std::string& destination, const CopyOptions& options)
{
    using Step = CopyResult::Step;
    // Never blocks on a named pipe put in place of the source.
    const int in = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return {errno, Step::Open};
    const Closer closer{in};
    struct stat info {};
    if (::fstat(in, &info) != 0)
        return {errno, Step::Read};
    if (!S_ISREG(info.st_mode))
        return {not_a_regular_file, Step::Open};
    std::optional<unsigned> mode;
    // The mask drops the file-type bits but keeps set-user-ID, set-group-ID and sticky: a source
    // of mode 0444 yields 0644.
    if (options.keep_permissions)
        mode = (static_cast<unsigned>(info.st_mode) | S_IRUSR | S_IWUSR) & 07777;

    ReplacingFile out;
    if (const WriteResult opened = out.open(destination, mode, options.placement); !opened.ok())
        return {opened.error, Step::Create};
    if (options.keep_last_write_time)
        out.set_last_write_time({static_cast<long long>(info.st_mtim.tv_sec), info.st_mtim.tv_nsec});
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        // A signal that arrived before any byte was read is no failure; the read is repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {errno, Step::Read};
        if (got == 0)
            break;
        if (const WriteResult written = out.write({buffer, static_cast<std::size_t>(got)}); !written.ok())
            return {written.error, Step::Write};
    }
    if (const WriteResult committed = out.commit(); !committed.ok())
        return {committed.error, Step::Write};
    return {};
}

}  // namespace common
