#pragma once
// The end of the desktop session for the program: SIGTERM, SIGHUP, SIGINT
// (Ctrl+C in its terminal) or the display going away. A program that has something to keep (the viewer's
// settings) gets one last chance to save it, and then ends with status 0, as
// after its own Quit.

#include <functional>

namespace platform {

// From now on the end of the session runs `save` once and ends the program
// with exit status 0. The signal handler itself only wakes the event loop;
// `save` runs there, between two events (also while a modal box or chooser
// is open), so it must not open windows or wait for the user. An empty
// function gives the signals back their default effect.
void on_session_end(std::function<void()> save);

}  // namespace platform
