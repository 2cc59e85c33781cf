// The program manager's stand-in on the desktop: it answers the conversation
// when the user's menu directory can be made, and turns the classic command
// text into freedesktop menu entries there, one directory per program group:
//   $XDG_DATA_HOME/applications/<group>/<item>.desktop
//   $XDG_DATA_HOME/desktop-directories/<group>.directory    the group's folder
//   $XDG_CONFIG_HOME/menus/applications-merged/<group>.menu  its items
// (~/.local/share and ~/.config when the variables are not set). The command
// text comes from a file, so names are reduced to safe file names and nothing
// in an item's command line can leave the entry's Exec key.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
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
    fs::path directories;    // desktop-directories
    fs::path menus;          // menus/applications-merged
    std::string group;       // the group the next items go into
    std::string group_icon;  // the Icon value of its folder: that of its items
};

Conversation& conversation()
{
    static Conversation c;
    return c;
}

// An XDG base directory: the variable when it holds an absolute path, else
// the default below the home directory.
fs::path base_directory(const char* variable, const char* below_home)
{
    const char* value = std::getenv(variable);
    if (value && *value == '/')
        return fs::path(value);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / below_home;
}

fs::path data_directory() { return base_directory("XDG_DATA_HOME", ".local/share"); }
fs::path config_directory() { return base_directory("XDG_CONFIG_HOME", ".config"); }
fs::path applications_directory() { return data_directory() / "applications"; }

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

// Text inside an XML element.
std::string xml_text(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

// Runs a helper program without a shell and waits for it; its output and a
// failure do not matter (the menu works without it, only less well).
void run_quietly(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }
    posix_spawn_file_actions_destroy(&actions);
}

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

// A string value of a desktop entry key: one line, with "\" and the control
// characters the format knows escaped and the others made blanks.
std::string entry_value(std::string_view text)
{
    std::string value;
    for (const char c : text) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += static_cast<unsigned char>(c) < 0x20 ? ' ' : c; break;
        }
    }
    return value;
}

