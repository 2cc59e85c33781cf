/*
 * Checks a reader that takes fields separated by commas or line ends from a text, one per call.
 * The FieldReader holds the text and a position, which read_field_text and read_field both move
 * past the field they read; at_end tells when to stop. read_field gives the field as a number, or
 * nullopt if it does not start with one.
 */
#include "common/read_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> all_fields(std::string_view text)
{
    common::FieldReader reader{text};
    std::vector<std::string> fields;
    // This ends because each read moves on, even over an empty field. A separator at the very end
    // opens no further field: ",,\n" gives three empty ones, not four.
    while (!reader.at_end())
        fields.push_back(common::read_field_text(reader));
    return fields;
}

struct FieldCase {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
};

// A second quote closes the field only before a comma, a line end or the end of the text, so
// "a"b,c" in quotes is one field. Without such a quote the field runs to the end of its line,
// commas included. What exceeds the cap of 255 characters is dropped and does not spill into the
// next field.
const FieldCase field_cases[] = {
    {"commas and lines", "a,b\r\nc\r\n", {"a", "b", "c"}},
    {"bare LF", "a\nb", {"a", "b"}},
    {"empty fields", ",,\n", {"", "", ""}},
    // The CR of an empty CR LF field is its only byte, so it stays.
    {"empty last field of a CR LF line", "a,\r\nb", {"a", "\r", "b"}},
    {"empty CR LF line", "\r\n\r\nx", {"\r", "\r", "x"}},
    {"leading blanks stay", "  7, 8\r\n", {"  7", " 8"}},
    {"lone CR is the field", "\r\n5\r\n", {"\r", "5"}},
    {"CR not before LF stays", "a\rb\r\n", {"a\rb"}},
    {"CR before a comma stays", "a\r,b", {"a\r", "b"}},
    {"CR at the end of the text stays", "a\r", {"a\r"}},
    {"quoted with commas", "\"x,y\",z\r\n", {"x,y", "z"}},
    {"quote that ends the line", "\"x,y\"\r\nz", {"x,y", "z"}},
    {"quoted without closing quote", "\"x,y\r\nz", {"x,y", "z"}},
    {"quote inside a quoted field", "\"a\"b,c\"\r\n", {"a\"b,c"}},
    {"empty quoted field", "\"\",x", {"", "x"}},
    {"opening quote then comma", "\",x\r\n", {",x"}},
    {"quote inside an unquoted field", "a\"b,c", {"a\"b", "c"}},
    {"quoted field at the end of the text", "\"abc\"", {"abc"}},
    {"field longer than the cap", std::string(300, 'x') + ",next", {std::string(255, 'x'), "next"}},
};

TEST(ReadFieldText, Table)
{
    for (const auto& c : field_cases) {
        EXPECT_EQ(all_fields(c.text), c.fields) << c.name;
    }
}

// Every character of the UTF-8 text stands for one byte of the file.
TEST(ReadFieldText, CapCountsCharactersNotUtf8Bytes)
{
    // Each letter takes two bytes, so 255 of them are 510 bytes. A cap on bytes would stop after
    // 127 letters and half of the next one.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "\xC3\xA9";  // é
    std::string expected;
    for (int i = 0; i < 255; ++i)
        expected += "\xC3\xA9";
    EXPECT_EQ(all_fields(text + "\r\n1"), (std::vector<std::string>{expected, "1"}));
}

TEST(ReadFieldText, EndOfTextGivesEmptyField)
{
    common::FieldReader reader{"5"};
    EXPECT_EQ(common::read_field_text(reader), "5");
    EXPECT_TRUE(reader.at_end());
    EXPECT_EQ(common::read_field_text(reader), "");
    // Reading at the end leaves the position where it was.
    EXPECT_EQ(reader.position, 1u);
    reader.position = 10;  // past the end: still no field, and nothing read out of bounds
    EXPECT_EQ(common::read_field_text(reader), "");
}

struct NumberFieldCase {
    const char* name;
    std::string text;
    // nullopt is a read error and differs from 0: a lone point is the number 0, while "abc" is no
    // number.
    std::optional<double> value;
};

TEST(ReadField, NumbersAndReadErrors)
{
    const NumberFieldCase cases[] = {
        {"settings flags", "26\r\n100\r\n", 26},
        {"fraction", "26.9,", 26.9},
        {"blanks and trailing text", "  42abc,", 42},
        {"quoted number", "\"12\",", 12},
        {"lone point", ".\r\n", 0},
        {"hexadecimal", "&H10\r\n", 16},
        {"not a number", "abc\r\n", std::nullopt},
        {"leading tab", "\t5\r\n", std::nullopt},
        {"lone sign", "-\r\n", std::nullopt},
        {"empty line", "\r\n", std::nullopt},
        {"empty text", "", std::nullopt},
    };
    for (const auto& c : cases) {
        common::FieldReader reader{c.text};
        EXPECT_EQ(common::read_field(reader), c.value) << c.name;
    }
}

TEST(ReadField, ReadsSuccessiveValues)
{
    // A comma and a line end separate values alike, so a caller can read on without knowing how
    // they are spread over lines.
    common::FieldReader reader{"1,2.5\r\n-3\r\n"};
    EXPECT_EQ(common::read_field(reader), 1.0);
    EXPECT_EQ(common::read_field(reader), 2.5);
    EXPECT_EQ(common::read_field(reader), -3.0);
    EXPECT_TRUE(reader.at_end());
}

}  // namespace
