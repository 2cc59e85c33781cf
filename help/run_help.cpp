// The help viewer's run: the request, the file, the window.

#include "help/run_help.h"

#include <filesystem>
#include <optional>

#include "help/help_browser.h"
#include "help/help_file.h"
#include "help/messages.h"
#include "platform/help_window.h"

namespace help {
namespace {

// The viewer does not know the user's language: its messages name both.
int report(const std::string& text)
{
    // The title is asked for in English, but its row reads "Help/Hilfe" in either column. The 1
    // below travels through run_help to main as the exit status.
    platform::show_help_problem(message(Message::ReportTitle, Language::English), text);
    return 1;
}

}  // namespace

int run_help(const HelpRequest& request, const std::string& program_directory)
{
    const std::string& name = request.file;
    const std::filesystem::path path = find_help_file(name, program_directory);
    if (path.empty())
        return report(both_languages(Message::FileNotFound, {name}));

    HelpParseResult read = read_help_file(path);
    if (!read.document) {
        const std::string line = std::to_string(read.error_line);
        const auto shown = [&](Language language) {
            const std::string where = read.error_line > 0 ? message(Message::AtLine, language, {line}) : "";
            return message(Message::FileNotShown, language, {name, where, read.error});
        };
        return report(shown(Language::English) + "\n\n" + shown(Language::German));
    }

    // The topic is looked up before the document is moved into the browser; after the move
    // read.document must not be searched.
    std::optional<std::size_t> topic;
    if (request.start == HelpStart::Context)
        topic = find_topic(*read.document, request.context);
    HelpBrowser browser(std::move(*read.document));
    if (topic) {
        browser.show_topic(*topic);
    } else if (request.start == HelpStart::Context) {
        // The contents instead, and a word why.
        browser.set_note(
            message(Message::TopicMissing, Language::English, {std::to_string(request.context)}));
    }
    return platform::run_help_window();
}

}  // namespace help
