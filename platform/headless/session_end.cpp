// The session's end in the scripted backend: next_event looks at the pipe
// before every event, so a test can send a real signal from a script step.

#include "platform/session_end.h"
#include "platform/session/session_signal.h"

namespace platform {

void on_session_end(std::function<void()> save) { session::install(std::move(save)); }

}  // namespace platform
