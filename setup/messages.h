#pragma once
// Every text the installer shows, by name, in English and German side by
// side (messages.cpp). A text may hold places "{1}", "{2}" for the values
// given with it: a path, the product's name, an error description.

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/message_table.h"
#include "setup/setup_state.h"

namespace setup {

enum class Message {
    // Step 1 and the frame.
    LanguageListTitle,
    EnglishItem,
    GermanItem,
    CancelButton,
    OkButton,
    MissingSelection,
    MissingSelectionCaption,
    MainWindowTitle,  // {1} product
    SetupReady,
    // Step 2.
    PathTitle,   // {1} product
    PathPrompt,  // {1} product
    PathDoesNotExist,
    WrongPathname,          // {1} path: not a plain directory
    WrongPathnameCreating,  // {1} path: cannot be made, or holds a control character
    WrongPathnameCreatingCaption,
    AbortQuestion,
    AbortQuestionCaption,
    AbortQuestionBothLanguages,
    AbortQuestionBothLanguagesCaption,
    // Step 3.
    InstallingTitle,
    ProgressText,  // {1} source, {2} destination
    SetupFinished,
    SetupSuccessful,
    MissingFilesWarning,
    InstallListMissing,  // {1} path
    SourceMissing,       // {1} path
    InstallFailure,      // {1} error description
    FormerRelease,       // {1} destination
    IdenticalRelease,    // {1} destination
    MoreRecentRelease,   // {1} destination
    // The error descriptions: "{what} {path}: {reason} (error {number})".
    CannotOpen,
    CannotRead,
    CannotCreate,
    CannotWrite,
    ListTooLong,  // {1} path
    // Step 4.
    ProgramManagerMissing,
    GroupFileMissing,     // {1} path
    GroupFileTooLong,     // {1} path
    GroupFileUnreadable,  // {1} path
    GroupNotWritten,      // {1} what the program manager could not write
    // Captions used in both languages.
    ErrorCaption,
    InfoCaption,
    InformationCaption,
};

// The English text for English, the German one otherwise (also when no
// language was chosen), with the values put into its places.
std::string message(Message id, SetupLanguage language, std::initializer_list<std::string_view> values = {});

// The English and German texts as the table holds them, for the table's tests.
const common::MessageRow<Message>& message_texts(Message id);

}  // namespace setup
