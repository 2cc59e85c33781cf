// The screen size.

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/backend.h"
#include "platform/screen.h"

namespace platform {

using namespace qt;

// Gives the primary screen's size in Qt's device-independent pixels, or 640 by 480 when Qt has no
// screen to ask.
Size screen_size()
{
    application();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {640, 480};
    const QSize size = screen->geometry().size();
    return {size.width(), size.height()};
}

}  // namespace platform
