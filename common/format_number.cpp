// Numbers are shown and stored with 15 significant digits, rounded half up at
// the 16th. The rounding is decided on the exact decimal value of the double,
// so 2/3 shows as 0.666666666666667 and a double just below a half-way point is
// never pushed over it by an intermediate rounding step.

#include "common/format_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace common {
namespace {

constexpr int kept_digits = 15;
// Enough digits to see the 16th digit and what follows it; only a tail that
// reads exactly 5000000000 needs the exact expansion to settle the rounding.
constexpr int probe_digits = 25;
// The longest exact decimal expansion of a double (the smallest subnormal)
// has 751 significant digits.
constexpr int exact_digits = 770;

// d.ddd... x 10^exponent with kept_digits digits at most, trailing zeros removed.
struct Rounded {
    std::string digits;
    int exponent = 0;
};

struct Expansion {
    std::string digits;  // significant digits, without the "."
    int exponent = 0;
};

// to_chars in scientific form: "d.ddd...e+xx".
template <std::size_t Size>
Expansion expand(std::array<char, Size>& buffer, double magnitude, int digit_count)
{
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, digit_count - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    Expansion out;
    out.digits = std::string(1, text[0]);
    if (e > 2)
        out.digits += text.substr(2, e - 2);
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), out.exponent);
    return out;
}

Rounded round_half_up(double magnitude)
{
    std::array<char, 64> probe_buffer{};
    Expansion probe = expand(probe_buffer, magnitude, probe_digits);
    bool up = probe.digits[kept_digits] >= '5';
    if (probe.digits.compare(kept_digits, std::string::npos, "5000000000") == 0) {
        // The correctly rounded probe sits on the half-way point; the exact
        // value may lie just below it. The leading digits agree in that case.
        std::array<char, exact_digits + 16> exact_buffer{};
        const Expansion exact = expand(exact_buffer, magnitude, exact_digits);
        up = exact.digits[kept_digits] >= '5';
    }
    Rounded out{probe.digits.substr(0, kept_digits), probe.exponent};
    if (up) {
        int at = kept_digits - 1;
        while (at >= 0 && out.digits[at] == '9')
            out.digits[at--] = '0';
        if (at >= 0) {
            ++out.digits[at];
        } else {
            // 9.99...9 carries into a new leading digit.
            out.digits.insert(out.digits.begin(), '1');
            out.digits.pop_back();
            ++out.exponent;
        }
    }
    const std::size_t last = out.digits.find_last_not_of('0');
    out.digits.erase(last + 1);
    return out;
}

std::string fixed_form(const Rounded& number)
{
    const auto& digits = number.digits;
    if (number.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-number.exponent - 1), '0') + digits;
    }
    const auto whole = static_cast<std::size_t>(number.exponent) + 1;
    if (digits.size() <= whole)
        return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string exponent_form(const Rounded& number)
{
    std::string out = number.digits.substr(0, 1) + ".";
    out += number.digits.size() > 1 ? number.digits.substr(1) : "0";
    out += number.exponent < 0 ? "E-" : "E+";
    const int size = std::abs(number.exponent);
    // Doubles reach at most 10^308 and 10^-324: three digits always suffice.
    out += static_cast<char>('0' + size / 100);
    out += static_cast<char>('0' + size / 10 % 10);
    out += static_cast<char>('0' + size % 10);
    return out;
}

}  // namespace

std::string format_integer(long long value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string format_number(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";  // also -0
    const Rounded number = round_half_up(std::fabs(value));
    // The notation follows the rounded value, so 999999999999.9999 (which
    // rounds to 1E12) is written like 1E12 itself.
    const bool fixed = number.exponent >= -6 && number.exponent < 12;
    const std::string text = fixed ? fixed_form(number) : exponent_form(number);
    return value < 0 ? "-" + text : text;
}

}  // namespace common
