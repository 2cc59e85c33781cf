#pragma once
// Step 4: the program group, built from pm_ini.inf and handed to the program
// manager in one conversation.

#include <cstdint>
#include <string>
#include <string_view>

#include "setup/setup_state.h"

namespace setup {

// The markers of pm_ini.inf applied in their order: "@@" (the target
// directory), "@#" + digit + one character (a line for one language only),
// "@/@" (a blank, and five more at the end), and CR LF (removed).
std::string apply_group_markers(std::string_view text, std::string_view install_dir, SetupLanguage language);

// The command text from pm_ini.inf; sets abort_requested when the file is missing.
std::string build_group_commands(SetupState& state, SetupLanguage language);

void dde_execute(std::string_view commands);

void create_program_group(SetupState& state, SetupLanguage language);

}  // namespace setup
