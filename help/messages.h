#pragma once
// Every text the help viewer shows, by name, in English and German side by
// side (messages.cpp). The viewer does not know the user's language: its
// reports give both. The reasons a help file cannot be shown are written for
// its author and read the same in both. "{1}" to "{3}" are places for values.

#include <initializer_list>
#include <string>
#include <string_view>

namespace help {

enum class Message {
    ReportTitle,
    FileNotFound,  // {1} the name asked for
    FileNotShown,  // {1} the name, {2} where (AtLine or nothing), {3} the reason
    AtLine,        // {1} the line number
    TopicMissing,  // {1} the context number
    // A help file without #TITLE or #LABELS.
    DefaultTitle,
    DefaultContentsCaption,
    DefaultBackCaption,
    DefaultNextCaption,
    DefaultPageCaption,
    // Why a help file cannot be shown.
    NoTopic,
    UnknownDirective,  // {1} the directive's word
    TextBeforeTopic,
    TitleAfterTopic,
    LabelsNeedFour,
    TopicNeedsNumber,
    TopicTwice,         // {1} the number
    TopicWithoutTitle,  // {1} the number
    PageBeforeTopic,
    CannotOpen,
    CannotRead,
    TooLarge,
};

enum class Language { English, German };

std::string message(Message id, Language language, std::initializer_list<std::string_view> values = {});

// The English text, an empty line and the German one, with the values filled in.
std::string both_languages(Message id, std::initializer_list<std::string_view> values = {});

}  // namespace help
