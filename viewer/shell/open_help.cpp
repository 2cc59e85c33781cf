// The help file runs beside the viewer, which neither waits for the help
// viewer nor looks at what it does.

#include "viewer/shell/open_help.h"

#include "platform/help_viewer.h"

namespace viewer {

void open_help(Program& program)
{
    // No owner: the help viewer lives on its own. Its outcome is not used.
    platform::start_help_viewer(platform::WindowHandle{}, program.help_file_name,
                                platform::HelpCommand::Contents, 0);
}

}  // namespace viewer
