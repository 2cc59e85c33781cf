// Step 3: install.inf read whole, line by line: language filter, destination
// mapping, the version question for an existing file, progress, and the copy.

#include "setup/install_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/copy_file.h"
#include "common/cp1252.h"
#include "common/file_exists.h"
#include "common/parse_number.h"
#include "common/replace_file.h"
#include "common/text_file.h"
#include "common/trim.h"
#include "common/utf8.h"
#include "platform/file_services.h"
#include "setup/messages.h"
#include "setup/setup_dialogs.h"

namespace setup {

namespace {

constexpr const char* install_list_name = "install.inf";
// 36 clock ticks of 55 ms.
constexpr std::int64_t closing_pause_microseconds = 36 * 55'000;

// Pads with zeros on the left and keeps the last `width` digits: 7 in width 2 gives "07", 123
// gives "23". The fixed width is what lets two file stamps be compared as plain text.
std::string digits(unsigned value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text.substr(text.size() - width);
}

// "What went wrong (error N)", N being the system's error number.
std::string error_description(Message what, const std::string& path, int number)
{
    return message(what, SetupLanguage::English) + " " + path + ": " + common::error_reason(number) +
           " (error " + std::to_string(number) + ")";
}

// Writes `bytes` as the whole new content of `path`; the error description on failure.
std::optional<std::string> write_file(const std::string& path, std::string_view bytes)
{
    const common::WriteResult written =
        common::replace_file(path, bytes, std::nullopt, common::Placement::RenameOnly);
    if (!written.ok())
        return error_description(Message::CannotWrite, path, written.error);
    return std::nullopt;
}

// The copy is written beside the destination and renamed over it once it is
// complete, so that a failure (a full disk) leaves the old file as it was and
// no half-written program behind; a destination with a second hard link is
// replaced all the same, the other names keeping the old file. The programs
// must stay programs: the copy keeps the source's permission bits. It keeps
// the source's last-write time too, as "cp -p" does, so that installing the
// same release again finds the same stamps.
std::optional<std::string> copy_file(const std::string& source, const std::string& destination)
{
    std::error_code same_error;
    // A file copied onto itself stays as it is (written in place, the copy
    // would read back what it had just written).
    if (std::filesystem::equivalent(source, destination, same_error))
        return std::nullopt;
    const common::CopyResult copied = common::copy_file(
        source, destination,
        {.keep_permissions = true, .keep_last_write_time = true, .placement = common::Placement::RenameOnly});
    if (copied.ok())
        return std::nullopt;
    static constexpr Message what[] = {Message::CannotOpen, Message::CannotRead, Message::CannotCreate,
                                       Message::CannotWrite};
    return error_description(what[static_cast<int>(copied.step)], copied.path(source, destination),
                             copied.error);
}

std::string version_question(SetupLanguage language, const std::string& source_stamp,
                             const std::string& destination_stamp, const std::string& destination)
{
    const int order = source_stamp.compare(destination_stamp);
    const Message question = order > 0    ? Message::FormerRelease
                             : order == 0 ? Message::IdenticalRelease
                                          : Message::MoreRecentRelease;
    return message(question, language, {destination});
}

void report_failure(SetupState& state, SetupLanguage language, const std::string& description)
{
    setup_message(state, message(Message::InstallFailure, language, {description}),
                  message(Message::ErrorCaption, language));
    state.abort_requested = true;
}

void closing_sequence(SetupState& state, SetupLanguage language, const std::string& title)
{
    if (state.missing_files) {
        show_progress(state, title, message(Message::SetupFinished, language), 100);
        platform::pause_with_messages(closing_pause_microseconds);
        setup_message(state, message(Message::MissingFilesWarning, language),
                      message(Message::InformationCaption, language));
        state.abort_requested = true;
    } else {
        show_progress(state, title, message(Message::SetupSuccessful, language), 100);
        platform::pause_with_messages(closing_pause_microseconds);
    }
    close_progress(state);
}

}  // namespace

// Splits at the first comma, so later commas belong to the destination. "a.exe,@W/b.exe" gives
// source_dir plus "a.exe" and the unmapped destination "@W/b.exe". Without a comma the whole line
// serves as both name and destination. source_dir must already end in a separator.
InstallEntry parse_install_line(const SetupState& state, std::string_view line)
{
    InstallEntry entry;
    const std::size_t comma = line.find(',');
    const std::string_view name = line.substr(0, comma);
    const std::string_view destination = comma == std::string_view::npos ? line : line.substr(comma + 1);
    // A leading quote marks text to be written instead of a file to be copied: "hello",a.txt gives
    // the source "hello without its closing quote, and the destination a.txt. The source keeps at
    // least the opening quote even if nothing follows it, so install_files can drop one character
    // without a length check.
    if (!line.empty() && line.front() == '"') {
        entry.is_literal = true;
        // The text ends one character before the comma, which is taken to be
        // the closing quote; the source keeps the opening one.
        entry.source = std::string(name.substr(0, name.size() > 1 ? name.size() - 1 : name.size()));
        entry.destination = std::string(destination);
        return entry;
    }
    entry.source = state.source_dir + std::string(name);
    entry.destination = std::string(destination);
    return entry;
}

// "@W/x.ini" becomes windows_dir, a separator and "x.ini"; "@S/" does the same with system_dir.
// The prefixes are matched with exact case. Everything else is appended directly to install_dir,
// which must therefore end in a separator already.
std::string map_destination(const SetupState& state, std::string_view destination)
{
    if (destination.starts_with("@W/"))
        return state.windows_dir + separator + std::string(destination.substr(3));
    if (destination.starts_with("@S/"))
        return state.system_dir + separator + std::string(destination.substr(3));
    return state.install_dir + std::string(destination);
}

bool passes_language_filter(std::string_view source, SetupLanguage language)
{
    if (source.find('.') == std::string_view::npos || source.size() < 3)
        return true;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(source[source.size() - 2]) != 'L' || upper(source[source.size() - 1]) != 'G')
        return true;
    return common::parse_number(source.substr(source.size() - 3)) == static_cast<int>(language);
}

