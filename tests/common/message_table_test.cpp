// The values a text of a message table names go in where it names them,
// whatever they hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/message_table.h"

namespace common {
namespace {

// Places are numbered from 1, and a value may be used twice or out of order. Text that was put in
// is not searched again: the {2} inside the first value stays, although a second value exists.
TEST(MessageTable, FillPutsEachValueWhereItsNumberStands)
{
    struct Case {
        const char* name;
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"in order",
         "Missing {1} in object {2} .",
         {"ENDLINE", "\"cube\""},
         "Missing ENDLINE in object \"cube\" ."},
        {"another order, as German has it",
         "In Objekt {2} {1} nicht gefunden.",
         {"ENDLINE", "\"cube\""},
         "In Objekt \"cube\" ENDLINE nicht gefunden."},
        {"a value holding a place stays as it is",
         "The file {1} could not be read.",
         {"\"a{2}b.3DL\"", "x"},
         "The file \"a{2}b.3DL\" could not be read."},
        {"a number without a value is kept", "Error {1}: {2}", {"003"}, "Error 003: {2}"},
        {"a brace before no number is text", "{x} of {1}", {"it"}, "{x} of it"},
        {"a place cut off at the end is text", "all {1", {"v"}, "all {1"},
        {"{0} is no place", "{0}{1}", {"v"}, "{0}v"},
        {"a value used twice", "{1} and {1}", {"x"}, "x and x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The views point into the strings of the table, which live until the loop is over.
        std::vector<std::string_view> views(c.values.begin(), c.values.end());
        std::string filled;
        // A braced list has its length fixed in the source, so each count of values needs a call
        // of its own. The default passes exactly two, so a case with three values would need
        // another branch.
        switch (views.size()) {
        case 0: filled = fill_places(c.pattern, {}); break;
        case 1: filled = fill_places(c.pattern, {views[0]}); break;
        default: filled = fill_places(c.pattern, {views[0], views[1]}); break;
        }
        EXPECT_EQ(filled, c.filled);
    }
}

}  // namespace
}  // namespace common
