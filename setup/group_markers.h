#pragma once
// The markers of pm_ini.inf, which adapt the program manager's command text
// to the target directory and the language.

#include <string_view>

#include "platform/program_manager.h"
#include "setup/setup_state.h"

namespace setup {

// The markers of pm_ini.inf applied in their order: "@@" (the target
// directory), "@#" + digit + one character (a line for one language only),
// "@/@" (a blank, and five more at the end), and CR LF (removed). The target
// directory goes in as data: the program manager never reads it as command
// syntax, and the later markers never look into it.
platform::CommandText apply_group_markers(std::string_view text, std::string_view install_dir,
                                          SetupLanguage language);

}  // namespace setup
