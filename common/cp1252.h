#pragma once
// Windows-1252 <-> UTF-8, lossless for every byte value: the five bytes that
// Windows-1252 leaves undefined map to the control characters of the same value.

#include <string>
#include <string_view>

namespace common {

std::string cp1252_to_utf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold (and broken UTF-8) become "?".
std::string utf8_to_cp1252(std::string_view text);

}  // namespace common
