#pragma once
// The conversation with the program manager, which keeps the desktop's
// program groups: initiate, execute command text, terminate. Its command text
// is the classic one: "[CreateGroup(Name)][AddItem(command line,Name,...)]"
// and so on. On this desktop a stand-in answers it and turns the commands
// into menu entries.

#include <string>
#include <vector>

namespace platform {

// A part of the command text. Data is text from outside the command file
// (the target folder the user typed): it stands where the file put it, but
// is never read as command syntax, so no bracket, parenthesis, comma or
// quote in it can start a command or end a field.
struct CommandPiece {
    std::string text;
    bool is_data = false;
};
using CommandText = std::vector<CommandPiece>;

// The command text as one string, the data in its places.
inline std::string joined_text(const CommandText& commands)
{
    std::string text;
    for (const CommandPiece& piece : commands)
        text += piece.text;
    return text;
}

// Starts a conversation; false when no program manager answers.
bool program_manager_initiate();
// Hands the command text over. Commands the program manager does not know
// or rejects are not reported; what it could not write (a menu entry on a
// full disk, a path it cannot examine) is: one line per failure, naming the
// file and the system's reason. Empty when everything was written.
std::vector<std::string> program_manager_execute(const CommandText& commands);
// Ends the conversation; harmless without one.
void program_manager_terminate();

}  // namespace platform
