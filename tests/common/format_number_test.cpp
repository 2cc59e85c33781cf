/*
 * Fixes the text that format_number gives for doubles and format_integer for integers. A double is
 * rounded to 15 significant digits and loses its trailing zeros. From 0.000001 up to just below
 * ten to the twelve it is written in fixed form, beyond that with a mantissa that has at least one
 * decimal and an exponent of three digits.
 */
#include "common/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

// The form is chosen after rounding. 999999999999.9999 has 16 digits and rounds to 1000000000000,
// which is past the fixed range and so gives 1.0E+012; 9.999999999999999e-7 rounds up into the
// range and gives 0.000001. Choosing by the unrounded value would get both wrong. Zero loses its
// sign, while other negative values are rounded by their size, as -2/3 shows.
const FormatCase format_cases[] = {
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"minus one", -1.0, "-1"},
    {"one half", 0.5, "0.5"},
    {"hundred", 100.0, "100"},
    {"product with a binary tail", 350 * 1.1, "385"},
    {"one tenth", 0.1, "0.1"},
    {"one third", 1.0 / 3, "0.333333333333333"},
    {"two thirds rounds up", 2.0 / 3, "0.666666666666667"},
    {"negative two thirds", -2.0 / 3, "-0.666666666666667"},
    {"degrees of a turn less 0.0349", (2 * std::numbers::pi - 0.0349) / std::numbers::pi * 180,
     "358.000377294993"},
    // The nearest double to 1.0000000000000005 is 1.000000000000000444...
    {"sixteenth digit below five", 1.0000000000000005, "1"},
    {"ten to the ten", 1e10, "10000000000"},
    {"largest fixed", 999999999999.99, "999999999999.99"},
    {"ten to the twelve", 1e12, "1.0E+012"},
    {"rounding reaches ten to the twelve", 999999999999.9999, "1.0E+012"},
    {"rounding carries into a new digit", std::nextafter(10.0, 0.0), "10"},
    {"negative carry", -std::nextafter(1.0, 0.0), "-1"},
    {"smallest fixed", 1e-6, "0.000001"},
    {"just below the fixed range", 9.99999999999999e-7, "9.99999999999999E-007"},
    {"rounding reaches the fixed range", 9.999999999999999e-7, "0.000001"},
    {"ten to the minus seven", 0.0000001, "1.0E-007"},
    {"ten to the minus ten", 1e-10, "1.0E-010"},
    {"exponent form with digits", -1.25e20, "-1.25E+020"},
    {"seventeen digits", 123456789012345678.0, "1.23456789012346E+017"},
    // Exactly half way at the 16th digit: half up, not half to even.
    {"exact tie in an integer", 1234567890123445.0, "1.23456789012345E+015"},
    {"exact tie in a fraction", 123456789012.0625, "123456789012.063"},
    {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    {"smallest normal", std::numeric_limits<double>::min(), "2.2250738585072E-308"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {"infinity", std::numeric_limits<double>::infinity(), "Infinity"},
    {"negative infinity", -std::numeric_limits<double>::infinity(), "-Infinity"},
};

TEST(FormatNumber, Table)
{
    for (const auto& c : format_cases)
        EXPECT_EQ(common::format_number(c.value), c.text) << c.name;
}

// sqrt(113) is 10.630145812734649979...: the 16th digit is 4. Rounding to 17
// digits first would give ...4650 and then round up to ...347.
TEST(FormatNumber, RoundsTheExactValueNotAnIntermediate)
{
    EXPECT_EQ(common::format_number(std::sqrt(113.0)), "10.6301458127346");
    // A negative root goes through the same rounding, so the sign must not change which way the
    // last digit goes.
    EXPECT_EQ(common::format_number(-std::sqrt(211.0)), "-14.5258390463339");
}

struct IntegerCase {
    const char* name;
    long long value;
    const char* text;
};

TEST(FormatInteger, Table)
{
    // The smallest value has no positive counterpart in long long, so code that negates first and
    // then writes the digits would overflow on it.
    const IntegerCase cases[] = {
        {"zero", 0, "0"},
        {"positive", 26, "26"},
        {"negative", -255, "-255"},
        {"largest", std::numeric_limits<long long>::max(), "9223372036854775807"},
        {"smallest", std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::format_integer(c.value), c.text) << c.name;
}

}  // namespace
