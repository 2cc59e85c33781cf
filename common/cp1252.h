#pragma once
// Windows-1252 <-> UTF-8, lossless for every byte value: the five bytes that
// Windows-1252 leaves undefined map to the control characters of the same value.

#include <string>
#include <string_view>

namespace common {

std::string cp1252_to_utf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold (and broken UTF-8) become "?".
std::string utf8_to_cp1252(std::string_view text);

// Text files are Windows-1252, except where that cannot hold a text (a file
// name in Japanese) or the file was written in UTF-8 elsewhere.
enum class TextEncoding { Windows1252, Utf8 };

// A file's bytes as text: a leading UTF-8 byte-order mark is skipped; a file
// that is valid UTF-8 all through is read as UTF-8, any other file as
// Windows-1252, every line of it.
std::string decode_file_text(std::string_view bytes);

// How the file's text is to be written back: Utf8 when all of it (after the
// byte-order mark) is valid UTF-8 with a byte above 0x7F.
TextEncoding file_text_encoding(std::string_view bytes);

// Text to file bytes: as UTF-8 for Utf8, else Windows-1252 when that holds
// every character of it and would be read back as the same text, else
// (rather than losing or changing characters) UTF-8.
std::string encode_file_text(std::string_view text, TextEncoding encoding);

}  // namespace common
