/*
 * Converts between plain strings and the escaped text of key files, and looks up keys in such
 * files. entry_value and exec_argument escape text for writing; unescape_value and expand_exec go
 * the other way. list_values and entry_key scan a file line by line, remembering whether the
 * current line lies in the wanted group, and give an empty result for anything but a regular file.
 * No state is kept between calls.
 */
#include "platform/desktop/key_file.h"

#include <fstream>
#include <system_error>

#include "common/trim.h"

namespace platform::desktop {

namespace fs = std::filesystem;

namespace {

// Where char is signed, the bytes of a UTF-8 letter are negative; without the cast they would
// count as below 0x20 and turn into blanks.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

}  // namespace

std::string trimmed(std::string_view text) { return std::string(common::trim(text, " \t\r")); }

std::string entry_value(std::string_view text)
{
    std::string value;
    for (const char c : text) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += is_control(c) ? ' ' : c; break;
        }
    }
    return value;
}

// The layers go on in the reverse of the order in which expand_exec takes them off: quoting first,
// string escapes and percent signs last. The text $5% becomes "\$5%" in the first pass and
// "\\$5%%" in the second, and a single backslash ends up as four.
std::string exec_argument(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += is_control(c) ? ' ' : c;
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

std::string unescape_value(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept.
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
        // An unknown escape keeps its backslash, so that \" reaches expand_exec intact and is
        // undone there as part of the quoting.
        default: out += '\\', out += next; break;
        }
    }
    return out;
}

// String escapes are undone first, then one pass splits the words. The value "a b" --open=%f with
// the file "/x y" gives two arguments, a b and --open=/x y: the file is put in during the split
// and never scanned, so its blanks do not divide it.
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
                quoted = false;
            } else if (c == '\\' && i + 1 < value.size()) {
                // The escaped character is taken as it is, so an escaped quote does not end the
                // quoted part.
                current += value[++i];
            } else if (c == '%' && i + 1 < value.size() && value[i + 1] == '%') {
                // A literal percent sign is "%%" inside quotes too, as the
                // desktop's launchers read it.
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
    if (quoted)
        return {};
    if (in_word)
        arguments.push_back(current);
    // A field code alone that expanded to nothing leaves no empty argument.
    std::erase_if(arguments, [](const std::string& a) { return a.empty(); });
    return arguments;
}

namespace {

// Only a regular file is opened: a named pipe in its place would never end.
bool is_regular(const fs::path& file)
{
    // With the error code, a path that cannot be examined gives false instead of an exception.
    std::error_code error;
    return fs::is_regular_file(file, error);
}

}  // namespace

// Gathers values from each matching line, even if the group or key occurs more than once, and
// drops empty pieces: "a; b;;" gives "a" and "b".
std::vector<std::string> list_values(const fs::path& file, std::string_view group, std::string_view key)
{
    std::vector<std::string> values;
    if (!is_regular(file))
        return values;
    std::ifstream in(file);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.starts_with('[')) {
            inside = line == "[" + std::string(group) + "]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inside || equals == std::string::npos || trimmed(line.substr(0, equals)) != key)
            continue;
        std::string_view rest = std::string_view(line).substr(equals + 1);
        while (!rest.empty()) {
            const std::size_t semicolon = rest.find(';');
            const std::string value = trimmed(rest.substr(0, semicolon));
            if (!value.empty())
                values.push_back(value);
            // The last piece has no semicolon and must end the loop here: npos + 1 wraps to 0 and
            // would read the same piece again without end.
            rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        }
    }
    return values;
}

// The first matching line in the group decides. Blanks around "=" do not count, so "Name = Viewer"
// gives "Viewer", with any escapes still in place.
std::string entry_key(const fs::path& file, std::string_view key)
{
    if (!is_regular(file))
        return {};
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
        const std::size_t equals = line.find('=');
        if (inside && equals != std::string::npos && trimmed(std::string_view(line).substr(0, equals)) == key)
            return trimmed(std::string_view(line).substr(equals + 1));
    }
    return {};
}

}  // namespace platform::desktop
