// orbelo-help: shows one help file at its contents or at a context number.
// It is started as a process of its own and stays open until the user closes it.

#include "help/run_help.h"
#include "platform/help_window.h"

int main(int argc, char** argv)
{
    const platform::HelpSession session = platform::start_help_session(argc, argv);
    return help::run_help(session.arguments, session.program_directory);
}
