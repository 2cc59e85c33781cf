// The help file and the model file in the text editor: both run beside the
// viewer, which neither waits for them nor looks at what they do.

#include "viewer/shell/help_and_editor.h"

#include <string>

#include "common/format_number.h"
#include "platform/help_viewer.h"
#include "platform/program_start.h"
#include "viewer/shell/show_message.h"

namespace viewer {

void open_help(Program& program)
{
    // No owner: the help viewer lives on its own. Its outcome is not used.
    platform::start_help_viewer(platform::WindowHandle{}, program.help_file_name,
                                platform::HelpCommand::Contents, 0);
}

void edit_model_file(Program& program)
{
    // The name goes to the editor even when no such file exists: it offers to create it.
    const int result = platform::start_program("notepad.exe " + program.current_file_name);
    if (result >= 32)
        return;
    const std::string code = common::format_integer(result);
    show_message_pair(program, messages::model_editor_not_started, {code});
}

}  // namespace viewer
