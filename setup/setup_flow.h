#pragma once
// The installer as a whole: the main window, the step loop and the end.

#include "setup/setup_state.h"

namespace setup {

// The whole program; returns the exit status.
int run_setup();

// The step loop on a state whose main window is open, up to the end of the
// installation (without the final message).
void run_steps(SetupState& state);

// Step 1: the language list until a valid choice or a cancel.
void choose_language(SetupState& state);

}  // namespace setup
