// Whole-file reading over POSIX calls, so that every failure is seen.

#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/cp1252.h"
#include "common/replace_file.h"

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
};

}  // namespace

TextReadResult read_text_file(const std::string& path, std::size_t limit)
{
    // O_NONBLOCK keeps a named pipe from blocking the open; only ordinary
    // files are read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? ReadStatus::NotFound : ReadStatus::ReadError, {}, errno};
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return {ReadStatus::ReadError, {}, errno};
    if (!S_ISREG(info.st_mode))
        return {ReadStatus::ReadError, {}, S_ISDIR(info.st_mode) ? EISDIR : not_a_regular_file};
    if (static_cast<std::size_t>(info.st_size) > limit)
        return {ReadStatus::TooLong, {}, EFBIG};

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
            return {ReadStatus::ReadError, {}, errno};
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    if (bytes.size() > limit)
        return {ReadStatus::TooLong, {}, EFBIG};
    return {ReadStatus::Ok, decode_file_text(bytes), 0, file_text_encoding(bytes)};
}

WriteResult write_text_file(const std::string& path, const std::string& text, TextEncoding encoding)
{
    return replace_file(path, encode_file_text(text, encoding));
}

}  // namespace common
