// The session's end in the desktop backend: Qt's event loop watches the
// signal pipe, and a lost X server connection (after which Qt itself ends the
// program) gets the same last save.

#include <QApplication>
#include <QSocketNotifier>

#include <cstdlib>

#include "platform/qt/backend.h"
#include "platform/session/session_signal.h"
#include "platform/session_end.h"

#ifdef ORBELO_QT_XCB
#include <xcb/xcb.h>
#endif

namespace platform::qt {

namespace {

bool session_watched = false;

// Qt ends the program through exit() when the X server goes away; this runs
// then, and only then finds the connection broken.
void save_when_the_display_is_gone()
{
#ifdef ORBELO_QT_XCB
    if (!session_watched)
        return;
    if (xcb_connection_t* connection = x11_connection(); connection && xcb_connection_has_error(connection))
        session::save_and_exit();
#endif
}

}  // namespace

}  // namespace platform::qt

namespace platform {

using namespace qt;

void on_session_end(std::function<void()> save)
{
    session_watched = static_cast<bool>(save);
    session::install(std::move(save));
    static bool watching = false;
    if (watching || !session_watched || session::wake_fd() < 0)
        return;
    watching = true;
    QApplication& app = application();
    auto* notifier = new QSocketNotifier(session::wake_fd(), QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        if (session::take_signal())
            session::save_and_exit();
    });
    std::atexit(save_when_the_display_is_gone);
}

}  // namespace platform
