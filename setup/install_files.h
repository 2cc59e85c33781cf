#pragma once
// Step 3: the files listed in install.inf, copied into place with a question
// before an existing file is replaced.

#include <cstdint>
#include <string>
#include <string_view>

#include "setup/setup_state.h"

namespace setup {

struct InstallEntry {
    std::string source;       // full source path, or a double quote and the text to write
    std::string destination;  // as the line gives it, before mapping
    bool is_literal = false;
};

// One line of install.inf, split at its first comma.
InstallEntry parse_install_line(const SetupState& state, std::string_view line);

// The full destination path for a destination text.
std::string map_destination(const SetupState& state, std::string_view destination);

// False for a source marked for another language: a name with a "." whose
// last three characters read as a language number followed by "LG".
bool passes_language_filter(std::string_view source, SetupLanguage language);

// The last-write date and time as "YYYY/MM/DD HH.MMSS"; empty when not found.
std::string file_stamp(const std::string& path);

void install_files(SetupState& state, SetupLanguage language);

}  // namespace setup
