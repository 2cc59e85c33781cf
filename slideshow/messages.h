#pragma once
// Every text the slide-show launcher shows, by name, in English and German
// side by side (messages.cpp). The texts asked before a language is known
// hold both languages in both columns. "{1}", "{2}" are places for values.

#include <initializer_list>
#include <string>
#include <string_view>

namespace slideshow {

enum class Message {
    ReadError,  // {1} error number, {2} the settings file's name
    ReadErrorCaption,
    LanguageQuestion,  // the alert's lines, separated by "|"
    LanguageButtons,   // its buttons, separated by "|"
    ViewerMissing,
    ViewerMissingCaption,
};

enum class Language { English, German };

std::string message(Message id, Language language, std::initializer_list<std::string_view> values = {});

}  // namespace slideshow
