#include "common/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const std::string text = common::cp1252_to_utf8(bytes);
    EXPECT_EQ(common::utf8_to_cp1252(text), bytes);
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST(Cp1252, DecodesToUtf8)
{
    const DecodeCase cases[] = {
        {"ascii with CR LF", "a,1\r\n", "a,1\r\n"},
        {"euro sign", "\x80", "\xE2\x82\xAC"},
        {"low quote", "\x84", "\xE2\x80\x9E"},
        {"capital Y with diaeresis", "\x9F", "\xC5\xB8"},
        {"undefined 81 keeps its control", "\x81", "\xC2\x81"},
        {"undefined 8D", "\x8D", "\xC2\x8D"},
        {"undefined 8F", "\x8F", "\xC2\x8F"},
        {"undefined 90", "\x90", "\xC2\x90"},
        {"undefined 9D", "\x9D", "\xC2\x9D"},
        {"no-break space", "\xA0", "\xC2\xA0"},
        {"German sharp s and umlaut", "\xDF\xE4", "\xC3\x9F\xC3\xA4"},
        {"y with diaeresis", "\xFF", "\xC3\xBF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::cp1252_to_utf8(c.bytes), c.text) << c.name;
}

TEST(Cp1252, EncodesWhatItCanHoldAndQuestionMarksTheRest)
{
    const DecodeCase cases[] = {
        {"umlauts", "\xFC\xF6", "\xC3\xBC\xC3\xB6"},
        {"euro sign", "\x80", "\xE2\x82\xAC"},
        {"C1 control 80 has no byte of its own", "?", "\xC2\x80"},
        {"CJK character", "?", "\xE6\x97\xA5"},
        {"character beyond the BMP", "a?b",
         "a\xF0\x9F\x98\x80"
         "b"},
        {"truncated sequence at the end", "x?", "x\xC3"},
        {"truncated sequence before ascii", "?(", "\xC3("},
        {"truncated three-byte sequence", "?x", "\xE2\x82x"},
        {"stray continuation byte", "?", "\xA9"},
        {"overlong encoding", "?", "\xE0\x80\xAF"},
        {"impossible lead byte", "??", "\xC0\xAF"},
        {"surrogate", "?", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "?", "\xF4\x90\x80\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::utf8_to_cp1252(c.text), c.bytes) << c.name;
}

}  // namespace
