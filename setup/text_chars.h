#pragma once
// Character counts of the installer's UTF-8 texts: the limits and the wrapping
// count characters, not bytes.

#include <cstddef>
#include <string_view>

namespace setup {

inline bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t character_count(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if (!is_continuation_byte(c))
            ++count;
    return count;
}

// The byte length of the first `characters` characters of `text`.
inline std::size_t prefix_bytes(std::string_view text, std::size_t characters)
{
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size(); ++i) {
        if (!is_continuation_byte(text[i])) {
            if (n == characters)
                break;
            ++n;
        }
    }
    return i;
}

}  // namespace setup
