#pragma once
// The part of the session's end that both backends share: the signal
// handlers and the pipe by which they wake the event loop.

#include <functional>

namespace platform::session {

// Installs the handlers of SIGTERM, SIGHUP and SIGINT (once) and keeps `save`; an
// empty `save` restores the default handlers.
void install(std::function<void()> save);

// The end of the pipe that becomes readable when a signal came; -1 before
// install.
int wake_fd();

// Empties the pipe; true when a signal had come since the last call.
bool take_signal();

// Runs the saved function and ends the program with status 0.
[[noreturn]] void save_and_exit();

}  // namespace platform::session
