// The installer's message table: one row per message, in order, and values
// filled in where the text has its places.

#include "setup/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using setup::Message;
using setup::SetupLanguage;

TEST(SetupMessages, EveryRowStandsInItsPlace)
{
    // The cast from a counter works only while the enumerators run from 0 without gaps.
    // InformationCaption is the upper bound, so a message added after it goes unchecked until the
    // bound is moved.
    for (int i = 0; i <= static_cast<int>(Message::InformationCaption); ++i) {
        const Message id = static_cast<Message>(i);
        const common::MessageRow<Message>& row = setup::message_texts(id);
        SCOPED_TRACE(row.english);
        EXPECT_EQ(row.name, id);
        EXPECT_NE(row.german, nullptr);
    }
}

TEST(SetupMessages, ValuesAreFilledInOnce)
{
    struct Case {
        const char* name;
        Message id;
        SetupLanguage language;
        // An initializer_list does not own its elements. The array behind this one lives as long
        // as the table row it was written in, so the loop below reads rows by reference, and a
        // copy of a row must not outlive the table.
        std::initializer_list<std::string_view> values;
        std::string text;
    };
    const Case cases[] = {
        {"English", Message::ProgressText, SetupLanguage::English, {"a", "b"}, "Source: a\r\nDestination: b"},
        {"German", Message::ProgressText, SetupLanguage::German, {"a", "b"}, "Quelle: a\r\nZiel: b"},
        {"no language chosen reads German", Message::SetupReady, SetupLanguage::None, {}, "Setup beendet."},
        {"a value holding a place is not filled in again",
         Message::SourceMissing,
         SetupLanguage::English,
         {"/x{1}y"},
         "File\r\n/x{1}y\r\nnot found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(setup::message(c.id, c.language, c.values), c.text);
    }
}

}  // namespace
