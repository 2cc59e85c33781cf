#pragma once

#include <string_view>

#include "platform/window.h"

namespace platform {

enum class HelpCommand { Context = 1, Contents = 3 };

// Opens the help file in the help viewer, a separate process that stays
// open; false when the viewer could not be started (it is missing).
bool start_help_viewer(WindowHandle owner, std::string_view help_file, HelpCommand command,
                       unsigned long data);

}  // namespace platform
