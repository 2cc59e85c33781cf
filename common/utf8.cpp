// UTF-8 sequences as RFC 3629 defines them.

#include "common/utf8.h"

namespace common {

Utf8Sequence decode_utf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    Utf8Sequence result;
    if (lead < 0x80) {
        result.code = lead;
        result.valid = true;
        return result;
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return result;  // a stray continuation byte or an impossible lead byte
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size() || !is_utf8_continuation(text[at + i])) {
            result.length = i;
            return result;
        }
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    result.length = length;
    result.code = code;
    result.valid = code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    return result;
}

bool is_valid_utf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = decode_utf8(text, at);
        if (!sequence.valid)
            return false;
        at += sequence.length;
    }
    return true;
}

std::size_t utf8_length(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text)
        if (!is_utf8_continuation(byte))
            ++count;
    return count;
}

std::size_t utf8_prefix_bytes(std::string_view text, std::size_t characters)
{
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (is_utf8_continuation(text[at]))
            continue;
        if (seen == characters)
            return at;
        ++seen;
    }
    return text.size();
}

}  // namespace common
