#pragma once
// The installer's dialogs and its main window's background.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"
#include "platform/setup_window.h"
#include "setup/setup_state.h"

namespace setup {

// Every box of the installer: application-modal, owned by the main window, no icon.
platform::MessageAnswer setup_message(const SetupState& state, std::string_view text,
                                      std::string_view caption,
                                      platform::MessageButtons buttons = platform::MessageButtons::Ok);

// Shows the first `count` items; returns the 1-based number of the chosen
// item, 0 for Cancel or a close request, or the count + 1 when OK was pressed
// with nothing selected.
std::uint8_t choose_from_list(SetupState& state, std::string_view title,
                              const std::vector<std::string>& items, std::uint8_t count);

// Step 2: asks for the target directory and creates it when the user wants.
// Where the files to install come from: the current directory, or the
// program's own when the current one holds no install.inf.
std::string source_directory();

void choose_install_path(SetupState& state, SetupLanguage language);

// True when the user confirms the abort.
bool confirm_abort(const SetupState& state, SetupLanguage language);

// The progress window: created by the first call, updated by later ones with
// a percent up to 100, closed by a percent above 100.
void show_progress(SetupState& state, std::string_view title, std::string_view text, std::int16_t percent);
// Closes the progress window, when it is open.
void close_progress(SetupState& state);

// The progress text as the window shows it: lines of at most 43 characters.
std::string wrap_progress_text(std::string_view text);

// How many of the 32 bar segments `percent` fills.
int progress_segments(std::int16_t percent);

void paint_background(const SetupState& state, platform::SetupPainter& painter, platform::Size client);

}  // namespace setup
