#pragma once
// The help files of Orbelo and their reader; free of Qt so it is tested headless.
//
// A help file is text, UTF-8 (a file that is not valid UTF-8 is read as
// Windows-1252), with CR LF or LF line ends. A line beginning with "#" is a
// directive:
//   #TITLE text               the window title (before the first topic)
//   #LABELS a|b|c|d           captions of the viewer's controls in the file's
//                             language: contents list, back, next, page
//   #TOPIC number title       starts a topic; the first topic is the contents
//   #PAGE heading             starts the next page of the topic (a slide)
//   ##text                    a text line that begins with "#"
//   #- text                   a comment, not shown
// Every other line is text of the current page. Text before the first #PAGE
// of a topic is a page of its own, under the topic's title; blank lines at
// the start and end of a page are dropped.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/messages.h"

namespace help {

struct HelpPage {
    std::string heading;
    std::string text;  // lines joined with "\n"
};

struct HelpTopic {
    unsigned long number = 0;
    std::string title;
    std::vector<HelpPage> pages;  // at least one
};

struct HelpLabels {
    std::string contents = message(Message::DefaultContentsCaption, Language::English);
    std::string back = message(Message::DefaultBackCaption, Language::English);
    std::string next = message(Message::DefaultNextCaption, Language::English);
    std::string page = message(Message::DefaultPageCaption, Language::English);
};

struct HelpDocument {
    std::string title;
    HelpLabels labels;
    std::vector<HelpTopic> topics;  // at least one; the first is the contents
};

struct HelpParseResult {
    std::optional<HelpDocument> document;
    int error_line = 0;  // 1-based, 0 when the error belongs to no line
    std::string error;   // English, for the report
};

// The largest help file read; help texts are far smaller.
inline constexpr std::size_t max_help_file_bytes = 1 << 20;

// `text` is UTF-8.
HelpParseResult parse_help_text(std::string_view text);

// File bytes to UTF-8: unchanged when they are valid UTF-8, else decoded as
// Windows-1252. A UTF-8 byte-order mark is dropped.
std::string decode_help_bytes(std::string_view bytes);

// Reads, decodes and parses the file; a file that cannot be read or is
// larger than max_help_file_bytes is an error of no line.
HelpParseResult read_help_file(const std::filesystem::path& path);

// A page's text as HTML for the window: lines that follow one another make a
// paragraph, reflowed to the window's width; blank lines separate paragraphs;
// lines that begin with a blank keep their layout in a fixed-pitch block
// (tables, examples). Every character of the text is shown as written.
std::string page_html(std::string_view text);

// The index of the topic with this context number, if the document has it.
std::optional<std::size_t> find_topic(const HelpDocument& document, unsigned long number);

}  // namespace help
