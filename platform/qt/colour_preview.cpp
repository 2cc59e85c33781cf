// The colour preview: a frameless tool window beside the colour chooser, with
// the picture and a line of text; and the swatches of push buttons.

#include <algorithm>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/button_swatch.h"
#include "platform/colour_preview.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

namespace {

QPointer<QWidget> active_chooser;

struct Preview {
    QPointer<QWidget> window;
    QPointer<QLabel> picture;
    QPointer<QLabel> text;
};

Preview& preview()
{
    static Preview p;
    return p;
}

QImage to_image(const RasterSurface& picture)
{
    // The surface's pixels are 0x00RRGGBB, as a 32-bit RGB image keeps them.
    QImage image(reinterpret_cast<const uchar*>(picture.pixels()), picture.width(), picture.height(),
                 picture.stride() * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32);
    return image.copy();
}

// To the right of the chooser, or to its left where the screen ends.
void place_beside(QWidget* window, QWidget* anchor)
{
    if (anchor == nullptr)
        return;
    const QRect frame = anchor->frameGeometry();
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    const QSize size = window->sizeHint();
    int x = frame.right() + 8;
    if (x + size.width() > available.right())
        x = std::max(available.left(), frame.left() - 8 - size.width());
    window->move(x, frame.top());
}

}  // namespace

namespace qt {

QWidget* active_colour_chooser() { return active_chooser; }

ActiveChooser::ActiveChooser(QWidget* chooser) : previous_(active_chooser) { active_chooser = chooser; }
ActiveChooser::~ActiveChooser() { active_chooser = previous_; }

}  // namespace qt

void show_colour_preview(const RasterSurface& picture, std::string_view text)
{
    application();
    Preview& p = preview();
    QWidget* anchor = active_colour_chooser();
    if (!p.window) {
        // A tool window of the chooser: it stays above it and takes no focus.
        p.window = new QWidget(anchor, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
        p.window->setAttribute(Qt::WA_DeleteOnClose);
        p.window->setAttribute(Qt::WA_ShowWithoutActivating);
        p.window->setFont(dialog_font());
        auto* layout = new QVBoxLayout(p.window);
        p.picture = new QLabel(p.window);
        p.text = new QLabel(p.window);
        p.text->setAlignment(Qt::AlignCenter);
        // The line wraps at the picture's width: the German one is wider than
        // the picture and ran under the chooser.
        p.text->setWordWrap(true);
        layout->addWidget(p.picture);
        layout->addWidget(p.text);
    }
    p.picture->setPixmap(QPixmap::fromImage(to_image(picture)));
    p.text->setFixedWidth(picture.width());
    p.text->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!p.window->isVisible()) {
        p.window->adjustSize();
        place_beside(p.window, anchor);
        p.window->show();
    }
}

void close_colour_preview()
{
    Preview& p = preview();
    if (p.window)
        p.window->close();
    p = Preview{};
}

void set_button_swatch(WindowHandle button, ColourValue colour)
{
    auto* widget = qobject_cast<QAbstractButton*>(widget_of(button));
    if (widget == nullptr)
        return;
    const int side = std::max(8, widget->fontMetrics().height() - 4);
    QPixmap swatch(side, side);
    swatch.fill(QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                       static_cast<int>((colour >> 16) & 0xFFu)));
    QPainter frame(&swatch);
    frame.setPen(Qt::black);
    frame.drawRect(0, 0, side - 1, side - 1);
    frame.end();
    widget->setIcon(QIcon(swatch));
    widget->setIconSize(QSize(side, side));
}

}  // namespace platform
