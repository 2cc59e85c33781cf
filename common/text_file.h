#pragma once
// Whole text files: Windows-1252 on disk, UTF-8 inside the programs.

#include <cstddef>
#include <string>

namespace common {

// The longest text the programs hold in memory, in file bytes.
inline constexpr std::size_t max_text_bytes = 32760;

enum class ReadStatus { Ok, NotFound, ReadError, TooLong };

struct TextReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string text;  // UTF-8, only when status is Ok
};

// Reads the whole file and decodes it. A file longer than `limit` bytes is
// TooLong and nothing of it is returned.
TextReadResult read_text_file(const std::string& path, std::size_t limit = max_text_bytes);

enum class WriteMode {
    InPlace,          // truncate and rewrite the file itself
    ReplaceComplete,  // write beside it, then rename over it, so a failed write leaves the old file
};

// Encodes `text` (UTF-8) and writes it; false when the file could not be written.
bool write_text_file(const std::string& path, const std::string& text, WriteMode mode);

}  // namespace common
