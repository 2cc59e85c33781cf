#pragma once

#include <initializer_list>
#include <string_view>

#include "viewer/messages.h"
#include "viewer/program.h"

namespace viewer {

enum class Language : int { english = 0, german = 1 };

// Every message is issued twice, once per language; only the one in the
// interface language shows a box (OK, no icon, owned by the current output
// window, arrow pointer).
void show_message(Program& program, Language language, std::string_view text, std::string_view title);

// Makes the shell answer what the model core asks: its messages become
// message boxes, its pointer shapes the desktop's pointer, and a saved view
// moves the pointer over the view window (sinks already set are replaced).
void use_message_boxes(Program& program);

// Both calls at once, for the common case.
void show_message_pair(Program& program, std::string_view english_text, std::string_view english_title,
                       std::string_view german_text, std::string_view german_title);

// Both calls for a message of the table, its values filled in.
void show_message_pair(Program& program, const MessageText& message,
                       std::initializer_list<std::string_view> values = {});

}  // namespace viewer
