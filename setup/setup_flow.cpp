// The installer's frame: the painted main window, the four steps with the
// abort question between them, and the final message.

#include "setup/setup_flow.h"

#include <utility>

#include "platform/interface_language.h"
#include "platform/message_queue.h"
#include "platform/screen.h"
#include "setup/install_files.h"
#include "setup/messages.h"
#include "setup/program_group.h"
#include "setup/setup_dialogs.h"

namespace setup {

// Runs the installer from opening the main window to the closing message. run_setup prepares the
// state and the window, and run_steps then goes through the steps until abort_requested is set,
// which is both the way to abort and the normal end. Steps report through setup_step and
// abort_requested; the loop asks before aborting and steps back when the answer is No.
// choose_language moves setup_step on by itself, while the loop does so for the other steps.
void choose_language(SetupState& state)
{
    for (;;) {
        const std::uint8_t choice =
            choose_from_list(state, message(Message::LanguageListTitle, state.setup_language),
                             state.languages, static_cast<std::uint8_t>(state.languages.size()));
        // Moved on before the answer is examined, so that a No to the abort question, which goes
        // one step back, returns to the language list.
        state.setup_step = next_step(state.setup_step);
        if (choice == 0) {
            state.abort_requested = true;
        } else if (choice > state.languages.size()) {
            state.setup_step = previous_step(state.setup_step);
            setup_message(state, message(Message::MissingSelection, state.setup_language),
                          message(Message::MissingSelectionCaption, state.setup_language));
            continue;
        }
        // The list number becomes the language directly, so the enum's values must follow the
        // order of state.languages: 1 for English, 2 for German.
        state.setup_language = static_cast<SetupLanguage>(choice);
        platform::set_interface_language(state.setup_language == SetupLanguage::German
                                             ? platform::InterfaceLanguage::German
                                             : platform::InterfaceLanguage::English);
        return;
    }
}

namespace {

// The abort question's language: the chosen one, else both.
SetupLanguage question_language(const SetupState& state)
{
    return state.setup_language == SetupLanguage::English || state.setup_language == SetupLanguage::German
               ? state.setup_language
               : SetupLanguage::None;
}

}  // namespace

void run_steps(SetupState& state)
{
    state.abort_requested = false;
    state.setup_step = SetupStep::ChooseLanguage;
    while (!state.abort_requested) {
        const platform::Event event = platform::next_event(platform::Wait::No);
        // show_progress takes events itself and leaves a close request in main_window_closed. The
        // flag is cleared as it is read, or each later pass would ask again.
        const bool closed =
            (event.kind == platform::EventKind::CloseRequest && event.window == state.main_window) ||
            std::exchange(state.main_window_closed, false);
        if (closed && state.setup_step > SetupStep::ChooseLanguage &&
            state.setup_step < SetupStep::Finished) {
            // Asked before the next step runs: a step started with the abort
            // already requested would end without the question (the program
            // group silently skipped). No goes on with that step.
            if (confirm_abort(state, question_language(state)))
                state.abort_requested = true;
            continue;
        }
        if (closed)
            state.abort_requested = true;

        switch (state.setup_step) {
        case SetupStep::ChooseLanguage: choose_language(state); break;
        case SetupStep::ChoosePath:
            choose_install_path(state, state.setup_language);
            state.setup_step = next_step(state.setup_step);
            break;
        case SetupStep::InstallFiles:
            install_files(state, state.setup_language);
            state.setup_step = next_step(state.setup_step);
            break;
        case SetupStep::CreateProgramGroup:
            create_program_group(state, state.setup_language);
            state.setup_step = next_step(state.setup_step);
            break;
        // Past the last step the flag just ends the loop; the question below is skipped because
        // the step is no longer below Finished.
        default: state.abort_requested = true; break;
        }

        if (state.setup_step < SetupStep::Finished && state.abort_requested) {
            if (!confirm_abort(state, question_language(state))) {
                state.abort_requested = false;
                state.setup_step = previous_step(state.setup_step);
            }
        }
    }
}

int run_setup()
{
    SetupState state;
    state.languages = {message(Message::EnglishItem, SetupLanguage::None),
                       message(Message::GermanItem, SetupLanguage::None)};
    const platform::Size screen = platform::screen_size();
    // The paint callback holds a reference to the local state, so the window must be destroyed
    // before run_setup returns, as it is below.
    state.main_window = platform::create_setup_window(
        main_window_number, message(Message::MainWindowTitle, SetupLanguage::None, {state.product_name}),
        {0, 0, screen.width, screen.height},
        [&state](platform::SetupPainter& painter, platform::Size client) {
            paint_background(state, painter, client);
        });

    run_steps(state);

    // Shown after an abort as well as after a full run; if the language list was cancelled, the
    // text is the German one.
    setup_message(state, message(Message::SetupReady, state.setup_language), state.product_name);
    close_progress(state);
    platform::destroy_window(state.main_window);
    return 0;
}

}  // namespace setup