std::string file_stamp(const std::string& path)
{
    const std::optional<platform::FileStamp> stamp = platform::last_write_stamp(path);
    if (!stamp)
        return {};
    const unsigned date = stamp->date;
    const unsigned time = stamp->time;
    return digits((date >> 9) + 1980, 4) + "/" + digits((date >> 5) & 15, 2) + "/" + digits(date & 31, 2) +
           " " + digits(time >> 11, 2) + "." + digits((time >> 5) & 63, 2) + digits((time & 31) * 2, 2);
}

void install_files(SetupState& state, SetupLanguage language)
{
    const std::string title = message(Message::InstallingTitle, language);
    state.missing_files = false;
    ensure_trailing_separator(state.source_dir);
    ensure_trailing_separator(state.install_dir);
    state.windows_dir = platform::windows_directory();
    state.system_dir = platform::system_directory();

    const std::string list_path = state.source_dir + install_list_name;
    if (!common::file_exists(list_path)) {
        setup_message(state, message(Message::InstallListMissing, language, {list_path}),
                      message(Message::ErrorCaption, language));
        state.abort_requested = true;
        closing_sequence(state, language, title);
        return;
    }

    const common::TextReadResult list = common::read_text_file(list_path);
    if (list.status != common::ReadStatus::Ok) {
        report_failure(state, language,
                       list.status == common::ReadStatus::TooLong
                           ? message(Message::ListTooLong, language, {list_path})
                           : error_description(Message::CannotRead, list_path, EIO));
        return;
    }
    std::string text = list.text;
    if (!text.ends_with("\r\n"))
        text += "\r\n";
    // Every byte of the file is one character of the decoded text: the
    // percentages count the file's bytes.
    const double total = static_cast<double>(common::utf8_length(text));
    std::string_view unread = text;

    for (;;) {
        unread = common::trim(unread);
        if (unread.empty())
            break;
        const std::size_t end = unread.find("\r\n");
        const std::string_view line = unread.substr(0, end);
        unread = end == std::string_view::npos ? std::string_view{} : unread.substr(end + 2);

        const InstallEntry entry = parse_install_line(state, line);
        if (!entry.is_literal && !common::file_exists(entry.source)) {
            setup_message(state, message(Message::SourceMissing, language, {entry.source}),
                          message(Message::ErrorCaption, language));
            state.missing_files = true;
            continue;
        }
        if (!passes_language_filter(entry.source, language))
            continue;
        if (entry.destination.empty())
            continue;
        const std::string destination = map_destination(state, entry.destination);

        if (common::file_exists(destination)) {
            const std::string source_stamp = entry.is_literal ? std::string() : file_stamp(entry.source);
            const std::string question =
                version_question(language, source_stamp, file_stamp(destination), destination);
            if (setup_message(state, question, message(Message::InfoCaption, language),
                              platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
                continue;
        }

        const auto percent = static_cast<std::int16_t>(
            (total - static_cast<double>(common::utf8_length(unread))) / total * 100.0);
        const std::string progress = message(Message::ProgressText, language, {entry.source, destination});
        show_progress(state, title, progress, percent);

        const std::optional<std::string> failure =
            entry.is_literal
                ? write_file(destination, common::utf8_to_cp1252(entry.source.substr(1)) + "\r\n")
                : copy_file(entry.source, destination);
        if (failure) {
            report_failure(state, language, *failure);
            return;
        }
    }
    closing_sequence(state, language, title);
}

}  // namespace setup
