#pragma once
// Walking UTF-8 text: the programs hold every text as UTF-8, and limits on
// characters (not bytes) are counted over it.

#include <cstddef>
#include <string_view>

namespace common {

inline bool is_utf8_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

struct Utf8Sequence {
    char32_t code = 0;
    std::size_t length = 1;  // bytes taken, at least one
    bool valid = false;
};

// The sequence that starts at `at` (which must lie inside `text`). An invalid
// sequence takes its lead byte and the continuation bytes that were still
// acceptable, so that it stands for one character. Overlong forms,
// surrogates and values beyond U+10FFFF are invalid.
Utf8Sequence decode_utf8(std::string_view text, std::size_t at);

bool is_valid_utf8(std::string_view text);

// Characters: every byte that is not a continuation byte begins one.
std::size_t utf8_length(std::string_view text);

// The byte length of the first `characters` characters.
std::size_t utf8_prefix_bytes(std::string_view text, std::size_t characters);

inline std::string_view utf8_prefix(std::string_view text, std::size_t characters)
{
    return text.substr(0, utf8_prefix_bytes(text, characters));
}

}  // namespace common
