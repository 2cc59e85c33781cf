// The model file in the text editor, which runs beside the viewer: the viewer
// neither waits for it nor looks at what it does.

#include "viewer/shell/edit_model_file.h"

#include <string>

#include "common/format_number.h"
#include "platform/program_start.h"
#include "viewer/shell/show_message.h"

namespace viewer {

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
