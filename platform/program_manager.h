#pragma once
// The conversation with the program manager, which keeps the desktop's
// program groups: initiate, execute command text, terminate. Its command text
// is the classic one: "[CreateGroup(Name)][AddItem(command line,Name,...)]"
// and so on. On this desktop a stand-in answers it and turns the commands
// into menu entries.

#include <string_view>

namespace platform {

// Starts a conversation; false when no program manager answers.
bool program_manager_initiate();
// Hands the command text over; what the program manager makes of it is its
// own business and nothing is reported back.
void program_manager_execute(std::string_view commands);
// Ends the conversation; harmless without one.
void program_manager_terminate();

}  // namespace platform
