// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five bytes it leaves
// undefined there keep their Latin-1 control characters, so every byte value
// survives a decode and encode unchanged.

#include "common/cp1252.h"

#include <array>
#include <cstdint>

#include "common/utf8.h"

namespace common {
namespace {

// Code points of the bytes 0x80..0x9F.
constexpr std::array<char32_t, 32> high_controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void append_utf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Nothing in the table lies beyond the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The byte for a code point, or '?' when Windows-1252 has none.
char encode_code_point(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < high_controls.size(); ++i) {
        if (high_controls[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::string cp1252_to_utf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte < 0xA0) {
            append_utf8(out, high_controls[byte - 0x80]);
        } else {
            append_utf8(out, byte);
        }
    }
    return out;
}

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view without_byte_order_mark(std::string_view bytes)
{
    return bytes.starts_with(byte_order_mark) ? bytes.substr(byte_order_mark.size()) : bytes;
}

bool has_high_byte(std::string_view bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

bool is_utf8_text(std::string_view bytes) { return has_high_byte(bytes) && is_valid_utf8(bytes); }

bool fits_cp1252(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Sequence decoded = decode_utf8(text, at);
        if (!decoded.valid || (encode_code_point(decoded.code) == '?' && decoded.code != '?'))
            return false;
        at += decoded.length;
    }
    return true;
}

}  // namespace

std::string decode_file_text(std::string_view bytes)
{
    bytes = without_byte_order_mark(bytes);
    // The encoding belongs to the whole file: a Windows-1252 line whose bytes
    // happen to form valid UTF-8 ("Fu\xDF\x96Weg") is still Windows-1252.
    if (is_valid_utf8(bytes))
        return std::string(bytes);
    return cp1252_to_utf8(bytes);
}

TextEncoding file_text_encoding(std::string_view bytes)
{
    return is_utf8_text(without_byte_order_mark(bytes)) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string encode_file_text(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 || !fits_cp1252(text))
        return std::string(text);
    std::string bytes = utf8_to_cp1252(text);
    // Windows-1252 bytes that are valid UTF-8 all through would be read back
    // as UTF-8, another text: such a text goes out in UTF-8, which keeps it.
    if (file_text_encoding(bytes) == TextEncoding::Utf8)
        return std::string(text);
    return bytes;
}

std::string utf8_to_cp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Sequence decoded = decode_utf8(text, at);
        out += decoded.valid ? encode_code_point(decoded.code) : '?';
        at += decoded.length;
    }
    return out;
}

}  // namespace common
