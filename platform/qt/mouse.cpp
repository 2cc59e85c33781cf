// The mouse pointer: its shape, its position and the buttons as they are now.

#include <cmath>

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#ifdef ORBELO_QT_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#endif

#include "platform/mouse.h"
#include "platform/present_frame.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

namespace {

#ifdef ORBELO_QT_XCB
// The X server's own button state, which does not wait for the queue.
bool query_x11_buttons(MouseButtons& buttons)
{
    xcb_connection_t* connection = qt::x11_connection();
    if (!connection)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return false;
    buttons.left = (reply->mask & XCB_BUTTON_MASK_1) != 0;
    buttons.middle = (reply->mask & XCB_BUTTON_MASK_2) != 0;
    buttons.right = (reply->mask & XCB_BUTTON_MASK_3) != 0;
    std::free(reply);
    return true;
}
#endif

}  // namespace

void set_pointer_shape(PointerShape shape)
{
    application();
    if (shape == PointerShape::Busy) {
        if (!QGuiApplication::overrideCursor())
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    // The shape matters most before long work, when no events are processed.
    flush_window_system();
}

Point pointer_position(WindowHandle window)
{
    application();
    const QPoint global = QCursor::pos();
    const QWidget* widget = widget_of(window);
    if (!widget)
        return {global.x(), global.y()};
    const QPoint local = widget->mapFromGlobal(global);
    return {local.x(), local.y()};
}

Point pointer_in_frame(WindowHandle window)
{
    application();
    const QWidget* widget = widget_of(window);
    if (!widget)
        return pointer_position(window);
    // In device pixels, with the fraction a scaled pointer position can have.
    const QPointF local = widget->mapFromGlobal(QCursor::pos().toPointF()) * widget->devicePixelRatioF();
    return {static_cast<int>(std::floor(local.x())), static_cast<int>(std::floor(local.y()))};
}

void move_pointer_to(Point screen_position)
{
    application();
    QCursor::setPos(screen_position.x, screen_position.y);
    flush_window_system();
}

MouseButtons mouse_buttons()
{
    application();
    MouseButtons buttons;
#ifdef ORBELO_QT_XCB
    if (query_x11_buttons(buttons))
        return buttons;
#endif
    // Elsewhere the state as the processed events left it.
    const Qt::MouseButtons state = QGuiApplication::mouseButtons();
    buttons.left = state.testFlag(Qt::LeftButton);
    buttons.right = state.testFlag(Qt::RightButton);
    buttons.middle = state.testFlag(Qt::MiddleButton);
    return buttons;
}

int take_right_presses(WindowHandle window)
{
    application();
    auto& presses = backend().right_presses;
    const auto found = presses.find(window.value);
    if (found == presses.end())
        return 0;
    const int count = found->second;
    presses.erase(found);
    return count;
}

}  // namespace platform