// One argument of the Exec key, quoted as the desktop entry format wants it:
// inside double quotes with ", `, $ and \ escaped, then "\" doubled for the
// string value and "%" doubled for the field codes.
std::string exec_argument(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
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

// The desktop's name of an entry in a group's directory ("<group>-<item>.desktop").
std::string desktop_file_id(std::string_view group, const fs::path& entry)
{
    return file_name_for(group) + "-" + entry.filename().string();
}

bool is_plain_file(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A program named without a directory, as the system finds it on PATH.
fs::path on_path(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view directory = rest.substr(0, colon);
        if (!directory.empty() && directory.front() == '/') {
            const fs::path candidate = fs::path(directory) / name;
            if (is_plain_file(candidate) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return {};
}

fs::path absolute_in(const fs::path& name, const fs::path& directory)
{
    if (name.is_absolute())
        return name.lexically_normal();
    std::error_code error;
    const fs::path base = directory.is_absolute() ? directory : fs::absolute(directory, error);
    return (base / name).lexically_normal();
}

// An item's command line: the program, one argument and a field code
// ("%f": the file the desktop hands over) at its end.
struct CommandLine {
    fs::path program;
    std::string argument;
    std::string field_code;
};

// A relative name of a file counts from the first of `bases` in which it
// exists, else from the last. Setup names the program with the target as the
// user typed it, so "3d/Orbelo" started in "3d" is the current directory's
// "3d/Orbelo", not "3d/3d/Orbelo".
fs::path absolute_in_first(const fs::path& name, std::initializer_list<fs::path> bases)
{
    fs::path found;
    for (const fs::path& base : bases) {
        found = absolute_in(name, base);
        if (fs::exists(found))
            break;
    }
    return found;
}

// The program is the longest run of words from the start that names an
// existing file (relative names count from the current directory, then from
// `directory`) or a program on PATH; the rest is its one argument. When
// nothing is found, the whole line is the program: directory names may hold
// blanks.
CommandLine split_command_line(std::string line, const fs::path& current, const fs::path& directory)
{
    CommandLine split;
    for (const char* code : {" %f", " %F", " %u", " %U"}) {
        if (line.size() > 3 && line.ends_with(code)) {
            split.field_code = std::string(code).substr(1);
            line = trim(std::string_view(line).substr(0, line.size() - 3));
            break;
        }
    }
    for (std::size_t end = line.size(); end != std::string::npos && end > 0;
         end = end == 0 ? std::string::npos : line.rfind(' ', end - 1)) {
        const std::string word = trim(std::string_view(line).substr(0, end));
        if (word.empty())
            break;
        const fs::path named = word.find('/') == std::string::npos
                                   ? on_path(word)
                                   : absolute_in_first(word, {current, directory});
        if (!named.empty() && is_plain_file(named)) {
            split.program = named;
            split.argument = trim(std::string_view(line).substr(end));
            return split;
        }
        if (end == 0)
            break;
    }
    split.program = line.find('/') == std::string::npos ? fs::path(line) : absolute_in(line, directory);
    return split;
}

// The file types a program that takes files declares: the shared-mime-info
// packages ("*-mime.xml") shipped beside it, registered for this user.
std::vector<std::string> register_file_types(const fs::path& program_directory)
{
    std::vector<std::string> types;
    std::error_code error;
    const fs::path packages = data_directory() / "mime" / "packages";
    for (const fs::directory_entry& entry : fs::directory_iterator(program_directory, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("-mime.xml") || !entry.is_regular_file(error))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string xml(std::istreambuf_iterator<char>(in), {});
        for (std::size_t at = xml.find("<mime-type type=\""); at != std::string::npos;
             at = xml.find("<mime-type type=\"", at + 1)) {
            const std::size_t begin = at + 17;
            const std::size_t end = xml.find('"', begin);
            if (end != std::string::npos)
                types.push_back(xml.substr(begin, end - begin));
        }
        fs::create_directories(packages, error);
        fs::copy_file(entry.path(), packages / name, fs::copy_options::overwrite_existing, error);
    }
    if (!types.empty())
        run_quietly({"update-mime-database", (data_directory() / "mime").string()});
    return types;
}

// Writes `text` as the whole file, through a file beside it, so that a
// reader never sees half an entry.
void write_whole_file(const fs::path& path, const std::string& text)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path part = path.parent_path() / ("." + path.filename().string() + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return;
    }
    fs::rename(part, path, error);
    if (error)
        fs::remove(part, error);
}

// Makes the entry `desktop_id` the default application of `types` in the
// user's mimeapps.list where no default is set, so that a file manager opens
// a model in the viewer; a default the user chose stays, and so does every
// other line of the file.
void offer_as_default(const std::vector<std::string>& types, const std::string& desktop_id)
{
    const fs::path list = config_directory() / "mimeapps.list";
    std::string text;
    if (std::ifstream in{list, std::ios::binary})
        text.assign(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::string section = "[Default Applications]";
    auto header = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return trim(line) == section; });
    if (header == lines.end()) {
        lines.push_back(section);
        header = lines.end() - 1;
    }
    auto section_end = std::find_if(header + 1, lines.end(), [](const std::string& line) {
        return !trim(line).empty() && trim(line).front() == '[';
    });
    // New lines go after the section's last line, before the blank ones.
    while (section_end - 1 != header && trim(*(section_end - 1)).empty())
        --section_end;
    std::vector<std::string> added;
    for (const std::string& type : types) {
        const bool chosen = std::any_of(header + 1, section_end, [&](const std::string& line) {
            const std::size_t equals = line.find('=');
            return equals != std::string::npos && trim(std::string_view(line).substr(0, equals)) == type;
        });
        if (!chosen)
            added.push_back(type + "=" + desktop_id);
    }
    if (added.empty())
        return;
    lines.insert(section_end, added.begin(), added.end());
    std::string written;
    for (const std::string& line : lines)
        written += line + "\n";
    write_whole_file(list, written);
}

// The group as one folder of the menu: a directory entry for its name and a
// merged menu that lists its items.
void write_group_menu(const Conversation& c, std::string_view group)
{
    const std::string id = file_name_for(group);
    std::string directory = "[Desktop Entry]\nType=Directory\nName=" + entry_value(group) + "\n";
    if (!c.group_icon.empty())
        directory += "Icon=" + c.group_icon + "\n";
    write_whole_file(c.directories / (id + ".directory"), directory);
    std::vector<std::string> items;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(group_directory(c, group), error))
        if (entry.path().extension() == ".desktop")
            items.push_back(desktop_file_id(group, entry.path()));
    std::sort(items.begin(), items.end());
    std::string menu = "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                       "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>" +
                       xml_text(group) + "</Name>\n    <Directory>" + id +
                       ".directory</Directory>\n    <Include>\n";
    for (const std::string& item : items)
        menu += "      <Filename>" + item + "</Filename>\n";
    menu += "    </Include>\n  </Menu>\n</Menu>\n";
    write_whole_file(c.menus / (id + ".menu"), menu);
}

// An item's icon, shipped as <stem>.svg with <stem>-<size>.png beside it,
// also goes into the user's icon theme under <stem>: file types and
// windows name their icon there. The entry keeps the icon's full path.
std::string icon_value(const fs::path& icon)
{
    if (is_plain_file(icon)) {
        std::error_code error;
        const fs::path theme = data_directory() / "icons" / "hicolor";
        const std::string stem = icon.stem().string();
        if (icon.extension() == ".svg") {
            fs::create_directories(theme / "scalable" / "apps", error);
            fs::copy_file(icon, theme / "scalable" / "apps" / (stem + ".svg"),
                          fs::copy_options::overwrite_existing, error);
        }
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            const std::string pixels = std::to_string(size);
            const fs::path png = icon.parent_path() / (stem + "-" + pixels + ".png");
            if (!is_plain_file(png))
                continue;
            const fs::path apps = theme / (pixels + "x" + pixels) / "apps";
            fs::create_directories(apps, error);
            fs::copy_file(png, apps / (stem + ".png"), fs::copy_options::overwrite_existing, error);
        }
    }
    return entry_value(icon.string());
}

