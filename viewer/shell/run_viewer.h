#pragma once

#include "platform/event.h"
#include "platform/message_queue.h"
#include "viewer/program.h"

namespace viewer {

// The program entry; returns when the program ends.
void run_viewer(Program& program);

// Start-up initialisation; also run again by the language switch.
void initialise_program(Program& program);

// The version line, info and help file names of the interface language.
void set_language_texts(Program& program);

// The panel's loop, until quit_requested is set.
void main_loop(Program& program);

// Takes at most one message (waiting for it when asked to) and classifies it:
// a mouse message sent with a button held, for the current output window, is
// a MouseButtonEvent.
platform::Event next_event(Program& program, platform::Wait wait);

// Runs the panel command of one control identifier; unknown ones are ignored.
void dispatch_panel_command(Program& program, int control_id);

// The "&Orbelo" button: prepares and runs one view.
void view_command(Program& program);

// Disables the panel for a command and brings it back afterwards as the
// current output window.
void disable_panel(Program& program);
void enable_panel_as_output(Program& program);

}  // namespace viewer
