#pragma once
// The view window and its mouse navigation.

#include "viewer/navigation_steps.h"
#include "viewer/program.h"

namespace viewer {

// Opens the view window (window 1) over the whole screen with its off-screen
// bitmap and navigates until the window is asked to close. Returns with the
// window still open; view_command closes it and drops the bitmap.
void run_view(Program& program);

// The frame loop: one event, the buttons, the pointer angles, one rendering
// into the view bitmap and one copy to the window per frame.
void navigate(Program& program);

}  // namespace viewer
