// What is written with format_number reads back with parse_number: exactly
// when 15 digits hold the double, and otherwise as the same text again.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "common/format_number.h"
#include "common/parse_number.h"

namespace {

struct RoundTripCase {
    const char* name;
    double value;
};

// Doubles that 15 significant digits identify exactly.
const RoundTripCase exact_cases[] = {
    {"one tenth", 0.1},
    {"three tenths", 0.3},
    {"negative", -2.5e-5},
    {"smallest fixed", 1e-6},
    {"largest exponent form below fixed", 9.99999999999999e-7},
    {"ten to the minus ten", 1e-10},
    {"largest fixed", 999999999999.999},
    {"ten to the twelve", 1e12},
    {"fifteen digit integer", 123456789012345.0},
    {"ten to the 22", 1e22},
    {"ten to the 23, not exact in binary", 1e23},
    {"pi to 15 digits", 3.14159265358979},
    {"large", 1.5e300},
    {"near the largest double", 1.79769313486231e308},
    {"near the smallest normal", 2.2250738585072e-308},
    {"subnormal", 1e-320},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min()},
};

TEST(NumberRoundTrip, FifteenDigitsComeBackExactly)
{
    for (const auto& c : exact_cases) {
        const std::string text = common::format_number(c.value);
        EXPECT_EQ(common::parse_number(text), c.value) << c.name << ": " << text;
        EXPECT_TRUE(common::starts_with_number(text)) << c.name << ": " << text;
    }
}

// Doubles that need 16 or 17 digits: writing them again after one round trip
// gives the same text, so a file saved twice does not drift.
const RoundTripCase rounded_cases[] = {
    {"one third", 1.0 / 3},
    {"two thirds", 2.0 / 3},
    {"pi", std::numbers::pi},
    {"just below ten", std::nextafter(10.0, 0.0)},
    {"just below ten to the twelve", 999999999999.9999},
    {"square root", std::sqrt(113.0)},
    {"sum with a binary tail", 0.1 + 0.2},
    {"smallest normal", std::numeric_limits<double>::min()},
};

TEST(NumberRoundTrip, RoundedTextIsStable)
{
    for (const auto& c : rounded_cases) {
        const std::string text = common::format_number(c.value);
        EXPECT_EQ(common::format_number(common::parse_number(text)), text) << c.name;
        EXPECT_LE(std::fabs(common::parse_number(text) - c.value), std::fabs(c.value) * 1e-14) << c.name;
    }
}

}  // namespace
