#include "viewer/shell/user_questions.h"

#include "platform/file_chooser.h"
#include "platform/input_box.h"

namespace viewer {

std::string choose_model_to_load(Program& program)
{
    const bool german_ui = is_german(program);
    return platform::choose_file(
        {program.current_output_window, german_ui ? "Objekte laden" : "Load objects", "*.3DL", ""});
}

std::string choose_model_to_save(Program& program)
{
    const bool german_ui = is_german(program);
    return platform::choose_file({program.current_output_window,
                                  german_ui ? "Objekte speichern" : "Save object(s)",
                                  german_ui ? "*.3D;*.3DL" : "*.3DL", "NONAME.3DL", /*for_saving=*/true});
}

std::string choose_export_path(Program& program, const char* german_title, const char* english_title,
                               const char* pattern, const char* proposed_name)
{
    platform::FileChooserRequest request;
    request.owner = program.current_output_window;
    request.title = is_german(program) ? german_title : english_title;
    request.filter = pattern;
    request.proposed_name = proposed_name;
    request.for_saving = true;
    return platform::choose_file(request);
}

std::string ask_view_keyword(Program& program)
{
    if (is_german(program))
        return platform::input_box(program.current_output_window, "Ansicht abspeichern",
                                   "Bildschirmeinstellung speichern unter (Komma nicht erlaubt!):", "");
    return platform::input_box(program.current_output_window, "Save view",
                               "Keyword to save view parameters / settings  (avoid comma):", "");
}

}  // namespace viewer
