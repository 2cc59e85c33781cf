// The Info dialog: the version and info text, printing that text through the
// text editor, and switching the interface language.

#include "viewer/shell/info_dialog.h"

#include <string>

#include "common/file_exists.h"
#include "common/format_number.h"
#include "common/text_file.h"
#include "platform/message_box.h"
#include "platform/program_start.h"
#include "platform/window.h"
#include "viewer/navigation_state.h"
#include "viewer/settings_file.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/panel_display.h"
#include "viewer/shell/run_viewer.h"
#include "viewer/shell/show_message.h"

namespace viewer {

namespace {

// The whole info text file, line ends included. A file that cannot be held
// (longer than the text limit) or read shows the same text as a missing one.
std::string info_text(const Program& program)
{
    if (common::file_exists(program.info_file_name)) {
        common::TextReadResult read = common::read_text_file(program.info_file_name);
        if (read.status == common::ReadStatus::Ok)
            return std::move(read.text);
    }
    return std::string(messages::no_additional_information.in(is_german(program)));
}

}  // namespace

void fill_info_dialog(Program& program)
{
    const std::string text = info_text(program);
    show_dialog(program, DialogKind::InfoDialog);
    platform::set_window_text(dialog_control(program, DialogKind::InfoDialog, info::text), text);
    platform::set_checked(
        dialog_control(program, DialogKind::InfoDialog, is_german(program) ? info::german : info::english),
        true);
}

void print_info_text(Program& program)
{
    if (!common::file_exists(program.info_file_name)) {
        show_message_pair(program, messages::no_info_text);
        return;
    }
    // Asked directly, not as a message: two buttons, and the pointer is left alone.
    const bool german_ui = is_german(program);
    if (platform::message_box(program.current_output_window, messages::print_info_question.in(german_ui),
                              messages::print_info_title.in(german_ui),
                              platform::MessageButtons::OkCancel) != platform::MessageAnswer::Ok)
        return;
    const int result = platform::start_program("notepad.exe " + program.info_file_name);
    if (result < 32) {
        const std::string code = common::format_integer(result);
        show_message_pair(program, messages::info_editor_not_started, {code});
    }
}

void switch_language(Program& program)
{
    program.option_flags.set(OptionFlag::german, platform::is_checked(dialog_control(
                                                     program, DialogKind::InfoDialog, info::german)));
    const bool saved = save_settings(program);
    destroy_dialog(program, DialogKind::InfoDialog);

    // The old panel stays until the settings and the model are read again:
    // the reload fits the model to the output window's client area and owns
    // its messages by it, so that window must still exist.
    const platform::WindowHandle old_panel = program.dialogs[slot(DialogKind::ControlPanel)];
    if (saved) {
        initialise_program(program);
    } else {
        // Reading back settings that were not written would bring back the
        // defaults of a missing file and lose the user's file name, view,
        // colours and search word: all of it stays, only the texts change.
        set_language_texts(program);
        program.navigation.mode_hints = build_mode_hints(is_german(program));
    }
    const bool panel_was_output = old_panel && program.current_output_window == old_panel;
    destroy_dialog(program, DialogKind::ControlPanel);

    build_dialog(program, DialogKind::ControlPanel, "");
    if (panel_was_output)
        program.current_output_window = program.dialogs[slot(DialogKind::ControlPanel)];
    refresh_panel(program);
    show_dialog(program, DialogKind::ControlPanel);
    // The Info dialog is still the active part of the program.
    disable_panel(program);

    build_dialog(program, DialogKind::InfoDialog, "");
    fill_info_dialog(program);
}

void info_command(Program& program)
{
    build_dialog(program, DialogKind::InfoDialog, "");
    fill_info_dialog(program);
    disable_panel(program);
    program.quit_requested = false;
    do {
        const platform::Event event = next_event(program, platform::Wait::UntilEvent);
        if (event.kind == platform::EventKind::ControlNotification) {
            switch (event.control_id) {
            case info::exit: program.quit_requested = true; break;
            case info::print: print_info_text(program); break;
            case info::english:
            case info::german: switch_language(program); break;
            default: break;
            }
        } else if (event.kind == platform::EventKind::CloseRequest) {
            program.quit_requested = true;
        }
    } while (!program.quit_requested);
    platform::enable_window(program.dialogs[slot(DialogKind::ControlPanel)], true);
    destroy_dialog(program, DialogKind::InfoDialog);
    // The Info loop's end must not end the main loop as well.
    program.quit_requested = false;
}

}  // namespace viewer
