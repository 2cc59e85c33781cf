/*
 * Turns a Message name into the text to show, in one language or in both. Every text sits in one
 * constant table as a pair of columns; message picks the row, then the column, and puts the
 * caller's values into the numbered places. both_languages calls message twice, so a text has one
 * source however it is asked for.
 */
#include "help/messages.h"

#include "common/message_table.h"

namespace help {

namespace {

// The rows stand in the order of the enumerators in Message, one row for each; a new name needs
// its row here. ReportTitle and TopicMissing hold both languages in each column, because run_help
// asks for them in English alone.
constexpr common::MessageRow<Message> texts[] = {
    {Message::ReportTitle, "Help/Hilfe", "Help/Hilfe"},
    {Message::FileNotFound, "The help file \"{1}\" cannot be found.",
     "Die Hilfedatei \"{1}\" wurde nicht gefunden."},
    {Message::FileNotShown, "The help file \"{1}\" cannot be shown{2}: {3}.",
     "Die Hilfedatei \"{1}\" kann nicht angezeigt werden{2}: {3}."},
    {Message::AtLine, ", line {1}", ", Zeile {1}"},
    {Message::TopicMissing, "Topic {1} is not in this help file. / Thema {1} ist nicht in dieser Hilfedatei.",
     "Topic {1} is not in this help file. / Thema {1} ist nicht in dieser Hilfedatei."},

    {Message::DefaultTitle, "Help", "Help"},
    {Message::DefaultContentsCaption, "Contents", "Contents"},
    {Message::DefaultBackCaption, "&Back", "&Back"},
    {Message::DefaultNextCaption, "&Next", "&Next"},
    {Message::DefaultPageCaption, "Page", "Page"},

    {Message::NoTopic, "the file holds no #TOPIC", "the file holds no #TOPIC"},
    {Message::UnknownDirective,
     "unknown directive \"#{1}\" (write \"##\" for a text line beginning with \"#\")",
     "unknown directive \"#{1}\" (write \"##\" for a text line beginning with \"#\")"},
    {Message::TextBeforeTopic, "text before the first #TOPIC", "text before the first #TOPIC"},
    {Message::TitleAfterTopic, "#TITLE after the first #TOPIC", "#TITLE after the first #TOPIC"},
    {Message::LabelsNeedFour, "#LABELS needs four captions separated by \"|\"",
     "#LABELS needs four captions separated by \"|\""},
    {Message::TopicNeedsNumber, "#TOPIC needs a context number (0 or more) before its title",
     "#TOPIC needs a context number (0 or more) before its title"},
    {Message::TopicTwice, "topic {1} occurs twice", "topic {1} occurs twice"},
    {Message::TopicWithoutTitle, "#TOPIC {1} has no title", "#TOPIC {1} has no title"},
    {Message::PageBeforeTopic, "#PAGE before the first #TOPIC", "#PAGE before the first #TOPIC"},
    {Message::CannotOpen, "the file cannot be opened", "the file cannot be opened"},
    {Message::CannotRead, "the file cannot be read", "the file cannot be read"},
    {Message::TooLarge, "the file is larger than 1 MiB", "the file is larger than 1 MiB"},
};

}  // namespace

// The first value goes to {1}, the second to {2}: AtLine in German with the value 12 gives ",
// Zeile 12".
std::string message(Message id, Language language, std::initializer_list<std::string_view> values)
{
    const common::MessageRow<Message>& row = common::message_row(texts, id);
    return common::fill_places(language == Language::English ? row.english : row.german, values);
}

std::string both_languages(Message id, std::initializer_list<std::string_view> values)
{
    // A text whose columns already name both languages, such as TopicMissing, would come out twice
    // here.
    return message(id, Language::English, values) + "\n\n" + message(id, Language::German, values);
}

}  // namespace help
