// Step 4: pm_ini.inf adapted to the target directory and the language, and
// sent to the program manager in one conversation.

#include "setup/program_group.h"

#include "common/file_exists.h"
#include "common/parse_number.h"
#include "common/text_file.h"
#include "platform/message_queue.h"
#include "platform/program_manager.h"
#include "setup/setup_dialogs.h"

namespace setup {

namespace {

constexpr const char* group_file_name = "pm_ini.inf";

void replace_directory_marks(std::string& text, std::string_view install_dir)
{
    // The inserted directory is not searched again, even when it holds "@@".
    for (std::size_t at = text.find("@@"); at != std::string::npos; at = text.find("@@", at)) {
        text.replace(at, 2, install_dir);
        at += install_dir.size();
    }
}

void apply_language_marks(std::string& text, SetupLanguage language)
{
    for (std::size_t at = text.find("@#"); at != std::string::npos; at = text.find("@#", at)) {
        const std::string_view digit = std::string_view(text).substr(at + 2, 1);
        if (common::parse_number(digit) == static_cast<int>(language)) {
            text.erase(at, 4);
            continue;
        }
        const std::size_t line_end = text.find("\r\n", at);
        text.erase(at, line_end == std::string::npos ? std::string::npos : line_end + 2 - at);
    }
}

void replace_blank_marks(std::string& text)
{
    std::string replaced;
    std::size_t count = 0;
    std::size_t from = 0;
    for (std::size_t at = text.find("@/@"); at != std::string::npos; at = text.find("@/@", from)) {
        replaced.append(text, from, at - from).push_back(' ');
        from = at + 3;
        ++count;
    }
    replaced.append(text, from, std::string::npos);
    replaced.append(5 * count, ' ');
    text = std::move(replaced);
}

void join_lines(std::string& text)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        text[kept++] = text[i];
    }
    text.resize(kept);
}

}  // namespace

std::string apply_group_markers(std::string_view text, std::string_view install_dir, SetupLanguage language)
{
    std::string commands(text);
    replace_directory_marks(commands, install_dir);
    apply_language_marks(commands, language);
    replace_blank_marks(commands);
    join_lines(commands);
    return commands;
}

std::string build_group_commands(SetupState& state, SetupLanguage language)
{
    const std::string path = state.source_dir + group_file_name;
    const common::TextReadResult file = common::file_exists(path)
                                            ? common::read_text_file(path)
                                            : common::TextReadResult{common::ReadStatus::NotFound, {}};
    if (file.status == common::ReadStatus::NotFound) {
        if (language == SetupLanguage::English)
            setup_message(state,
                          "Installation file\r\n" + path + "\r\nnot found. Cannot create Progman-Group.",
                          "Error");
        else
            setup_message(state,
                          "Installationsdatei\r\n" + path +
                              "\r\nnicht gefunden. Programmgruppe kann\r\nnicht erstellt werden.",
                          "Error");
        state.abort_requested = true;
        return {};
    }
    if (file.status != common::ReadStatus::Ok) {
        // Too long or unreadable: nothing half-read goes to the program manager.
        const std::string why =
            file.status == common::ReadStatus::TooLong ? "is longer than 32760 bytes." : "cannot be read.";
        if (language == SetupLanguage::English)
            setup_message(state,
                          "Installation file\r\n" + path + "\r\n" + why + " Cannot create Progman-Group.",
                          "Error");
        else
            setup_message(state,
                          "Installationsdatei\r\n" + path + "\r\n" +
                              (file.status == common::ReadStatus::TooLong ? "ist länger als 32760 Bytes."
                                                                          : "kann nicht gelesen werden.") +
                              " Programmgruppe kann\r\nnicht erstellt werden.",
                          "Error");
        state.abort_requested = true;
        return {};
    }
    return apply_group_markers(file.text, state.install_dir, language);
}

void dde_execute(std::string_view commands)
{
    platform::program_manager_execute(commands);
    // The program manager's answer arrives among the pending messages.
    while (platform::next_event(platform::Wait::No).kind != platform::EventKind::None) {}
}

void create_program_group(SetupState& state, SetupLanguage language)
{
    const platform::Size main = platform::client_size(state.main_window);
    const platform::WindowHandle client = platform::create_window(
        dde_client_window_number, platform::WindowStyle::Dialog, "", {0, 0, main.width / 2, main.height / 4});
    platform::show_window(client);
    platform::bring_to_top(client);

    if (!platform::program_manager_initiate()) {
        if (language == SetupLanguage::English)
            setup_message(state, "PROGMAN.EXE not found. Cannot create program-group.", "Error");
        else
            setup_message(state, "PROGMAN.EXE nicht gefunden.\r\nProgrammgruppe kann nicht erzeugt werden.",
                          "Error");
        state.abort_requested = true;
    } else {
        const std::string commands = build_group_commands(state, language);
        if (!state.abort_requested)
            dde_execute(commands);
        platform::program_manager_terminate();
    }
    platform::destroy_window(client);
}

}  // namespace setup
