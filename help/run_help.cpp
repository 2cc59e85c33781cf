// The help viewer's run: the request, the file, the window.

#include "help/run_help.h"

#include <filesystem>
#include <optional>

#include "help/help_browser.h"
#include "help/help_file.h"
#include "platform/help_window.h"

namespace help {
namespace {

// The viewer does not know the user's language: its messages name both.
int report(const std::string& english, const std::string& german)
{
    platform::show_help_problem("Help/Hilfe", english + "\n\n" + german);
    return 1;
}

}  // namespace

int run_help(const HelpRequest& request, const std::string& program_directory)
{
    const std::string& name = request.file;
    const std::filesystem::path path = find_help_file(name, program_directory);
    if (path.empty())
        return report("The help file \"" + name + "\" cannot be found.",
                      "Die Hilfedatei \"" + name + "\" wurde nicht gefunden.");

    HelpParseResult read = read_help_file(path);
    if (!read.document) {
        const std::string line = std::to_string(read.error_line);
        const std::string where = read.error_line > 0 ? ", line " + line : std::string();
        const std::string wo = read.error_line > 0 ? ", Zeile " + line : std::string();
        return report("The help file \"" + name + "\" cannot be shown" + where + ": " + read.error + ".",
                      "Die Hilfedatei \"" + name + "\" kann nicht angezeigt werden" + wo + ": " + read.error +
                          ".");
    }

    std::optional<std::size_t> topic;
    if (request.start == HelpStart::Context)
        topic = find_topic(*read.document, request.context);
    HelpBrowser browser(std::move(*read.document));
    if (topic) {
        browser.show_topic(*topic);
    } else if (request.start == HelpStart::Context) {
        // The contents instead, and a word why.
        const std::string number = std::to_string(request.context);
        browser.set_note("Topic " + number + " is not in this help file. / Thema " + number +
                         " ist nicht in dieser Hilfedatei.");
    }
    return platform::run_help_window();
}

}  // namespace help
