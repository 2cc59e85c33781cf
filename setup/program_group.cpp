// Step 4: pm_ini.inf adapted to the target directory and the language, and
// sent to the program manager in one conversation.

#include "setup/program_group.h"

#include "common/file_exists.h"
#include "common/text_file.h"
#include "platform/message_queue.h"
#include "platform/program_manager.h"
#include "setup/messages.h"
#include "setup/setup_dialogs.h"

namespace setup {

namespace {

// Reads the installer's group file, fits it to the chosen directory and language, and has the
// program manager carry out the resulting commands. create_program_group runs the step: it opens a
// window, starts the conversation, lets build_group_commands prepare the text, sends it through
// dde_execute and ends the conversation. Failures are shown in a box and passed on through
// abort_requested in the shared state, which must be false on entry since it decides whether
// anything is sent.
constexpr const char* group_file_name = "pm_ini.inf";

using platform::CommandText;

// "Cannot create program-group." and the first thing that went wrong.
void report_unwritten_group(SetupState& state, SetupLanguage language, const std::string& problem)
{
    setup_message(state, message(Message::GroupNotWritten, language, {problem}),
                  message(Message::ErrorCaption, language));
    state.abort_requested = true;
}

}  // namespace

CommandText build_group_commands(SetupState& state, SetupLanguage language)
{
    const std::string path = state.source_dir + group_file_name;
    // A file that is not there gets the NotFound status without a read, and so ends in the same
    // error branch as a failed read.
    const common::TextReadResult file = common::file_exists(path)
                                            ? common::read_text_file(path)
                                            : common::TextReadResult{common::ReadStatus::NotFound, {}};
    if (file.status != common::ReadStatus::Ok) {
        // Too long or unreadable: nothing half-read goes to the program manager.
        const Message problem = file.status == common::ReadStatus::NotFound  ? Message::GroupFileMissing
                                : file.status == common::ReadStatus::TooLong ? Message::GroupFileTooLong
                                                                             : Message::GroupFileUnreadable;
        setup_message(state, message(problem, language, {path}), message(Message::ErrorCaption, language));
        state.abort_requested = true;
        // The empty result is not an error sign by itself; the caller goes by abort_requested.
        return {};
    }
    return apply_group_markers(file.text, state.install_dir, language);
}

std::vector<std::string> dde_execute(const CommandText& commands)
{
    std::vector<std::string> problems = platform::program_manager_execute(commands);
    // The program manager's answer arrives among the pending messages.
    while (platform::next_event(platform::Wait::No).kind != platform::EventKind::None) {}
    return problems;
}

void create_program_group(SetupState& state, SetupLanguage language)
{
    const platform::Size main = platform::client_size(state.main_window);
    const platform::WindowHandle client = platform::create_window(
        dde_client_window_number, platform::WindowStyle::Dialog, "", {0, 0, main.width / 2, main.height / 4});
    platform::show_window(client);
    platform::bring_to_top(client);

    if (!platform::program_manager_initiate()) {
        setup_message(state, message(Message::ProgramManagerMissing, language),
                      message(Message::ErrorCaption, language));
        state.abort_requested = true;
    } else {
        const CommandText commands = build_group_commands(state, language);
        std::vector<std::string> problems;
        // Building the commands may have failed and set the flag. Nothing is sent then, but the
        // conversation still has to be ended.
        if (!state.abort_requested)
            problems = dde_execute(commands);
        // A conversation that was started is ended here whether or not anything was sent, and
        // before the box about an unwritten group, so it does not stay open while the user reads
        // that.
        platform::program_manager_terminate();
        if (!problems.empty())
            report_unwritten_group(state, language, problems.front());
    }
    platform::destroy_window(client);
}

}  // namespace setup
