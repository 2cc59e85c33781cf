#pragma once
// Whole text files: Windows-1252 on disk, UTF-8 inside the programs.

#include <cstddef>
#include <string>

#include "common/cp1252.h"
#include "common/replace_file.h"

namespace common {

// The longest text the programs hold in memory, in file bytes.
inline constexpr std::size_t max_text_bytes = 32760;

enum class ReadStatus { Ok, NotFound, ReadError, TooLong };

struct TextReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string text;  // UTF-8, only when status is Ok
    int error = 0;     // the system's error number when not Ok (EFBIG for TooLong)
    TextEncoding encoding = TextEncoding::Windows1252;  // how to write it back
};

// Reads the whole file and decodes it (see decode_file_text). A file longer than `limit` bytes is
// TooLong and nothing of it is returned.
TextReadResult read_text_file(const std::string& path, std::size_t limit = max_text_bytes);

// Encodes `text` (UTF-8) and puts it in place of the file's old content
// (see replace_file.h).
WriteResult write_text_file(const std::string& path, const std::string& text,
                            TextEncoding encoding = TextEncoding::Windows1252);

}  // namespace common
