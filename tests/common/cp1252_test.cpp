/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 text, first character by character
 * and then for whole files. The first tests call cp1252_to_utf8 and utf8_to_cp1252 directly. The
 * file tests go through three functions that work together: decode_file_text reads the bytes,
 * file_text_encoding tells which encoding they were in, and encode_file_text takes that encoding
 * to write the text back. What matters throughout is that loading and saving a file neither
 * changes its bytes nor loses a character.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Decoding has to give 256 different characters and encoding has to undo it, so the bytes
// Windows-1252 leaves undefined need a character of their own too. If two bytes shared one, the
// second would come back as the first.
TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string bytes;
    // The counter is an int because an 8-bit one would wrap after 255 and never end the loop. Byte
    // 0 is in the string as well, so the conversions must go by length and not stop at a
    // terminator.
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const std::string text = common::cp1252_to_utf8(bytes);
    EXPECT_EQ(common::utf8_to_cp1252(text), bytes);
}

// Serves both directions: bytes is the input when decoding and the expected result when encoding.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST(Cp1252, DecodesToUtf8)
{
    // Bytes 80 to 9F are where Windows-1252 differs from Latin-1: 80 is U+20AC, hence E2 82 AC.
    // From A0 up the byte is the code point itself: DF is U+00DF, hence C3 9F.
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
    // Shows how many question marks broken input costs. A sequence cut short gives one, and the
    // character after it is kept: E2 82 x becomes "?x". C0 can't start a sequence, so the AF after
    // it counts as a stray byte and C0 AF gives two.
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

namespace {

using common::TextEncoding;

// The encoding is chosen once for the whole file. It is UTF-8 here when the bytes are valid UTF-8
// throughout and go beyond ASCII, otherwise Windows-1252. In FC CR LF C3 BC the lone FC is
// invalid, so C3 BC is read as two letters as well.
TEST(FileText, Windows1252UnlessOnlyUtf8CanHoldIt)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        TextEncoding encoding;
        // Equal to bytes except where the file began with a byte-order mark, which is not part of
        // the text and so is not written again.
        std::string written;  // the text written back in that encoding
    };
    // Some literals are split before an "e" because a hexadecimal escape takes in every hex digit
    // that follows it.
    const Case cases[] = {
        {"Windows-1252 stays byte for byte",
         "Gr\xF6\xDF"
         "e\r\n",
         "Gr\xC3\xB6\xC3\x9F"
         "e\r\n",
         TextEncoding::Windows1252,
         "Gr\xF6\xDF"
         "e\r\n"},
        {"a UTF-8 file is read and written as UTF-8",
         "Gr\xC3\xB6\xC3\x9F"
         "e\r\n",
         "Gr\xC3\xB6\xC3\x9F"
         "e\r\n",
         TextEncoding::Utf8,
         "Gr\xC3\xB6\xC3\x9F"
         "e\r\n"},
        {"plain ASCII is Windows-1252", "a,1\r\n", "a,1\r\n", TextEncoding::Windows1252, "a,1\r\n"},
        {"a byte-order mark is skipped",
         "\xEF\xBB\xBF"
         "a,1\r\n",
         "a,1\r\n", TextEncoding::Windows1252, "a,1\r\n"},
        {"a byte-order mark before UTF-8", "\xEF\xBB\xBF\xC3\xA4\r\n", "\xC3\xA4\r\n", TextEncoding::Utf8,
         "\xC3\xA4\r\n"},
        // A line that happens to be valid UTF-8 was read as UTF-8 ("Fu\xDF\x96Weg"
        // as "Fu\u07D6Weg"), and saving then changed the file.
        {"one Windows-1252 line makes the whole file Windows-1252",
         "Gr\xF6\xDF"
         "e\r\nFu\xDF\x96Weg\r\n",
         "Gr\xC3\xB6\xC3\x9F"
         "e\r\nFu\xC3\x9F\xE2\x80\x93Weg\r\n",
         TextEncoding::Windows1252,
         "Gr\xF6\xDF"
         "e\r\nFu\xDF\x96Weg\r\n"},
        {"C3 BC in a Windows-1252 file is two letters and stays two bytes", "\xFC\r\n\xC3\xBC\r\n",
         "\xC3\xBC\r\n\xC3\x83\xC2\xBC\r\n", TextEncoding::Windows1252, "\xFC\r\n\xC3\xBC\r\n"},
        {"a UTF-8 name beside Windows-1252 text is Windows-1252 too", "\xE4\r\n/\xE6\x97\xA5.3DL\r\n",
         "\xC3\xA4\r\n/\xC3\xA6\xE2\x80\x94\xC2\xA5.3DL\r\n", TextEncoding::Windows1252,
         "\xE4\r\n/\xE6\x97\xA5.3DL\r\n"},
        {"the same bytes alone are UTF-8", "Fu\xDF\x96Weg\r\n", "Fu\xDF\x96Weg\r\n", TextEncoding::Utf8,
         "Fu\xDF\x96Weg\r\n"},
        {"a mark later in the file is text", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF", TextEncoding::Utf8,
         "a\xEF\xBB\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::decode_file_text(c.bytes), c.text);
        EXPECT_EQ(common::file_text_encoding(c.bytes), c.encoding);
        // Uses the table's text and encoding, not the results above, so a fault in decoding does
        // not show up here a second time.
        EXPECT_EQ(common::encode_file_text(c.text, c.encoding), c.written);
    }
}

// Windows-1252 is asked for in each case, but the encoder turns to UTF-8 for the whole text when a
// character has no byte or when the bytes would be taken for UTF-8 on the next load.
TEST(FileText, WhatWindows1252CannotHoldIsWrittenInUtf8)
{
    // Before, such a name came back from the settings file as "/??.3DL".
    struct Case {
        const char* name;
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"Japanese", "/\xE6\x97\xA5\xE6\x9C\xAC.3DL", "/\xE6\x97\xA5\xE6\x9C\xAC.3DL"},
        {"umlauts and the euro sign fit", "\xC3\xA4\xE2\x82\xAC", "\xE4\x80"},
        {"a question mark is a question mark", "why?", "why?"},
        {"together with what fits: all of it in UTF-8", "\xC3\xA4 \xE6\x97\xA5", "\xC3\xA4 \xE6\x97\xA5"},
        // "\xC3\xBC" in Windows-1252 is valid UTF-8 and came back as one "ü".
        {"Windows-1252 bytes that read as UTF-8", "\xC3\x83\xC2\xBC", "\xC3\x83\xC2\xBC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = common::encode_file_text(c.text, TextEncoding::Windows1252);
        EXPECT_EQ(written, c.bytes);
        // No encoding is handed over here, so the written bytes must speak for themselves. E4 80
        // does: E4 needs two continuation bytes and has one, so it is read as Windows-1252.
        EXPECT_EQ(common::decode_file_text(written), c.text);
    }
}

// In this string 80 follows 7F directly and is a stray continuation byte, so the file can't be
// UTF-8 and each byte is taken by itself.
TEST(FileText, EveryWindows1252ByteStaysAsItWas)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const std::string text = common::decode_file_text(bytes);
    EXPECT_EQ(common::encode_file_text(text, common::file_text_encoding(bytes)), bytes);
}

}  // namespace
