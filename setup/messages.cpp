// The installer's texts. The texts are the product's own, kept byte for byte:
// line breaks are CR LF, as the message boxes show them.

#include "setup/messages.h"

#include "common/message_table.h"

namespace setup {

namespace {

// Holds the English and German wording of the installer's texts in one constant table and turns a
// message name plus a language into a finished string. message() finds the row through
// message_texts(), picks one of its two columns and has the given values put into the places {1}
// and {2}. The rows follow the order of the enum in messages.h, and a new name there needs a row
// here. Some rows, such as the title and buttons of the language list, hold the same words in both
// columns because they are shown before a language is chosen.
constexpr common::MessageRow<Message> texts[] = {
    {Message::LanguageListTitle, "Select language / Sprache auswählen",
     "Select language / Sprache auswählen"},
    {Message::EnglishItem, "English", "English"},
    {Message::GermanItem, "Deutsch", "Deutsch"},
    {Message::CancelButton, "&Cancel/Abbrechen", "&Cancel/Abbrechen"},
    {Message::OkButton, "&OK", "&OK"},
    {Message::MissingSelection, "Missing selection.\r\nKeine Auswahl.",
     "Missing selection.\r\nKeine Auswahl."},
    {Message::MissingSelectionCaption, "Error/Fehler", "Error/Fehler"},
    {Message::MainWindowTitle, "{1} - Setup", "{1} - Setup"},
    {Message::SetupReady, "Setup ready.", "Setup beendet."},

    {Message::PathTitle, "Select path for {1}", "Verzeichnis auswählen"},
    {Message::PathPrompt,
     "Please enter/edit correct pathname:", "In welchem Verzeichnis soll {1} installiert werden?"},
    {Message::PathDoesNotExist, "Path doesn't exist. Create it?", "Pfad existiert nicht. Einrichten?"},
    {Message::WrongPathname, "Wrong pathname \r\n{1}", "Wrong pathname \r\n{1}"},
    {Message::WrongPathnameCreating, "Wrong Pathname\r\n{1}", "Falscher Pfadname\r\n{1}"},
    {Message::WrongPathnameCreatingCaption, "Error", "Fehler"},
    {Message::AbortQuestion, "Abort setup?", "Setup vorzeitig beenden?"},
    {Message::AbortQuestionCaption, "Cancel", "Abbruch"},
    {Message::AbortQuestionBothLanguages, "Abort setup?\r\nSetup vorzeitig beenden?",
     "Abort setup?\r\nSetup vorzeitig beenden?"},
    {Message::AbortQuestionBothLanguagesCaption, "Cancel/Abbruch", "Cancel/Abbruch"},

    {Message::InstallingTitle, "Installing", "Installation"},
    {Message::ProgressText, "Source: {1}\r\nDestination: {2}", "Quelle: {1}\r\nZiel: {2}"},
    {Message::SetupFinished, "Setup finished.", "Setup abgeschlossen."},
    {Message::SetupSuccessful, "Setup successful finished.", "Setup erfolgreich abgeschlossen."},
    {Message::MissingFilesWarning, "Missing files may endanger Orbelo operations.",
     "Fehlende Dateien könnten korrekte Funktion von Orbelo gefährden."},
    {Message::InstallListMissing, "Installation file\r\n{1}\r\nnot found.",
     "Installationsdatei\r\n{1}\r\nnicht gefunden."},
    {Message::SourceMissing, "File\r\n{1}\r\nnot found.", "Datei\r\n{1}\r\nnicht gefunden."},
    {Message::InstallFailure, "Unknown problem during installation. Disk full or write protected?\r\n{1}",
     "Installationsproblem. Diskette voll oder schreibgeschützt?\r\n{1}"},
    {Message::FormerRelease, "Former release of file\r\n{1}\r\nexists. Update?",
     "Ältere Version der Datei\r\n{1}\r\nexistiert. Datei aktualisieren?"},
    {Message::IdenticalRelease, "Probably identical release of file\r\n{1}\r\nexists. Overwrite?",
     "Wahrscheinlich identische Version der Datei\r\n{1}\r\nexistiert. Überschreiben?"},
    {Message::MoreRecentRelease, "More recent release of file\r\n{1}\r\nalready exists. Overwrite?",
     "Neuere Version der Datei\r\n{1}\r\nexistiert bereits. Dennoch überschreiben?"},

    {Message::CannotOpen, "Cannot open", "Cannot open"},
    {Message::CannotRead, "Cannot read", "Cannot read"},
    {Message::CannotCreate, "Cannot create", "Cannot create"},
    {Message::CannotWrite, "Cannot write", "Cannot write"},
    {Message::ListTooLong, "{1} is longer than 32760 bytes (error 1)",
     "{1} is longer than 32760 bytes (error 1)"},

    {Message::ProgramManagerMissing, "PROGMAN.EXE not found. Cannot create program-group.",
     "PROGMAN.EXE nicht gefunden.\r\nProgrammgruppe kann nicht erzeugt werden."},
    {Message::GroupFileMissing, "Installation file\r\n{1}\r\nnot found. Cannot create Progman-Group.",
     "Installationsdatei\r\n{1}\r\nnicht gefunden. Programmgruppe kann\r\nnicht erstellt werden."},
    {Message::GroupFileTooLong,
     "Installation file\r\n{1}\r\nis longer than 32760 bytes. Cannot create Progman-Group.",
     "Installationsdatei\r\n{1}\r\nist länger als 32760 Bytes. Programmgruppe kann\r\nnicht erstellt "
     "werden."},
    {Message::GroupFileUnreadable, "Installation file\r\n{1}\r\ncannot be read. Cannot create Progman-Group.",
     "Installationsdatei\r\n{1}\r\nkann nicht gelesen werden. Programmgruppe kann\r\nnicht erstellt werden."},
    {Message::GroupNotWritten, "Cannot create program-group.\r\n{1}",
     "Programmgruppe kann nicht erzeugt werden.\r\n{1}"},

    {Message::ErrorCaption, "Error", "Error"},
    {Message::InfoCaption, "Info", "Info"},
    {Message::InformationCaption, "Information", "Information"},
};

}  // namespace

// Gives out the whole row with its places still unfilled, so that both languages can be compared:
// for PathTitle the English side reads "Select path for {1}", while the German side has no place
// at all. The table is constant, so nothing about a row changes between calls.
const common::MessageRow<Message>& message_texts(Message id) { return common::message_row(texts, id); }

// The result is a string of its own, so the values may be views of temporaries: they are needed
// only until the call returns. Texts without places are asked for with no values.
std::string message(Message id, SetupLanguage language, std::initializer_list<std::string_view> values)
{
    const common::MessageRow<Message>& row = message_texts(id);
    // Only English is tested for, so any other value, None included, takes the German column;
    // SetupReady for None gives "Setup beendet.". A text meant for a user who has not chosen yet
    // needs both languages in both columns, as AbortQuestionBothLanguages has.
    const std::string_view text = language == SetupLanguage::English ? row.english : row.german;
    // The order of the values in the call must match the numbers in the table: ProgressText takes
    // the source first for {1} and the destination second for {2}. A value may lack a place in one
    // language: PathPrompt gets the product name for both, but only the German text shows it.
    return common::fill_places(text, values);
}

}  // namespace setup
