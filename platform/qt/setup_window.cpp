// The installer's window services on Qt: the main window painted by the
// program's handler, dialogs owned by it, and a pause in the event loop.

#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "platform/qt/backend.h"
#include "platform/setup_window.h"

namespace platform::qt {
namespace {

QColor colour_of(ColourValue value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// The system font made five times as high and four times as wide, italic.
QFont title_font()
{
    QFont font = dialog_font();
    const int height = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    font.setPixelSize(height * 5);
    font.setStretch(80);
    font.setItalic(true);
    return font;
}

class QtSetupPainter final : public SetupPainter {
public:
    explicit QtSetupPainter(QWidget* widget) : painter_(widget), font_(title_font()) {}

    void line(Point from, Point to, ColourValue colour, int width) override
    {
        painter_.setPen(QPen(colour_of(colour), width, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QLineF(from.x, from.y, to.x, to.y));
    }
    void title_text(Point at, std::string_view text, ColourValue colour) override
    {
        painter_.setFont(font_);
        painter_.setPen(colour_of(colour));
        painter_.drawText(QPointF(at.x, at.y + QFontMetrics(font_).ascent()), to_qt(text));
    }

private:
    QPainter painter_;
    QFont font_;
};

// Takes the window's paint events and hands them to the program.
class PaintFilter final : public QObject {
public:
    PaintFilter(QWidget* widget, SetupPaintHandler paint)
        : QObject(widget), widget_(widget), paint_(std::move(paint))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_ || event->type() != QEvent::Paint)
            return false;
        QtSetupPainter painter(widget_);
        paint_(painter, {widget_->width(), widget_->height()});
        return true;
    }

private:
    QWidget* widget_;
    SetupPaintHandler paint_;
};

}  // namespace
}  // namespace platform::qt

namespace platform {

using namespace qt;

WindowHandle create_setup_window(int number, std::string_view title, Rect outer, SetupPaintHandler paint)
{
    const WindowHandle window = create_window(number, WindowStyle::ViewWindow, title, outer);
    QWidget* widget = widget_of(window);
    if (!widget)
        return window;
    widget->installEventFilter(new PaintFilter(widget, std::move(paint)));
    widget->update();
    return window;
}

void set_parent(WindowHandle child, WindowHandle parent)
{
    QWidget* dialog = widget_of(child);
    QWidget* owner = widget_of(parent);
    if (!dialog || !owner || dialog == owner)
        return;
    // The dialog stays a window of its own (with caption and close box) but
    // is owned by the main window: kept in front of it and placed in its client area.
    const QRect client = dialog->geometry();
    const bool visible = dialog->isVisible();
    dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    dialog->setGeometry(QRect(owner->mapToGlobal(QPoint(0, 0)) + client.topLeft(), client.size()));
    if (visible)
        dialog->show();
}

void pause_with_messages(std::int64_t microseconds)
{
    application();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(microseconds / 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace platform
