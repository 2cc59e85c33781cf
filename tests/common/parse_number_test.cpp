/*
 * Checks parse_number, which reads the number at the start of a text, starts_with_number, which
 * tells whether there is one, and truncate_to_integer, which cuts a double down to a long long.
 * parse_number gives 0 both for text without a number and for a number out of range, so the table
 * asks the first two about the same text: "abc" gives 0 and false, "1E309" gives 0 and true.
 */
#include "common/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct ParseCase {
    const char* name;
    std::string text;
    double value;
    bool is_number;
};

// Blanks may come before a number, but no tab. Reading stops at the first character that does not
// fit, and an exponent marker without digits is left out: "1E+" is 1. After a prefix the digits of
// that base count, so "&AB" is 10 * 16 + 11 = 171 and "&O178" stops at the 8 with 15.
// 9007199254740993 lies half way between two doubles and goes to the even one. The 300 zeros
// before a 1 show that range depends on the value, not on the length.
const ParseCase parse_cases[] = {
    {"integer", "42", 42, true},
    {"blanks then trailing text", "  42abc", 42, true},
    {"leading tab", "\t42", 0, false},
    {"blank after tab", " \t42", 0, false},
    {"empty", "", 0, false},
    {"blanks only", "   ", 0, false},
    {"word", "abc", 0, false},
    {"lone minus", "-", 0, false},
    {"lone plus", "+", 0, false},
    {"sign then blank", "- 5", 0, false},
    {"plus sign", "+7", 7, true},
    {"leading zeros", "007", 7, true},
    {"fraction only", ".5", 0.5, true},
    {"negative fraction only", "-.5", -0.5, true},
    {"trailing point", "1.", 1, true},
    {"lone point", ".", 0, true},
    {"second point ends the number", "1.2.3", 1.2, true},
    {"comma ends the number", "1,5", 1, true},
    {"one tenth exactly", "0.1", 0.1, true},
    {"exponent D", "2D3", 2000, true},
    {"exponent d with sign", "2d-3", 0.002, true},
    {"exponent e", "1.5e2", 150, true},
    {"exponent E with plus", "1.5E+2", 150, true},
    {"marker without digits", "1e", 1, true},
    {"marker and sign without digits", "1E+", 1, true},
    {"marker then letter", "3ex", 3, true},
    {"exponent then text", "1e5x", 1e5, true},
    {"exponent of 1000 beyond range", "1E1000", 0, true},
    {"exponent above 1000", "0.0001E1001", 0, true},
    {"exponent with endless digits", "1E99999999999999999999", 0, true},
    {"tiny exponent with endless digits", "1E-99999999999999999999", 0, true},
    {"largest power of ten", "1E308", 1e308, true},
    {"beyond the largest double", "1E309", 0, true},
    {"beyond the largest negative double", "-1.8E308", 0, true},
    {"below the smallest subnormal", "1E-400", 0, true},
    {"subnormal", "1E-320", 1e-320, true},
    {"correct rounding of a tie", "9007199254740993", 9007199254740992.0, true},
    {"correct rounding of many digits", "12345678901234567890", 12345678901234567890.0, true},
    {"hard case near the smallest normal", "2.2250738585072011e-308", 2.2250738585072011e-308, true},
    {"dollar hexadecimal", "$1F", 31, true},
    {"ampersand H", "&H1F", 31, true},
    {"ampersand h lower case", "&h1f", 31, true},
    {"percent binary", "%101", 5, true},
    {"ampersand X", "&X101", 5, true},
    {"binary stops at 2", "%1012", 5, true},
    {"ampersand O", "&O17", 15, true},
    {"ampersand Q", "&Q17", 15, true},
    {"octal stops at 8", "&O178", 15, true},
    {"ampersand digit", "&1F", 31, true},
    {"ampersand letter digit", "&AB", 171, true},
    {"blanks before prefix", "  $10", 16, true},
    {"dollar without digits", "$", 0, false},
    {"dollar then non digit", "$G1", 0, false},
    {"ampersand H without digits", "&H", 0, false},
    {"lone ampersand", "&", 0, false},
    {"ampersand non digit", "&Z1", 0, false},
    {"sign before prefix", "-$1F", 0, false},
    // Prefixed integers of any length round to the nearest double.
    {"72-bit hexadecimal", "&HFFFFFFFFFFFFFFFFFF", 4722366482869645213696.0, true},
    {"64 binary ones", "%" + std::string(64, '1'), 18446744073709551616.0, true},
    {"90-bit octal", "&O" + std::string(30, '7'), 1237940039285380274899124224.0, true},
    {"leading zeros of a hexadecimal", "$" + std::string(300, '0') + "1", 1, true},
    {"hexadecimal beyond the range", "$" + std::string(300, 'F'), 0, true},
};

TEST(ParseNumber, Table)
{
    for (const auto& c : parse_cases) {
        // Compared without tolerance: the result must be the very double the compiler makes of the
        // literal.
        EXPECT_EQ(common::parse_number(c.text), c.value) << c.name;
        EXPECT_EQ(common::starts_with_number(c.text), c.is_number) << c.name;
    }
}

// The table can't show this, because -0.0 and 0.0 compare equal; only the sign bit tells them
// apart. The last text is not zero itself but becomes zero by underflow.
TEST(ParseNumber, NegativeZeroReadsAsZero)
{
    EXPECT_FALSE(std::signbit(common::parse_number("-0")));
    EXPECT_FALSE(std::signbit(common::parse_number("-0.0E5")));
    EXPECT_FALSE(std::signbit(common::parse_number("-1E-400")));
}

struct TruncateCase {
    const char* name;
    double value;
    long long integer;
};

// Converting a double outside the range of long long is undefined in C++, so the limits have to be
// tested before the cast. limits::max() as a double becomes two to the 63, so a test for "greater
// than max" would let that value through. The last case, 1024 less, is the next double below and
// must still be converted exactly.
TEST(TruncateToInteger, TowardZeroAndSaturating)
{
    using limits = std::numeric_limits<long long>;
    const TruncateCase cases[] = {
        {"positive fraction", 2.7, 2},
        {"negative fraction", -2.7, -2},
        {"below one", 0.999, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"huge", 1e300, limits::max()},
        {"huge negative", -1e300, limits::min()},
        {"infinity", std::numeric_limits<double>::infinity(), limits::max()},
        {"negative infinity", -std::numeric_limits<double>::infinity(), limits::min()},
        {"two to the 63", 9223372036854775808.0, limits::max()},
        {"minus two to the 63", -9223372036854775808.0, limits::min()},
        {"largest below two to the 63", 9223372036854774784.0, 9223372036854774784LL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::truncate_to_integer(c.value), c.integer) << c.name;
}

}  // namespace
