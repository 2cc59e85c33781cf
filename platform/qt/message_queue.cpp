// The message queue: Qt's events become the program's events, one per call.

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

#include "platform/message_queue.h"
#include "platform/qt/backend.h"

namespace platform::qt {

namespace {

// Mouse messages of the program's windows. A message belongs to the window
// under the pointer (or holding it); controls keep theirs, except statics,
// which the mouse passes through. Qt hands a message a control did not take
// on to its window as a copy; the copy is the control's, not the window's.
class InputWatch final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The second press of a quick pair arrives as a double click.
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (type != QEvent::MouseMove && !press && type != QEvent::MouseButtonRelease)
            return false;
        if (!receiver->isWidgetType())
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const Signature signature{type, mouse->timestamp(), mouse->globalPosition()};
        const int handle = handle_of(receiver);
        const Entry* entry = handle ? find_entry(WindowHandle{handle}) : nullptr;
        if (!entry || !entry->top_level || entry->widget != receiver) {
            if (entry)
                taken_by_control_ = signature;
            return false;
        }
        if (signature == taken_by_control_ || !entry->widget->isEnabled())
            return false;
        const bool held = mouse->buttons() != Qt::NoButton;
        if (press && mouse->button() == Qt::RightButton && mouse->buttons() == Qt::RightButton)
            ++backend().right_presses[handle];
        if (type == QEvent::MouseMove)
            post_pointer_move(handle, held);
        else
            post(EventKind::MouseEvent, handle, held);
        return false;
    }

private:
    struct Signature {
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        QPointF position;
        bool operator==(const Signature&) const = default;
    };
    Signature taken_by_control_;
};

}  // namespace

void install_input_watch(QApplication& app)
{
    static InputWatch watch;
    app.installEventFilter(&watch);
}

}  // namespace platform::qt

namespace platform {

using namespace qt;

Event next_event(Wait wait)
{
    application();
    Backend& b = backend();
    if (b.pending.empty()) {
        // Objects Qt retired while handling earlier events go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Sleeps in the event loop until the window system has something that
        // becomes an event of the program.
        while (wait == Wait::UntilEvent && b.pending.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    if (b.pending.empty())
        return {};
    const Event event = b.pending.front();
    b.pending.pop_front();
    return event;
}

}  // namespace platform