// AddItem(command line, name, icon path, icon index, x, y, directory, ...).
void add_item(Conversation& c, const Command& command)
{
    const std::string line = argument(command, 0);
    if (line.empty() || c.group.empty())
        return;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    const std::string given_directory = argument(command, 6);
    const fs::path start_in = given_directory.empty() ? current : absolute_in(given_directory, current);
    const CommandLine split = split_command_line(line, current, start_in);
    std::string name = argument(command, 1);
    if (name.empty())
        name = split.program.filename().string();
    fs::path directory = given_directory.empty() ? split.program.parent_path() : start_in;
    if (directory.empty())
        directory = current;

    std::string exec = exec_argument(split.program.string());
    // GLib looks the program up before it undoes the "%%" of the format, so
    // a program whose path holds a "%" is started through env (no shell).
    if (split.program.string().find('%') != std::string::npos) {
        const fs::path env = on_path("env");
        exec = exec_argument(env.empty() ? "/usr/bin/env" : env.string()) + " " + exec;
    }
    if (!split.argument.empty())
        exec += " " + exec_argument(split.argument);
    if (!split.field_code.empty())
        exec += " " + split.field_code;
    std::string entry = "[Desktop Entry]\nType=Application\nName=" + entry_value(name) + "\nExec=" + exec +
                        "\nPath=" + entry_value(directory.string()) + "\n";
    const std::string icon = argument(command, 2);
    if (!icon.empty()) {
        c.group_icon = icon_value(absolute_in_first(icon, {current, start_in}));
        entry += "Icon=" + c.group_icon + "\n";
    }
    entry += "Terminal=false\nCategories=Graphics;3DGraphics;Viewer;\n";
    std::vector<std::string> types;
    if (!split.field_code.empty())
        types = register_file_types(split.program.parent_path());
    if (!types.empty()) {
        entry += "MimeType=";
        for (const std::string& type : types)
            entry += entry_value(type) + ";";
        entry += "\n";
    }
    const fs::path written = group_directory(c, c.group) / (file_name_for(name) + ".desktop");
    write_whole_file(written, entry);
    write_group_menu(c, c.group);
    if (!types.empty()) {
        offer_as_default(types, desktop_file_id(c.group, written));
        // The cache of which entry handles which type, as file managers read it.
        run_quietly({"update-desktop-database", c.applications.string()});
    }
}

// The entries of a group the stand-in made, all of them.
void remove_entries(const Conversation& c, std::string_view group)
{
    std::error_code error;
    const fs::path folder = group_directory(c, group);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".desktop")
            fs::remove(entry.path(), error);
}

void delete_group(const Conversation& c, std::string_view group)
{
    std::error_code error;
    remove_entries(c, group);
    fs::remove(group_directory(c, group), error);  // only when nothing else is left in it
    fs::remove(c.directories / (file_name_for(group) + ".directory"), error);
    fs::remove(c.menus / (file_name_for(group) + ".menu"), error);
}

}  // namespace

bool program_manager_initiate()
{
    Conversation& c = conversation();
    c = Conversation{};
    c.applications = applications_directory();
    c.directories = data_directory() / "desktop-directories";
    c.menus = config_directory() / "menus" / "applications-merged";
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
            if (c.group.empty())
                continue;
            // A group created again starts afresh: a second install in the
            // other language leaves no entry of the first behind.
            if (is(command, "CreateGroup")) {
                remove_entries(c, c.group);
                c.group_icon.clear();
            }
            fs::create_directories(group_directory(c, c.group), error);
            write_group_menu(c, c.group);
        } else if (is(command, "AddItem")) {
            add_item(c, command);
        } else if (is(command, "DeleteItem") || is(command, "ReplaceItem")) {
            std::error_code error;
            if (!c.group.empty()) {
                fs::remove(group_directory(c, c.group) / (file_name_for(argument(command, 0)) + ".desktop"),
                           error);
                write_group_menu(c, c.group);
            }
        } else if (is(command, "DeleteGroup")) {
            delete_group(c, argument(command, 0));
            if (argument(command, 0) == c.group)
                c.group.clear();
        }
    }
}

void program_manager_terminate() { conversation().open = false; }

}  // namespace platform
