// The stand-in's commands. An item's command line is split into the program,
// its one argument and a field code; nothing in it can leave the entry's Exec
// key, and nothing that came in as data (the target folder) is split: a
// folder holding blanks is one part of the program's path.

#include "platform/desktop/program_manager_stand_in.h"

#include <sys/stat.h>

#include <cerrno>
#include <initializer_list>
#include <system_error>

#include "platform/desktop/command_text.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/file_types.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/key_file.h"

namespace platform::desktop {

namespace {

namespace fs = std::filesystem;

// What looking a file up found: whether it is a regular file, and the
// system's error when it could not be examined at all (not merely missing).
struct Lookup {
    bool is_file = false;
    int error = 0;
};

Lookup look_up(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {false, errno == ENOENT || errno == ENOTDIR ? 0 : errno};
    return {S_ISREG(info.st_mode), 0};
}

fs::path absolute_in(const fs::path& name, const fs::path& directory)
{
    if (name.is_absolute())
        return name.lexically_normal();
    std::error_code error;
    const fs::path base = directory.is_absolute() ? directory : fs::absolute(directory, error);
    return (base / name).lexically_normal();
}

// The first failure to examine a path, for the report when nothing was found.
struct Unexamined {
    fs::path path;
    int error = 0;
    void note(const fs::path& looked_at, const Lookup& found)
    {
        if (error == 0 && found.error != 0) {
            path = looked_at;
            error = found.error;
        }
    }
};

// A relative name of a file counts from the first of `bases` in which it
// exists, else from the last. Setup names the program with the target as the
// user typed it, so "3d/Orbelo" started in "3d" is the current directory's
// "3d/Orbelo", not "3d/3d/Orbelo".
fs::path absolute_in_first(const fs::path& name, std::initializer_list<fs::path> bases,
                           Unexamined& unexamined)
{
    fs::path found;
    for (const fs::path& base : bases) {
        found = absolute_in(name, base);
        const Lookup lookup = look_up(found);
        unexamined.note(found, lookup);
        if (lookup.is_file)
            break;
    }
    return found;
}

// An item's command line: the program, one argument and a field code
// ("%f": the file the desktop hands over) at its end.
struct CommandLine {
    fs::path program;
    std::string argument;
    std::string field_code;
    Unexamined unexamined;  // set when the program was not found for want of an answer
};

bool ends_in_field_code(const Field& line, std::string& code)
{
    for (const char* candidate : {" %f", " %F", " %u", " %U"}) {
        const std::size_t at = line.text.size() - 3;
        if (line.text.size() > 3 && line.text.ends_with(candidate) && !line.is_data(at) &&
            !line.is_data(at + 1) && !line.is_data(at + 2)) {
            code = std::string(candidate).substr(1);
            return true;
        }
    }
    return false;
}

// The program is the longest run of words from the start that names an
// existing file (relative names count from the current directory, then from
// `directory`) or a program on PATH; the rest is its one argument. Words are
// split only at blanks of the command text itself. When nothing is found,
// the whole line is the program: directory names may hold blanks.
CommandLine split_command_line(Field line, const fs::path& current, const fs::path& directory)
{
    CommandLine split;
    if (ends_in_field_code(line, split.field_code))
        line = trimmed_field(line.part(0, line.text.size() - 3));
    for (std::size_t end = line.text.size(); end > 0;) {
        const std::string word = trimmed_field(line.part(0, end)).text;
        if (word.empty())
            break;
        fs::path named;
        if (word.find('/') == std::string::npos) {
            named = find_on_path(word);
        } else {
            named = absolute_in_first(word, {current, directory}, split.unexamined);
            if (!look_up(named).is_file)
                named.clear();
        }
        if (!named.empty()) {
            split.program = named;
            split.argument = trimmed_field(line.part(end, line.text.size())).text;
            split.unexamined = {};
            return split;
        }
        // The next shorter run ends at the blank before this one's end.
        do {
            --end;
        } while (end > 0 && (line.text[end] != ' ' || line.is_data(end)));
    }
    split.program =
        line.text.find('/') == std::string::npos ? fs::path(line.text) : absolute_in(line.text, directory);
    return split;
}

std::string exec_value(const CommandLine& split)
{
    std::string exec = exec_argument(split.program.string());
    // GLib looks the program up before it undoes the "%%" of the format, so
    // a program whose path holds a "%" is started through env (no shell).
    if (split.program.string().find('%') != std::string::npos) {
        const fs::path env = find_on_path("env");
        exec = exec_argument(env.empty() ? "/usr/bin/env" : env.string()) + " " + exec;
    }
    if (!split.argument.empty())
        exec += " " + exec_argument(split.argument);
    if (!split.field_code.empty())
        exec += " " + split.field_code;
    return exec;
}

// AddItem(command line, name, icon path, icon index, x, y, directory, ...).
void add_item(Problems& problems, StandIn& s, const Command& command)
{
    const Field& line = argument(command, 0);
    if (line.text.empty() || s.group.empty())
        return;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    const std::string given_directory = argument(command, 6).text;
    const fs::path start_in = given_directory.empty() ? current : absolute_in(given_directory, current);
    const CommandLine split = split_command_line(line, current, start_in);
    if (split.unexamined.error != 0)
        problems.add("Cannot examine", split.unexamined.path, split.unexamined.error);
    std::string name = argument(command, 1).text;
    if (name.empty())
        name = split.program.filename().string();
    fs::path directory = given_directory.empty() ? split.program.parent_path() : start_in;
    if (directory.empty())
        directory = current;

    std::string entry = "[Desktop Entry]\nType=Application\nName=" + entry_value(name) +
                        "\nExec=" + exec_value(split) + "\nPath=" + entry_value(directory.string()) + "\n";
    const std::string icon = argument(command, 2).text;
    if (!icon.empty()) {
        Unexamined ignored;
        s.group_icon =
            install_icon(problems, s.folders, absolute_in_first(icon, {current, start_in}, ignored));
        entry += "Icon=" + s.group_icon + "\n";
    }
    entry += "Terminal=false\nCategories=Graphics;3DGraphics;Viewer;\n";
    RegisteredTypes types;
    if (!split.field_code.empty())
        types = register_file_types(problems, s.folders, split.program.parent_path());
    if (!types.all.empty()) {
        entry += "MimeType=";
        for (const std::string& type : types.all)
            entry += type + ";";
        entry += "\n";
    }
    const fs::path written = group_directory(s.folders, s.group) / (file_name_for(name) + ".desktop");
    const bool made = write_text_file(problems, written, entry);
    write_group_menu(problems, s.folders, s.group, s.group_icon);
    if (made && !types.all.empty()) {
        offer_as_default(problems, s.folders, types.own, desktop_file_id(s.group, written));
        // The cache of which entry handles which type, as file managers read it.
        run_quietly({"update-desktop-database", s.folders.applications.string()});
    }
}

void create_or_show_group(Problems& problems, StandIn& s, const Command& command)
{
    s.group = argument(command, 0).text;
    if (s.group.empty())
        return;
    // A group created again starts afresh: a second install in the other
    // language leaves no entry of the first behind.
    if (is_command(command, "CreateGroup")) {
        remove_entries(problems, s.folders, s.group);
        s.group_icon.clear();
    }
    if (make_directories(problems, group_directory(s.folders, s.group)))
        write_group_menu(problems, s.folders, s.group, s.group_icon);
}

}  // namespace

std::optional<StandIn> open_stand_in(const MenuFolders& folders)
{
    Problems ignored;
    if (!make_directories(ignored, folders.applications))
        return std::nullopt;
    return StandIn{folders, {}, {}};
}

std::vector<std::string> run_commands(StandIn& s, const CommandText& text)
{
    Problems problems;
    for (const Command& command : parse_commands(text)) {
        if (is_command(command, "CreateGroup") || is_command(command, "ShowGroup")) {
            create_or_show_group(problems, s, command);
        } else if (is_command(command, "AddItem")) {
            add_item(problems, s, command);
        } else if (is_command(command, "DeleteItem") || is_command(command, "ReplaceItem")) {
            if (!s.group.empty()) {
                remove_path(problems, group_directory(s.folders, s.group) /
                                          (file_name_for(argument(command, 0).text) + ".desktop"));
                write_group_menu(problems, s.folders, s.group, s.group_icon);
            }
        } else if (is_command(command, "DeleteGroup")) {
            delete_group(problems, s.folders, argument(command, 0).text);
            if (argument(command, 0).text == s.group)
                s.group.clear();
        }
    }
    return std::move(problems.lines);
}

}  // namespace platform::desktop
