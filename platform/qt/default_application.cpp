// The freedesktop MIME associations, read directly: no helper program whose
// failure to find anything could pass for a start.

#include "platform/qt/default_application.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <QStandardPaths>
#include <QString>

namespace platform::qt {

namespace {

namespace fs = std::filesystem;

// Turns MIME types into argument lists that are ready to run. default_applications works in two
// passes: it first gathers desktop file ids from association lists, caches and desktop entries in
// order of preference, then resolves them through find_entry and entry_key and builds the commands
// with expand_exec. The order of the ids is the ranking, so reordering the sources changes which
// program comes first. Environment and files are read afresh on every call, and a file that cannot
// be opened simply yields no values.
std::vector<fs::path> split_paths(const char* value, const char* fallback)
{
    std::vector<fs::path> paths;
    std::stringstream in(value && *value ? value : fallback);
    std::string part;
    // Empty and relative parts are dropped: "/a::b:/c" gives /a and /c. The fallback stands in for
    // an unset or empty variable only, so a value made up of relative parts gives an empty list.
    while (std::getline(in, part, ':'))
        if (!part.empty() && part.front() == '/')
            paths.emplace_back(part);
    return paths;
}

// The variable counts only when it holds an absolute path; otherwise the place below HOME is used,
// or below "/" when HOME is unset or empty.
fs::path home_based(const char* variable, const char* below_home)
{
    const char* value = std::getenv(variable);
    if (value && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / below_home;
}

// The config directories, then the data directories' "applications", in
// the order the freedesktop rules for mimeapps.list give.
std::vector<fs::path> mimeapps_lists()
{
    std::vector<fs::path> lists;
    lists.push_back(home_based("XDG_CONFIG_HOME", ".config") / "mimeapps.list");
    for (const fs::path& dir : split_paths(std::getenv("XDG_CONFIG_DIRS"), "/etc/xdg"))
        lists.push_back(dir / "mimeapps.list");
    lists.push_back(home_based("XDG_DATA_HOME", ".local/share") / "applications" / "mimeapps.list");
    for (const fs::path& dir : split_paths(std::getenv("XDG_DATA_DIRS"), "/usr/local/share:/usr/share"))
        lists.push_back(dir / "applications" / "mimeapps.list");
    return lists;
}

// The user's own directory comes first, which lets find_entry prefer a user's copy of an entry to
// a system one with the same id.
std::vector<fs::path> application_directories()
{
    std::vector<fs::path> dirs;
    dirs.push_back(home_based("XDG_DATA_HOME", ".local/share") / "applications");
    for (const fs::path& dir : split_paths(std::getenv("XDG_DATA_DIRS"), "/usr/local/share:/usr/share"))
        dirs.push_back(dir / "applications");
    return dirs;
}

std::string trimmed(const std::string& text)
{
    const std::size_t begin = text.find_first_not_of(" \t\r");
    const std::size_t end = text.find_last_not_of(" \t\r");
    // Blank text has no first character to keep, and is answered before `end`, then npos as well,
    // enters the arithmetic.
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The values of `key` in `group` of an ini-style file, split at ";".
std::vector<std::string> list_values(const fs::path& file, std::string_view group, std::string_view key)
{
    std::vector<std::string> values;
    std::ifstream in(file);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.starts_with('[')) {
            // A group that appears twice is read both times, its values joining the same list in
            // file order.
            inside = line == "[" + std::string(group) + "]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inside || equals == std::string::npos || trimmed(line.substr(0, equals)) != key)
            continue;
        // Cut at the first "=" only. For "image/png=a.desktop; b.desktop;" this yields a.desktop
        // and b.desktop; the blank piece after a last ";" is dropped.
        std::stringstream rest(line.substr(equals + 1));
        std::string value;
        while (std::getline(rest, value, ';'))
            if (!trimmed(value).empty())
                values.push_back(trimmed(value));
    }
    return values;
}

// The desktop entry file of a desktop file id ("a-b.desktop" may be a/b.desktop).
fs::path find_entry(const std::string& id)
{
    // The directory outranks the spelling: a nested match in an earlier directory beats a plain
    // one in a later directory. With the error_code overload, a path that cannot be examined
    // counts as no match instead of throwing.
    for (const fs::path& dir : application_directories()) {
        std::error_code error;
        if (fs::is_regular_file(dir / id, error))
            return dir / id;
        std::string nested = id;
        for (std::size_t dash = nested.find('-'); dash != std::string::npos;
             dash = nested.find('-', dash + 1)) {
            std::string candidate = nested;
            candidate[dash] = '/';
            if (fs::is_regular_file(dir / candidate, error))
                return dir / candidate;
        }
    }
    return {};
}

// Key=value of the [Desktop Entry] group, the value as written.
std::string entry_key(const fs::path& file, std::string_view key)
{
    std::ifstream in(file);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[')) {
            inside = line == "[Desktop Entry]";
            continue;
        }
        // The first "=" ends the key, so "Exec=env A=b prog" keeps "env A=b prog" whole. The key
        // must match in full, which keeps "Name[de]" from answering for "Name". The first match
        // wins, and a missing key reads the same as an empty one.
        const std::size_t equals = line.find('=');
        if (inside && equals != std::string::npos && trimmed(line.substr(0, equals)) == key)
            return trimmed(line.substr(equals + 1));
    }
    return {};
}

// The string value's own escapes (\s \n \t \r \\), undone before the Exec
// value's quoting is read.
std::string unescape_value(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        switch (next) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        // An unknown escape keeps its backslash, because sequences such as \" and \$ belong to the
        // quoting that expand_exec reads next.
        default: out += '\\', out += next; break;
        }
    }
    return out;
}

