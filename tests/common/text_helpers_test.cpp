/*
 * Checks the shared text helpers against tables of cases: decoding one UTF-8 sequence, counting
 * and cutting by characters, trimming a set of blanks chosen by the caller, and quoting. Each test
 * loops over a local array and names the failing row through a trace or through the text added to
 * the expectation. The tests share no state, so they can run in any order, and a new case is one
 * more row.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/quoted.h"
#include "common/trim.h"
#include "common/utf8.h"

namespace {

TEST(Utf8, DecodesOneSequence)
{
    struct Case {
        const char* name;
        std::string_view text;
        char32_t code;
        std::size_t length;
        bool valid;
    };
    // The length counts for invalid rows too, as it says how far a reader moves on. C0 takes one
    // byte, while E0 80 AF has the shape of a three-byte sequence and is spanned whole. E2
    // followed by "A" takes one byte, which leaves the A to be read as a character of its own.
    const Case cases[] = {
        {"ASCII", "A", U'A', 1, true},
        {"two bytes", "\xC3\xA4", U'\u00E4', 2, true},
        {"three bytes", "\xE2\x82\xAC", U'\u20AC', 3, true},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
        {"stray continuation byte", "\x80", 0, 1, false},
        {"overlong two bytes", "\xC0\xAF", 0, 1, false},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 3, false},
        {"surrogate", "\xED\xA0\x80", 0, 3, false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 4, false},
        {"cut short by the end", "\xE2\x82", 0, 2, false},
        {"cut short by an ASCII byte",
         "\xE2"
         "A",
         0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const common::Utf8Sequence sequence = common::decode_utf8(c.text, 0);
        EXPECT_EQ(sequence.length, c.length);
        EXPECT_EQ(sequence.valid, c.valid);
        // The code of an invalid sequence is not compared; the 0 in those rows is a filler.
        if (c.valid) {
            EXPECT_EQ(sequence.code, c.code);
        }
        // The verdict on the whole text equals that on its first sequence because no row has
        // anything after a valid sequence.
        EXPECT_EQ(common::is_valid_utf8(c.text), c.valid);
    }
}

TEST(Utf8, CountsAndCutsCharactersNotBytes)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::size_t length;
        std::size_t characters;
        std::string_view prefix;
    };
    const Case cases[] = {
        {"empty", "", 0, 3, ""},
        {"ASCII, cut", "abcdef", 6, 3, "abc"},
        {"umlauts, cut after the second", "\xC3\xA4\xC3\xB6\xC3\xBC", 3, 2, "\xC3\xA4\xC3\xB6"},
        {"shorter than the cut", "a\xE2\x82\xAC", 2, 5, "a\xE2\x82\xAC"},
        {"cut at nothing", "\xE2\x82\xAC", 1, 0, ""},
        {"four-byte character", "\xF0\x9F\x98\x80z", 2, 1, "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::utf8_length(c.text), c.length);
        EXPECT_EQ(common::utf8_prefix(c.text, c.characters), c.prefix);
    }
}

TEST(Trim, CutsOnlyTheBlanksAsked)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view blanks;
        std::string_view both;
        std::string_view leading;
        std::string_view trailing;
    };
    const Case cases[] = {
        {"nothing to cut", "a b", common::blank, "a b", "a b", "a b"},
        {"blanks at both ends", "  a b  ", common::blank, "a b", "a b  ", "  a b"},
        {"only blanks", "   ", common::blank, "", "", ""},
        {"empty", "", common::blank, "", "", ""},
        {"a tab is not a blank of the file formats", "\ta ", common::blank, "\ta", "\ta ", "\ta"},
        {"tabs where asked", "\t a\t", common::blank_or_tab, "a", "a\t", "\t a"},
        {"CR stays", " a\r ", common::blank, "a\r", "a\r ", " a\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::trim(c.text, c.blanks), c.both);
        EXPECT_EQ(common::trim_leading(c.text, c.blanks), c.leading);
        EXPECT_EQ(common::trim_trailing(c.text, c.blanks), c.trailing);
    }
}

TEST(Quoted, PutsTheNameBetweenDoubleQuotesUnchanged)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::string quoted;
    };
    // An inner quote is not escaped: the five characters of the last case become seven, just the
    // two outer quotes more.
    const Case cases[] = {
        {"plain", "box", "\"box\""},
        {"empty", "", "\"\""},
        {"blanks and quotes kept", " a\"b ", "\" a\"b \""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::quoted(c.text), c.quoted) << c.name;
}

}  // namespace
