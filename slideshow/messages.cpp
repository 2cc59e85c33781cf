/*
 * Looks up a text by its name in a constant table and fills the caller's values into its numbered
 * places. The language only picks the column, so a row with the same words in both columns reads
 * alike for either.
 */
#include "slideshow/messages.h"

#include "common/message_table.h"

namespace slideshow {

namespace {

constexpr common::MessageRow<Message> texts[] = {
    {Message::ReadError, "Error {1} reading {2} / Fehler {1} beim Lesen von {2}",
     "Error {1} reading {2} / Fehler {1} beim Lesen von {2}"},
    {Message::ReadErrorCaption, "Error/Fehler", "Error/Fehler"},
    {Message::LanguageQuestion, "Please select language.|Bitte wählen Sie eine Sprache.",
     "Please select language.|Bitte wählen Sie eine Sprache."},
    {Message::LanguageButtons, "English|Deutsch", "English|Deutsch"},
    {Message::ViewerMissing,
     "The help viewer orbelo-help is missing beside this program; the slide show cannot be shown.",
     "Das Hilfeprogramm orbelo-help fehlt neben diesem Programm; die Diashow kann nicht gezeigt werden."},
    {Message::ViewerMissingCaption, "Error", "Fehler"},
};

}  // namespace

std::string message(Message id, Language language, std::initializer_list<std::string_view> values)
{
    const common::MessageRow<Message>& row = common::message_row(texts, id);
    // For the values "75" and "3d_ini.dat" the ReadError row begins "Error 75 reading 3d_ini.dat";
    // its German half uses both values again.
    return common::fill_places(language == Language::English ? row.english : row.german, values);
}

}  // namespace slideshow
