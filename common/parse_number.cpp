// The number reader. Decimal numbers are collected as text and converted by
// std::from_chars, which rounds correctly; prefixed integers of any length are
// turned into hexadecimal digits and converted the same way, so a huge value
// rounds to the nearest double instead of overflowing an integer.

#include "common/parse_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace common {
namespace {

// Exponents written beyond this read as 0.
constexpr long max_exponent = 1000;
// Longer exponents are held at this size; no text has as many mantissa digits.
constexpr long exponent_ceiling = 1'000'000'000;

struct Scan {
    bool found = false;  // the text begins with a number
    double value = 0;
};

int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A double from hexadecimal digits; 0 when it lies beyond the range of a double.
double from_hex_digits(const std::string& hex)
{
    double value = 0;
    const auto result = std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
    return result.ec == std::errc() ? value : 0;
}

// Digits of base 2, 8 or 16 at the start of `text`; none means no number.
Scan scan_prefixed_digits(std::string_view text, int base)
{
    const int bits = base == 16 ? 4 : base == 8 ? 3 : 1;
    std::string bit_text;  // only for bases 2 and 8
    std::string hex;
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const int digit = digit_value(text[at]);
        if (digit < 0 || digit >= base)
            break;
        if (base == 16) {
            hex += text[at];
        } else {
            for (int bit = bits - 1; bit >= 0; --bit)
                bit_text += static_cast<char>('0' + ((digit >> bit) & 1));
        }
    }
    if (at == 0)
        return {};
    if (base != 16) {
        bit_text.insert(0, (4 - bit_text.size() % 4) % 4, '0');
        for (std::size_t i = 0; i < bit_text.size(); i += 4) {
            const int nibble = (bit_text[i] - '0') * 8 + (bit_text[i + 1] - '0') * 4 +
                               (bit_text[i + 2] - '0') * 2 + (bit_text[i + 3] - '0');
            hex += "0123456789abcdef"[nibble];
        }
    }
    return {true, from_hex_digits(hex)};
}

// "$", "%" or "&" forms; `text` starts at the prefix character.
Scan scan_prefixed(std::string_view text)
{
    if (text.front() == '$')
        return scan_prefixed_digits(text.substr(1), 16);
    if (text.front() == '%')
        return scan_prefixed_digits(text.substr(1), 2);
    if (text.size() < 2)
        return {};
    switch (upper(text[1])) {
    case 'H': return scan_prefixed_digits(text.substr(2), 16);
    case 'X': return scan_prefixed_digits(text.substr(2), 2);
    case 'O':
    case 'Q': return scan_prefixed_digits(text.substr(2), 8);
    default: return scan_prefixed_digits(text.substr(1), 16);  // "&1F": the digits start at once
    }
}

std::size_t skip_digits(std::string_view text, std::size_t at)
{
    while (at < text.size() && is_decimal_digit(text[at]))
        ++at;
    return at;
}

Scan scan_decimal(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    const std::size_t whole_begin = at;
    at = skip_digits(text, at);
    std::string mantissa(text.substr(whole_begin, at - whole_begin));
    bool point = false;
    if (at < text.size() && text[at] == '.') {
        point = true;
        const std::size_t fraction_begin = ++at;
        at = skip_digits(text, at);
        mantissa += '.';
        mantissa += text.substr(fraction_begin, at - fraction_begin);
    }
    const bool has_digits = mantissa.find_first_of("0123456789") != std::string::npos;
    if (!has_digits)
        return {point, 0};  // a lone "." reads 0; a lone sign is no number
    long exponent = 0;
    if (at < text.size() && (upper(text[at]) == 'E' || upper(text[at]) == 'D')) {
        std::size_t e = at + 1;
        bool exponent_negative = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            exponent_negative = text[e++] == '-';
        if (e < text.size() && is_decimal_digit(text[e])) {
            for (; e < text.size() && is_decimal_digit(text[e]); ++e) {
                if (exponent < exponent_ceiling)
                    exponent = exponent * 10 + (text[e] - '0');
            }
            if (exponent_negative)
                exponent = -exponent;
        }
        // A marker without digits is not part of the number.
    }
    if (exponent > max_exponent)
        return {true, 0};
    std::string number = mantissa.front() == '.' ? "0" + mantissa : mantissa;
    number += 'e';
    number += std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || value == 0)
        return {true, 0};  // out of range, or no "-0"
    return {true, negative ? -value : value};
}

Scan scan_number(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    text.remove_prefix(at);
    if (text.empty())
        return {};
    if (text.front() == '$' || text.front() == '%' || text.front() == '&')
        return scan_prefixed(text);
    return scan_decimal(text);
}

}  // namespace

double parse_number(std::string_view text) { return scan_number(text).value; }

bool starts_with_number(std::string_view text) { return scan_number(text).found; }

long long truncate_to_integer(double value)
{
    using limits = std::numeric_limits<long long>;
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a double; everything from there up does not fit.
    constexpr double two_to_63 = 9223372036854775808.0;
    if (value >= two_to_63)
        return limits::max();
    if (value < -two_to_63)
        return limits::min();
    return static_cast<long long>(value);
}

}  // namespace common
