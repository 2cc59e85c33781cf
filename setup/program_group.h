#pragma once
// Step 4: the program group, built from pm_ini.inf and handed to the program
// manager in one conversation.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_manager.h"
#include "setup/group_markers.h"
#include "setup/setup_state.h"

namespace setup {

// The command text from pm_ini.inf; sets abort_requested when the file is missing.
platform::CommandText build_group_commands(SetupState& state, SetupLanguage language);

// Returns what the program manager could not write.
std::vector<std::string> dde_execute(const platform::CommandText& commands);

void create_program_group(SetupState& state, SetupLanguage language);

}  // namespace setup
