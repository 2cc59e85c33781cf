// A self-pipe: the only thing a signal handler may safely do here is write
// one byte; the event loop reads it and does the rest.

#include "platform/session/session_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform::session {

namespace {

int pipe_ends[2] = {-1, -1};
std::function<void()> saver;

extern "C" void wake_event_loop(int)
{
    const int saved_errno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; the byte is not needed then.
    [[maybe_unused]] const ssize_t ignored = ::write(pipe_ends[1], &byte, 1);
    errno = saved_errno;
}

void set_handler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Ctrl+C in the terminal ends the program as the session's end does.
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

void install(std::function<void()> save)
{
    saver = std::move(save);
    if (!saver) {
        set_handler(SIG_DFL);
        return;
    }
    if (pipe_ends[0] < 0 && ::pipe2(pipe_ends, O_NONBLOCK | O_CLOEXEC) != 0)
        return;  // without the pipe the signals keep their default effect
    set_handler(wake_event_loop);
}

int wake_fd() { return pipe_ends[0]; }

bool take_signal()
{
    if (pipe_ends[0] < 0)
        return false;
    bool came = false;
    char bytes[64];
    while (::read(pipe_ends[0], bytes, sizeof bytes) > 0)
        came = true;
    return came;
}

void save_and_exit()
{
    if (saver)
        saver();
    std::fflush(nullptr);
    // Nothing else is left to do; the toolkit is not torn down under the
    // event loop that is still running.
    std::_Exit(0);
}

}  // namespace platform::session
