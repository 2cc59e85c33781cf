// Start-up, the panel's loop, the command table and the view command.

#include "viewer/shell/run_viewer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "common/file_exists.h"
#include "platform/file_drop.h"
#include "platform/file_services.h"
#include "platform/interface_language.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/session_end.h"
#include "platform/shipped_files.h"
#include "platform/window.h"
#include "viewer/messages.h"
#include "viewer/render/prepare_view.h"
#include "viewer/scene/builtin_logo.h"
#include "viewer/scene/model_reader.h"
#include "viewer/scene/model_writer.h"
#include "viewer/settings_file.h"
#include "viewer/shell/colour_tuning.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/edit_model_file.h"
#include "viewer/shell/info_dialog.h"
#include "viewer/shell/kept_copies.h"
#include "viewer/shell/model_loads.h"
#include "viewer/shell/navigation.h"
#include "viewer/shell/open_help.h"
#include "viewer/shell/panel_display.h"
#include "viewer/shell/panel_fields.h"
#include "viewer/shell/show_message.h"
#include "viewer/shell/user_questions.h"

namespace viewer {

namespace {

platform::WindowHandle panel_window(const Program& program)
{
    return program.dialogs[slot(DialogKind::ControlPanel)];
}

bool radio_checked(const Program& program, int id)
{
    return platform::is_checked(platform::find_control(panel_window(program), id));
}

// The panel stays disabled while the chooser and the load run, so that no second panel command is
// started from it meanwhile. The refresh then shows the new model's name and counts.
void load_command(Program& program)
{
    disable_panel(program);
    load_model(program, choose_model_to_load(program));
    enable_panel_as_output(program);
    refresh_panel(program);
}

// A name from outside made absolute, so that the settings file names the
// same file whatever directory the program starts in.
std::string absolute_name(const std::string& name)
{
    // The error_code overload reports failure without throwing; the name is then used as given.
    // lexically_normal works on the text alone: "/a/b/../c.3dl" becomes "/a/c.3dl".
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return error ? name : absolute.lexically_normal().string();
}

// Like load_command, but the name is already known and is marked as coming from outside, so that a
// missing file is reported.
void drop_command(Program& program, const std::string& file_name)
{
    disable_panel(program);
    load_model(program, file_name, ModelName::from_outside);
    enable_panel_as_output(program);
    refresh_panel(program);
}

void save_command(Program& program)
{
    disable_panel(program);
    const std::string name = choose_model_to_save(program);
    // A copy left by an earlier save of the same file is the user's to decide on first.
    if (!name.empty())
        offer_kept_copies(program, {name});
    // Comes after the question, so that a copy is settled before the new content replaces the
    // file.
    save_model_file(program, name);
    enable_panel_as_output(program);
}

// Returns a reference so that the colour dialog can change the stored colour in place. The
// background decides which one, as in refresh_panel.
Rgb& presentation_colour(Program& program)
{
    return program.option_flags.has(OptionFlag::black_background) ? program.colours.presentation_colour_black
                                                                  : program.colours.presentation_colour_white;
}

// The glasses select which pair of eye colours is tuned; the pair holds one set for the black and
// one for the white background.
void tune_command(Program& program)
{
    ColourSettings& c = program.colours;
    if (program.option_flags.has(OptionFlag::red_blue_glasses))
        tune_colours(program, std::string(messages::tune_red_blue_title), c.eye_colours_black_red_blue,
                     c.eye_colours_white_red_blue);
    else
        tune_colours(program, std::string(messages::tune_red_green_title), c.eye_colours_black_red_green,
                     c.eye_colours_white_red_green);
    refresh_panel(program);
}

}  // namespace

// Depends on the interface language, so initialise_program calls it only after the settings have
// been read for the last time.
void set_language_texts(Program& program)
{
    if (is_german(program)) {
        program.version_line = messages::version_line.german;
        program.info_file_name = platform::find_shipped_file("infodeut.txt", platform::program_directory());
        program.help_file_name = "Voduvud.eru";
    } else {
        program.version_line = messages::version_line.english;
        program.info_file_name = platform::find_shipped_file("infoengl.txt", platform::program_directory());
        program.help_file_name = "Vuvidiv.avu";
    }
}

void disable_panel(Program& program) { platform::enable_window(panel_window(program), false); }

// Ends what disable_panel began. Making the panel the output window also matters to others: the
// shift fields take their limits from it, next_event compares mouse events with it, and the
// question about kept copies is shown over it.
void enable_panel_as_output(Program& program)
{
    platform::enable_window(panel_window(program), true);
    platform::bring_to_top(panel_window(program));
    program.current_output_window = panel_window(program);
}

platform::Event next_event(Program& program, platform::Wait wait)
{
    platform::Event event = platform::next_event(wait);
    // A mouse event with a button held over the output window becomes a MouseButtonEvent; other
    // events pass unchanged. The last test rules out the case where both handles are empty and
    // would compare equal.
    if (event.kind == platform::EventKind::MouseEvent && event.button_held &&
        event.window == program.current_output_window && event.window)
        event.kind = platform::EventKind::MouseButtonEvent;
    return event;
}

// Reads the settings, then loads a model. It can run more than once in a session, so the steps
// meant for the first run guard themselves: the offer of kept copies by a flag, the start file by
// being cleared.
void initialise_program(Program& program)
{
    const platform::Size surface = program.current_output_window
                                       ? platform::client_size(program.current_output_window)
                                       : platform::screen_size();
    program.view.surface_width = surface.width;
    program.view.surface_height = surface.height;
    // A sink set by the caller is kept. This comes before the settings and the model are read, so
    // that their messages have somewhere to go.
    if (!program.message_sink)
        use_message_boxes(program);
    load_settings(program);
    if (!program.kept_copies_offered) {
        // Set before asking, so that the questions are put once per session whatever the answers
        // are.
        program.kept_copies_offered = true;
        // The name of the current model comes from the settings, which is why they are read before
        // this. If old content was put back they are read again, as they may have changed.
        if (offer_kept_copies(program,
                              {program.settings_file, program.current_file_name, program.start_file}))
            load_settings(program);
    }
    // SIGTERM, SIGHUP or the display going away save the settings as Quit
    // does, from here on: the start-up load may already show a message.
    platform::on_session_end([&program] { write_settings_file(program); });
    set_language_texts(program);
    platform::set_interface_language(is_german(program) ? platform::InterfaceLanguage::German
                                                        : platform::InterfaceLanguage::English);
    if (!program.start_file.empty()) {
        // Only the first start reads it; a language switch reads the settings' file.
        const std::string named = absolute_name(program.start_file);
        // The name is copied first, then cleared before the load, so that a later run goes on to
        // the branches below.
        program.start_file.clear();
        load_model(program, named, ModelName::from_outside);
    } else if (common::file_exists(program.current_file_name)) {
        // Only a file that still exists is loaded; if the last model is gone, the built-in logo
        // takes its place.
        load_model(program, program.current_file_name);
    } else {
        load_builtin_logo(program);
    }
}

// Settings, language and model are in place before the panel is built, and the panel is filled
// before it is shown. After the loop the settings are saved while the session-end handler is still
// set, so there is no gap in which a session end would go unsaved.
void run_viewer(Program& program)
{
    program.option_flags.value = 10;
    program.settings_file =
        platform::settings_file_path(platform::this_program_settings_place(), platform::MakeFolder::Yes);
    platform::set_pointer_shape(platform::PointerShape::Arrow);
    initialise_program(program);
    build_dialog(program, DialogKind::ControlPanel, "");
    refresh_panel(program);
    show_dialog(program, DialogKind::ControlPanel);
    program.quit_requested = false;
    main_loop(program);
    save_settings(program);
    // The handler holds a reference to program, so it must not outlive this run.
    platform::on_session_end({});
    destroy_dialog(program, DialogKind::ControlPanel);
}

// Sleeps between events and tests for quitting after each one. A command such as the view runs its
// own loop inside the dispatch, so this loop stands still until it returns.
void main_loop(Program& program)
{
    do {
        const platform::Event event = next_event(program, platform::Wait::UntilEvent);
        if (event.kind == platform::EventKind::ControlNotification)
            dispatch_panel_command(program, event.control_id);
        else if (event.kind == platform::EventKind::CloseRequest)
            program.quit_requested = true;
        else if (event.kind == platform::EventKind::FileDrop)
            drop_command(program, platform::dropped_file());
    } while (!program.quit_requested);
}

void dispatch_panel_command(Program& program, int control_id)
{
    switch (control_id) {
    case panel::orbelo: view_command(program); break;
    case panel::load: load_command(program); break;
    case panel::save: save_command(program); break;
    case panel::help: open_help(program); break;
    case panel::quit: program.quit_requested = true; break;
    case panel::info: info_command(program); break;
    case panel::stereo_on:
    case panel::stereo_off:
        // Both radios of a pair lead here, and the state is read from one fixed radio instead of
        // the id that arrived. The flag therefore comes out the same whichever of the two sends
        // the notification.
        program.option_flags.set(OptionFlag::stereo_on, radio_checked(program, panel::stereo_on));
        break;
    case panel::white_background:
    case panel::black_background:
        program.option_flags.set(OptionFlag::black_background,
                                 radio_checked(program, panel::black_background));
        break;
    case panel::red_green:
    case panel::red_blue:
        program.option_flags.set(OptionFlag::red_blue_glasses, radio_checked(program, panel::red_blue));
        break;
    case panel::radii_on:
    case panel::radii_off:
        program.option_flags.set(OptionFlag::show_radii, radio_checked(program, panel::radii_on));
        break;
    case panel::presentation_palette:
        choose_colour(program, presentation_colour(program));
        refresh_panel(program);
        break;
    case panel::search_palette:
        choose_colour(program, program.colours.search_colour);
        refresh_panel(program);
        break;
    case panel::editor: edit_model_file(program); break;
    case panel::tune: tune_command(program); break;
    default:
        // Controls that are neither a command nor a field are ignored.
        if (is_panel_field(control_id))
            run_field_command(program, control_id);
        break;
    }
}

// The view window and its bitmap live only as long as this call: run_view creates them and returns
// when the window is asked to close, and the rest is cleaned up here.
void view_command(Program& program)
{
    disable_panel(program);
    program.navigation.navigation_mode = NavigationMode::distance;
    // Each frame turns the view by the real pointer.
    prepare_view(program, std::nullopt);
    run_view(program);
    // Empty when the window could not be created; run_view then returns at once.
    if (program.view_window) {
        platform::destroy_window(program.view_window);
        program.view_window = {};
    }
    // current_surface points into view_bitmap without owning it, so it is cleared before the
    // bitmap is freed.
    program.current_surface = nullptr;
    program.view_bitmap.reset();
    // run_view made the view window the output window; this replaces the handle of the window just
    // destroyed.
    enable_panel_as_output(program);
    // Steps made with the mouse can have changed values the panel shows, such as the distance.
    refresh_panel(program);
}

}  // namespace viewer
