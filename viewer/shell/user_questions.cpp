/*
 * Asks the user for paths, a yes or no, and a keyword, and returns the answers without acting on
 * them. The path questions fill a chooser request with owner, title, filter and start folder, and
 * return what the chooser gives. They start in the current model's folder; loading has a second
 * choice when no model file exists. The program record is read but not changed here.
 */
#include "viewer/shell/user_questions.h"

#include <filesystem>
#include <system_error>

#include "common/file_exists.h"
#include "import/model_formats.h"
#include "platform/file_chooser.h"
#include "platform/file_services.h"
#include "platform/input_box.h"
#include "platform/message_box.h"
#include "platform/mouse.h"
#include "platform/shipped_files.h"

namespace viewer {

namespace {

// The choosers open where the current model is, when it is a file.
std::string folder_of_current_model(const Program& program)
{
    // A name without a file behind it gives an empty folder.
    if (!common::file_exists(program.current_file_name))
        return {};
    std::error_code error;
    // A bare name such as A.3DL has an empty parent path, so it is made absolute first. The error
    // argument turns a failure to resolve it into an empty folder instead of an exception.
    const std::filesystem::path model = std::filesystem::absolute(program.current_file_name, error);
    return error ? std::string() : model.parent_path().string();
}

}  // namespace

std::string load_start_folder(const Program& program, const std::string& program_directory)
{
    // This test decides between the two sources. If the model exists but its path cannot be
    // resolved, the result is empty, not the share folder.
    if (common::file_exists(program.current_file_name))
        return folder_of_current_model(program);
    return platform::installed_share_folder(program_directory);
}

std::string choose_model_to_load(Program& program)
{
    const bool german_ui = is_german(program);
    platform::FileChooserRequest request{
        program.current_output_window, std::string(messages::load_chooser_title.in(german_ui)), "*.3DL", ""};
    // Besides the format's own files, the meshes and molecules the importers open.
    request.more_filters = {
        {std::string(messages::mesh_filter_name.in(german_ui)),
         importer::chooser_patterns(importer::ModelKind::mesh)},
        {std::string(messages::molecule_filter_name.in(german_ui)),
         importer::chooser_patterns(importer::ModelKind::molecule)},
        {std::string(messages::all_models_filter_name.in(german_ui)), importer::all_model_patterns()}};
    // The program directory matters only while the current model name has no file.
    request.directory = load_start_folder(program, platform::program_directory());
    return platform::choose_file(request);
}

std::string choose_model_to_save(Program& program)
{
    const bool german_ui = is_german(program);
    // The values go by position: owner, title, filter, proposed name, for_saving. Three of them
    // are strings, so reordering those fields could still compile and mix them up.
    platform::FileChooserRequest request{
        program.current_output_window, std::string(messages::save_chooser_title.in(german_ui)),
        std::string(messages::save_chooser_filter.in(german_ui)), "NONAME.3DL",
        /*for_saving=*/true};
    request.directory = folder_of_current_model(program);
    // A model may be the user's own hand-written file: replacing it is asked.
    request.confirm_overwrite = true;
    return platform::choose_file(request);
}

// Pattern and proposed name come from the caller, "*.BMP" with "NONAME.BMP" for instance, so one
// function serves both picture formats of the View menu.
std::string choose_export_path(Program& program, const Text& title, const char* pattern,
                               const char* proposed_name)
{
    platform::FileChooserRequest request;
    request.owner = program.current_output_window;
    request.title = title.in(is_german(program));
    request.filter = pattern;
    request.proposed_name = proposed_name;
    request.for_saving = true;
    // Pictures are made again at will: no question before one is replaced.
    request.directory = folder_of_current_model(program);
    return platform::choose_file(request);
}

bool ask_load_simplified(Program& program, const importer::ImportMessage& too_large)
{
    const importer::ImportMessage question = importer::load_simplified_question();
    const bool german_ui = is_german(program);
    // The numbers come first, then a blank line, then the question, both in the same language.
    const std::string text = (german_ui ? too_large.german : too_large.english) + "\r\n\r\n" +
                             (german_ui ? question.german : question.english);
    platform::set_pointer_shape(platform::PointerShape::Arrow);
    const bool yes =
        platform::message_box(program.current_output_window, text, messages::question_title.in(german_ui),
                              platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
    // Busy is set after No as well as Yes; bringing the arrow back is left to the caller.
    platform::set_pointer_shape(platform::PointerShape::Busy);
    return yes;
}

std::string ask_view_keyword(Program& program)
{
    const bool german_ui = is_german(program);
    // The text goes back unchecked, an empty one included; the View menu passes it straight on to
    // save_view_under_keyword.
    return platform::input_box(program.current_output_window, messages::save_view_title.in(german_ui),
                               messages::save_view_prompt.in(german_ui), "");
}

}  // namespace viewer
