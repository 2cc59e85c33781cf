#pragma once
// The small POSIX steps that the replacing file and its kept copies share:
// names, whole reads and writes that see every failure, and the seam by
// which tests make a step fail as a disk would.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/replace_file.h"

namespace common::file_steps {

std::string directory_of(const std::string& path);
std::string name_of(const std::string& path);

// Six letters and digits, for names made with O_EXCL.
std::string random_suffix();

// The whole file from offset 0; false with errno set on failure.
bool read_whole(int fd, std::string& content);

// Writes all of `bytes` at `offset`; false with errno set on failure. Under a
// simulated full disk the file may not grow beyond `room`.
bool write_at(int fd, std::string_view bytes, std::size_t offset, std::size_t room);

// fsync, then close; the first error of the two, 0 when both held.
int sync_and_close(int fd);

// Makes a rename or an unlink in `directory` durable.
void sync_directory(const std::string& directory);

// True when nobody holds the lock of the open file any more, which is then
// locked by the caller.
bool lock_if_free(int fd);

// The error injected for `step`, 0 when the step is to work.
int injected_fault(WriteStep step);

// The free space of a simulated full disk, or nullopt.
std::optional<std::size_t> simulated_free_space();

}  // namespace common::file_steps
