#pragma once
// Character counts of the installer's UTF-8 texts: the limits and the wrapping
// count characters, not bytes.

#include <cstddef>
#include <string_view>

#include "common/utf8.h"

namespace setup {

inline std::size_t character_count(std::string_view text) { return common::utf8_length(text); }

// The byte length of the first `characters` characters of `text`.
inline std::size_t prefix_bytes(std::string_view text, std::size_t characters)
{
    return common::utf8_prefix_bytes(text, characters);
}

}  // namespace setup