// A name with a slash is checked as that very path; a bare name is looked up through PATH.
bool installed(const std::string& program)
{
    if (program.find('/') != std::string::npos) {
        std::error_code error;
        return fs::is_regular_file(program, error);
    }
    return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

}  // namespace

// Unescapes first, then splits in a single scan. The file name is appended to the current word and
// never scanned again, so its blanks, quotes and percent signs cannot split or alter the command:
// "prog --in=%f" with "/t/a b.png" gives "prog" and "--in=/t/a b.png".
std::vector<std::string> expand_exec(std::string_view exec, const std::string& file)
{
    const std::string value = unescape_value(exec);
    std::vector<std::string> arguments;
    std::string current;
    bool in_word = false;
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quoted) {
            if (c == '"') {
                // A closing quote does not end the word: a"b c"d becomes the single argument "ab
                // cd".
                quoted = false;
            } else if (c == '\\' && i + 1 < value.size()) {
                current += value[++i];
            } else {
                current += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (in_word)
                arguments.push_back(current);
            current.clear();
            in_word = false;
            continue;
        }
        in_word = true;
        if (c == '"') {
            quoted = true;
        } else if (c == '%' && i + 1 < value.size()) {
            const char code = value[++i];
            if (code == '%')
                current += '%';
            else if (code == 'f' || code == 'F' || code == 'u' || code == 'U')
                current += file;
            // Other field codes (%i %c %k, deprecated ones) stand for nothing here.
        } else {
            current += c;
        }
    }
    // An unclosed quote rejects the whole value; default_applications skips an entry whose command
    // is empty.
    if (quoted)
        return {};
    if (in_word)
        arguments.push_back(current);
    // A field code alone that expanded to nothing leaves no empty argument.
    std::erase_if(arguments, [](const std::string& a) { return a.empty(); });
    return arguments;
}

std::vector<std::vector<std::string>> default_applications(const std::vector<std::string>& mime_types,
                                                           const std::string& file)
{
    std::vector<std::string> ids;
    std::set<std::string> removed;
    // Everything found for one type ranks ahead of everything found for the next, so the caller's
    // order of types carries through to the result.
    for (const std::string& type : mime_types) {
        for (const fs::path& list : mimeapps_lists()) {
            for (const std::string& id : list_values(list, "Removed Associations", type))
                removed.insert(id);
            for (const std::string& id : list_values(list, "Default Applications", type))
                ids.push_back(id);
            for (const std::string& id : list_values(list, "Added Associations", type))
                ids.push_back(id);
        }
        for (const fs::path& dir : application_directories())
            for (const std::string& id : list_values(dir / "mimeinfo.cache", "MIME Cache", type))
                ids.push_back(id);
        // Without a cache (update-desktop-database never ran) the entries say it themselves.
        for (const fs::path& dir : application_directories()) {
            std::error_code error;
            // A missing or unreadable directory sets `error`, which ends the walk without an
            // exception.
            for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end;
                 it.increment(error)) {
                if (it->path().extension() != ".desktop")
                    continue;
                for (const std::string& listed : list_values(it->path(), "Desktop Entry", "MimeType")) {
                    if (listed != type)
                        continue;
                    // The id is the path below the directory with slashes turned into dashes:
                    // "kde/view.desktop" becomes "kde-view.desktop", the form the lists use and
                    // find_entry maps back.
                    std::string id = it->path().lexically_relative(dir).string();
                    std::replace(id.begin(), id.end(), '/', '-');
                    ids.push_back(id);
                }
            }
        }
    }
    std::vector<std::vector<std::string>> commands;
    std::set<std::string> seen;
    for (const std::string& id : ids) {
        // The sources overlap, so an id often turns up several times; its first, best-ranked place
        // counts. An id rejected further down is not tried again either.
        if (removed.contains(id) || !seen.insert(id).second)
            continue;
        const fs::path entry = find_entry(id);
        // Only the first file found for an id is consulted, so a user's copy with Hidden=true also
        // switches off the system's entry.
        if (entry.empty() || entry_key(entry, "Hidden") == "true" || entry_key(entry, "Terminal") == "true")
            continue;
        // TryExec is unescaped here, whereas Exec is passed on as written because expand_exec
        // unescapes it; doing that twice would lose backslashes.
        const std::string try_exec = unescape_value(entry_key(entry, "TryExec"));
        if (!try_exec.empty() && !installed(try_exec))
            continue;
        std::vector<std::string> command = expand_exec(entry_key(entry, "Exec"), file);
        // A missing Exec also ends up as an empty command, so emptiness must be tested before
        // front() is read.
        if (command.empty() || !installed(command.front()))
            continue;
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace platform::qt
