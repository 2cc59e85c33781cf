/*
 * Splits command text into names and arguments with a small state machine fed one character at a
 * time. Syntax pieces pass through the reader's switch, where brackets, parentheses, commas and
 * quotes steer it. Data pieces bypass the switch and go straight into the open field, so their
 * characters cannot steer anything. Each stored byte keeps a flag for its origin, which trimming
 * consults before it cuts.
 */
#include "platform/desktop/command_text.h"

namespace platform::desktop {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Text and flags must grow together, since Field::part cuts both by the same indexes.
void append(Field& field, char c, bool data)
{
    field.text += c;
    field.data.push_back(data);
}

enum class Place { Between, Name, Arguments };

struct Reader {
    std::vector<Command> commands;
    Command command;
    Field field;
    Place place = Place::Between;
    bool quoted = false;

    void end_name()
    {
        const Field name = trimmed_field(field);
        command.name = name.text;
        field = {};
    }
    void end_argument()
    {
        command.arguments.push_back(trimmed_field(field));
        field = {};
    }
    void end_command()
    {
        commands.push_back(std::move(command));
        // A fresh command also clears name_holds_data, which would otherwise spoil the next name.
        command = {};
    }

    void syntax(char c)
    {
        switch (place) {
        case Place::Between:
            // Everything up to the next '[' is ignored, including the ']' that follows a closing
            // parenthesis.
            if (c == '[')
                place = Place::Name;
            break;
        case Place::Name:
            if (c == '(') {
                end_name();
                quoted = false;
                place = Place::Arguments;
            } else if (c == '[' || c == ']') {
                // A '[' ends the name as a ']' does and opens the next one: [A[B] gives A and B,
                // both without arguments.
                end_name();
                end_command();
                place = c == '[' ? Place::Name : Place::Between;
            } else {
                append(field, c, false);
            }
            break;
        case Place::Arguments:
            if (c == '"') {
                // The quote marks themselves are dropped; they only switch off the meaning of ','
                // and ')'. A("b,c",d) has the arguments b,c and d.
                quoted = !quoted;
            } else if (!quoted && c == ',') {
                end_argument();
            } else if (!quoted && c == ')') {
                // The last argument has no comma after it and is closed here, so A() has one empty
                // argument, not none.
                end_argument();
                end_command();
                place = Place::Between;
            } else {
                append(field, c, false);
            }
            break;
        }
    }

    void data(std::string_view text)
    {
        if (place == Place::Between)
            return;
        // Noted on the command, because end_name keeps only the text of the name and loses the
        // flags of its bytes.
        if (place == Place::Name)
            command.name_holds_data = true;
        for (const char c : text)
            append(field, c, true);
    }

    void end_of_text()
    {
        // Text that breaks off still yields its open command: [A(b gives A with the argument b.
        if (place == Place::Name) {
            end_name();
            end_command();
        } else if (place == Place::Arguments) {
            end_argument();
            end_command();
        }
    }
};

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

Field Field::part(std::size_t begin, std::size_t end) const
{
    Field piece;
    if (begin >= end || begin >= text.size())
        return piece;
    end = std::min(end, text.size());
    piece.text = text.substr(begin, end - begin);
    piece.data.assign(data.begin() + static_cast<std::ptrdiff_t>(begin),
                      data.begin() + static_cast<std::ptrdiff_t>(end));
    return piece;
}

Field trimmed_field(const Field& field)
{
    std::size_t begin = 0;
    std::size_t end = field.text.size();
    // A blank from a syntax piece is cut, while a blank from data stops the cut and stays.
    while (begin < end && is_blank(field.text[begin]) && !field.is_data(begin))
        ++begin;
    while (end > begin && is_blank(field.text[end - 1]) && !field.is_data(end - 1))
        --end;
    return field.part(begin, end);
}

std::vector<Command> parse_commands(const CommandText& text)
{
    // One reader serves all pieces, so a field or a quoted stretch may begin in one piece and end
    // in another.
    Reader reader;
    for (const CommandPiece& piece : text) {
        if (piece.is_data) {
            reader.data(piece.text);
            continue;
        }
        for (const char c : piece.text)
            reader.syntax(c);
    }
    reader.end_of_text();
    return std::move(reader.commands);
}

bool is_command(const Command& command, std::string_view name)
{
    if (command.name_holds_data || command.name.size() != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (fold(command.name[i]) != fold(name[i]))
            return false;
    return true;
}

const Field& argument(const Command& command, std::size_t index)
{
    // A shared empty field, so that a reference can be returned for an index too high. Any other
    // result points into command and lives no longer than it.
    static const Field none;
    return index < command.arguments.size() ? command.arguments[index] : none;
}

}  // namespace platform::desktop
