#pragma once
// The text form of every number written to a file or shown as text.

#include <string>

namespace common {

// Plain decimal digits, "-" directly before negative values.
std::string format_integer(long long value);

// At most 15 significant digits, rounded half up at the 16th, trailing zeros
// dropped; fixed notation when 1E-6 <= |x| < 1E12, otherwise one digit, ".",
// further digits (at least one), "E", sign and three exponent digits. Zero is "0".
std::string format_number(double value);

}  // namespace common
