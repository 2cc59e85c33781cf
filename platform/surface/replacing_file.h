#pragma once
// Binary files that take the place of an existing file only once they are
// complete: the bytes go into a new hidden file beside the target, which is
// renamed over it at the end. A failure at any step leaves the old file (or
// no file) and no half-written one.

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Removes the file beside the target unless it was committed.
    ~ReplacingFile();

    // Creates the hidden file beside `path`. False when it cannot be created,
    // or when `path` names something other than a writable ordinary file.
    bool open(const std::string& path);
    bool is_open() const { return fd_ >= 0; }

    // Writes all bytes, makes them durable and renames the file over the
    // target. False on any failure; the target is then as it was.
    bool commit(std::span<const std::uint8_t> bytes);

    // Gives up: the file beside the target is removed, the target untouched.
    void discard();

private:
    int fd_ = -1;
    std::string target_;
    std::string temporary_;
    unsigned target_mode_ = 0;  // permissions to keep when replacing
    bool replacing_ = false;
};

// open() and commit() in one step.
bool write_binary_file(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace platform
