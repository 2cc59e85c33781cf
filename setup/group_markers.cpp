// The markers of pm_ini.inf over the file's text, the target directory put
// in as data.

#include "setup/group_markers.h"

#include "common/parse_number.h"

namespace setup {

namespace {

using platform::CommandPiece;
using platform::CommandText;

// The text split at its "@@" marks, the target directory in their places as
// data. The inserted directory is not searched again, even when it holds
// "@@", and no later mark reaches into it.
CommandText insert_directory(std::string_view text, std::string_view install_dir)
{
    CommandText pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find("@@"); at != std::string_view::npos; at = text.find("@@", from)) {
        pieces.push_back({std::string(text.substr(from, at - from)), false});
        pieces.push_back({std::string(install_dir), true});
        from = at + 2;
    }
    pieces.push_back({std::string(text.substr(from)), false});
    return pieces;
}

// Removes from `at` in piece `index` up to and including the next CR LF of
// the file's text (to the end when none follows), with any data on the way.
void remove_to_line_end(CommandText& pieces, std::size_t index, std::size_t at)
{
    for (; index < pieces.size(); ++index, at = 0) {
        std::string& text = pieces[index].text;
        const std::size_t line_end = pieces[index].is_data ? std::string::npos : text.find("\r\n", at);
        if (line_end != std::string::npos) {
            text.erase(at, line_end + 2 - at);
            return;
        }
        text.erase(at);
    }
}

// Emptied data between two pieces of the file's text joins them, so that a
// line end split by a removal is one again.
void join_file_pieces(CommandText& pieces)
{
    CommandText joined;
    for (CommandPiece& piece : pieces) {
        if (piece.text.empty())
            continue;
        if (!joined.empty() && !joined.back().is_data && !piece.is_data)
            joined.back().text += piece.text;
        else
            joined.push_back(std::move(piece));
    }
    pieces = std::move(joined);
}

void apply_language_marks(CommandText& pieces, SetupLanguage language)
{
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (pieces[index].is_data)
            continue;
        std::string& text = pieces[index].text;
        for (std::size_t at = text.find("@#"); at != std::string::npos; at = text.find("@#", at)) {
            const std::string_view digit = std::string_view(text).substr(at + 2, 1);
            if (common::parse_number(digit) == static_cast<int>(language)) {
                text.erase(at, 4);
                continue;
            }
            remove_to_line_end(pieces, index, at);
        }
    }
    join_file_pieces(pieces);
}

void replace_blank_marks(CommandText& pieces)
{
    std::size_t count = 0;
    for (CommandPiece& piece : pieces) {
        if (piece.is_data)
            continue;
        std::string replaced;
        std::size_t from = 0;
        for (std::size_t at = piece.text.find("@/@"); at != std::string::npos;
             at = piece.text.find("@/@", from)) {
            replaced.append(piece.text, from, at - from).push_back(' ');
            from = at + 3;
            ++count;
        }
        replaced.append(piece.text, from, std::string::npos);
        piece.text = std::move(replaced);
    }
    if (count > 0)
        pieces.push_back({std::string(5 * count, ' '), false});
}

void join_lines(CommandText& pieces)
{
    for (CommandPiece& piece : pieces) {
        if (piece.is_data)
            continue;
        std::string& text = piece.text;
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
}

}  // namespace

CommandText apply_group_markers(std::string_view text, std::string_view install_dir, SetupLanguage language)
{
    CommandText commands = insert_directory(text, install_dir);
    apply_language_marks(commands, language);
    replace_blank_marks(commands);
    join_lines(commands);
    join_file_pieces(commands);
    return commands;
}

}  // namespace setup
