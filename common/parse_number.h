#pragma once
// The number reader shared by every file and field of the programs.

#include <string_view>

namespace common {

// Skips leading blanks (0x20 only), then reads a prefixed integer ("$" or "&H"
// hexadecimal, "%" or "&X" binary, "&O" or "&Q" octal, "&" + other character
// hexadecimal) or a decimal number with optional sign, fraction and exponent
// (E, e, D or d). Stops at the first character that does not continue the
// number. Text without a number, an exponent above 1000 or a result out of
// range read as 0.
double parse_number(std::string_view text);

// True when parse_number finds a number at the start of `text` (after blanks).
bool starts_with_number(std::string_view text);

// Conversion to an integer truncates toward zero; values beyond the type's
// range saturate and NaN gives 0, so no conversion is ever undefined.
long long truncate_to_integer(double value);

}  // namespace common
