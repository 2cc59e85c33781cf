// orbelo-help: shows one help file at its contents or at a context number.
// It is started as a process of its own and stays open until the user closes
// it. Its command line is read before the window system is started, so
// --help, --version and a usage error need no display.

#include <optional>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "help/help_request.h"
#include "help/run_help.h"
#include "platform/help_window.h"

namespace {

constexpr common::ProgramSynopsis synopsis{
    .name = "orbelo-help",
    .forms = "FILE contents\nFILE context NUMBER",
    .description = "Shows the help file FILE at its contents, or at the topic of the context NUMBER (at the\n"
                   "contents, with a note, when the file has no such topic), until its window is closed.\n"
                   "A FILE without a directory is looked up in the current directory, then beside the\n"
                   "program; its name matches regardless of case. A FILE whose name begins with \"-\"\n"
                   "follows \"--\".\n",
    .epilogue = "Exit status: 0 when the window was closed, 1 without a display or when the file cannot be\n"
                "shown (a box says why), 2 for a usage error.\n",
    .most_operands = 3,
};

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> operands;
    if (const auto status = common::answer_standard_options(synopsis, argc, argv, operands))
        return *status;
    const std::optional<help::HelpRequest> request = help::parse_help_arguments(operands);
    if (!request)
        return common::report_usage_error(common::invoked_name(synopsis, argc, argv), help::usage_problem);
    // The window system gets no arguments: the command line is all read.
    int window_system_argc = 1;
    const platform::HelpSession session = platform::start_help_session(window_system_argc, argv);
    return help::run_help(*request, session.program_directory);
}
