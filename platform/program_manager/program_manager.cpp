// The program manager's stand-in on the desktop: it answers the conversation
// when the user's menu directory can be made, and turns the classic command
// text into freedesktop menu entries there, one directory per program group:
//   $XDG_DATA_HOME/applications/<group>/<item>.desktop
// (~/.local/share when XDG_DATA_HOME is not set). The command text comes from
// a file, so names are reduced to safe file names and nothing in an item's
// command line can leave the entry's Exec key.

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/trim.h"
#include "platform/program_manager.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Conversation {
    bool open = false;
    fs::path applications;
    std::string group;  // the group the next items go into
};

Conversation& conversation()
{
    static Conversation c;
    return c;
}

fs::path applications_directory()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/')
        return fs::path(data) / "applications";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / ".local" / "share" / "applications";
}

// Letters, digits, "-" and "_" are kept; every other byte becomes "_", so no
// name can climb out of the directory or hide itself.
std::string file_name_for(std::string_view name)
{
    std::string safe;
    for (const char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_';
        safe += keep ? c : '_';
    }
    return safe.empty() ? std::string("_") : safe;
}

std::string trim(std::string_view text) { return std::string(common::trim(text, common::blank_or_tab)); }

struct Command {
    std::string name;
    std::vector<std::string> arguments;
};

// "[Name(a,b,"c,d")][Other]": commands in brackets, arguments split at
// commas outside double quotes.
std::vector<Command> parse_commands(std::string_view text)
{
    std::vector<Command> commands;
    std::size_t i = 0;
    while ((i = text.find('[', i)) != std::string_view::npos) {
        ++i;
        Command command;
        const std::size_t open = text.find_first_of("([]", i);
        const std::size_t name_end = open == std::string_view::npos ? text.size() : open;
        command.name = trim(text.substr(i, name_end - i));
        i = name_end;
        if (i < text.size() && text[i] == '(') {
            ++i;
            std::string argument;
            bool quoted = false;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (c == '"') {
                    quoted = !quoted;
                } else if (!quoted && c == ',') {
                    command.arguments.push_back(trim(argument));
                    argument.clear();
                } else if (!quoted && c == ')') {
                    ++i;
                    break;
                } else {
                    argument += c;
                }
            }
            command.arguments.push_back(trim(argument));
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

bool is(const Command& command, std::string_view name)
{
    if (command.name.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(command.name[i])) !=
            std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

std::string argument(const Command& command, std::size_t index)
{
    return index < command.arguments.size() ? command.arguments[index] : std::string();
}

// A value of a desktop entry key: one line, without control characters.
std::string entry_value(std::string_view text)
{
    std::string value;
    for (const char c : text)
        value += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    return value;
}

// One argument of the Exec key, quoted as the desktop entry format wants it:
// inside double quotes with ", `, $ and \ escaped, then "\" doubled for the
// string value and "%" doubled for the field codes.
std::string exec_argument(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : entry_value(text)) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (const char c : quoted) {
        if (c == '\\')
            value += '\\';
        if (c == '%')
            value += '%';
        value += c;
    }
    return value;
}

fs::path group_directory(const Conversation& c, std::string_view group)
{
    return c.applications / file_name_for(group);
}

// AddItem(command line, name, icon path, icon index, x, y, directory, ...):
// the program is the command line up to its first blank, the rest its one argument.
void add_item(const Conversation& c, const Command& command)
{
    const std::string line = argument(command, 0);
    if (line.empty() || c.group.empty())
        return;
    const std::size_t blank = line.find(' ');
    const std::string program = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : trim(line.substr(blank + 1));
    std::string name = argument(command, 1);
    if (name.empty())
        name = fs::path(program).filename().string();
    std::string directory = argument(command, 6);
    if (directory.empty())
        directory = fs::path(program).parent_path().string();

    std::error_code error;
    const fs::path folder = group_directory(c, c.group);
    fs::create_directories(folder, error);
    std::ofstream out(folder / (file_name_for(name) + ".desktop"), std::ios::binary | std::ios::trunc);
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=" << entry_value(name) << "\n"
        << "Exec=" << exec_argument(program) << (rest.empty() ? "" : " " + exec_argument(rest)) << "\n";
    if (!directory.empty())
        out << "Path=" << entry_value(directory) << "\n";
    const std::string icon = argument(command, 2);
    if (!icon.empty() && icon.front() == '/')
        out << "Icon=" << entry_value(icon) << "\n";
    out << "Terminal=false\n";
}

void delete_group(const Conversation& c, std::string_view group)
{
    std::error_code error;
    const fs::path folder = group_directory(c, group);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".desktop")
            fs::remove(entry.path(), error);
    fs::remove(folder, error);  // only when nothing else is left in it
}

}  // namespace

bool program_manager_initiate()
{
    Conversation& c = conversation();
    c = Conversation{};
    c.applications = applications_directory();
    std::error_code error;
    fs::create_directories(c.applications, error);
    if (!fs::is_directory(c.applications, error))
        return false;
    c.open = true;
    return true;
}

void program_manager_execute(std::string_view commands)
{
    Conversation& c = conversation();
    if (!c.open)
        return;
    // Commands the stand-in does not know are passed over, as the program
    // manager leaves a rejected command unreported.
    for (const Command& command : parse_commands(commands)) {
        if (is(command, "CreateGroup") || is(command, "ShowGroup")) {
            c.group = argument(command, 0);
            std::error_code error;
            if (!c.group.empty())
                fs::create_directories(group_directory(c, c.group), error);
        } else if (is(command, "AddItem")) {
            add_item(c, command);
        } else if (is(command, "DeleteItem") || is(command, "ReplaceItem")) {
            std::error_code error;
            if (!c.group.empty())
                fs::remove(group_directory(c, c.group) / (file_name_for(argument(command, 0)) + ".desktop"),
                           error);
        } else if (is(command, "DeleteGroup")) {
            delete_group(c, argument(command, 0));
            if (argument(command, 0) == c.group)
                c.group.clear();
        }
    }
}

void program_manager_terminate() { conversation().open = false; }

}  // namespace platform
