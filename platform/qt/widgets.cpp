// The program's own widget classes.

#include "platform/qt/widgets.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <qdrawutil.h>

#include "platform/qt/backend.h"

namespace platform::qt {

namespace {

// Dialogs are dialog windows to the window manager; both kinds have a close
// box and nothing else, since neither can be minimised or resized.
Qt::WindowFlags window_flags(WindowStyle style)
{
    const Qt::WindowFlags type = style == WindowStyle::Dialog ? Qt::Dialog : Qt::Window;
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace

TopLevelWindow::TopLevelWindow(WindowStyle style) : QWidget(nullptr, window_flags(style)), style_(style)
{
    if (style == WindowStyle::ViewWindow) {
        // Every pixel comes from the frame: nothing to erase first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    setMouseTracking(true);
    // Dialogs take files dropped from outside (the program decides what
    // they mean); the view window takes none.
    setAcceptDrops(style == WindowStyle::Dialog);
}

bool TopLevelWindow::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The mouse passes through statics, so the hint of the control under
    // the pointer is looked up here.
    const auto* help = static_cast<QHelpEvent*>(event);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->toolTip().isEmpty() && child->geometry().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), child->toolTip(), this, child->geometry());
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void TopLevelWindow::closeEvent(QCloseEvent* event)
{
    // The program decides what a close request means; a disabled window, like
    // one whose close box cannot be clicked, asks nothing.
    event->ignore();
    request_close();
}

void TopLevelWindow::request_close()
{
    if (isEnabled())
        post(EventKind::CloseRequest, handle_of(this));
}

namespace {

// Whether the caption's mnemonic is the key pressed, as Qt reads mnemonics.
bool marks(const QString& caption, const QKeyEvent& event)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && mnemonic[0].key() == event.key();
}

}  // namespace

bool TopLevelWindow::press_plain_mnemonic(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text.size() != 1 || !text[0].isLetterOrNumber())
        return false;
    const auto* focused = qobject_cast<const QAbstractButton*>(focusWidget());
    if (!focused || focused->window() != this)
        return false;
    // The controls the letter reaches: a button, which it presses, and the
    // control after a label, which it focuses.
    struct Reached {
        QWidget* control;
        QAbstractButton* pressed;
    };
    QList<Reached> reached;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(child); button && marks(button->text(), event))
            reached.append(Reached{button, button});
        else if (auto* label = qobject_cast<QLabel*>(child);
                 label && label->buddy() && marks(label->text(), event))
            reached.append(Reached{label->buddy(), nullptr});
    }
    if (reached.isEmpty())
        return false;
    // As a shortcut does: one control acts, several take the focus in turn.
    if (reached.size() > 1) {
        const auto at = std::find_if(reached.begin(), reached.end(),
                                     [this](const Reached& r) { return r.control == focusWidget(); });
        const auto next = at == reached.end() || at + 1 == reached.end() ? reached.begin() : at + 1;
        next->control->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    reached.first().control->setFocus(Qt::ShortcutFocusReason);
    if (reached.first().pressed)
        reached.first().pressed->animateClick();
    return true;
}

void TopLevelWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape asks what the close box asks, in the view and in a dialog opened
    // from another window. A window of its own (the program's panel) ignores
    // it, as dialogs of old did: the program would end at a slip of the key
    // while a field is being edited.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        const bool owned = windowHandle() && windowHandle()->transientParent();
        if (style_ == WindowStyle::ViewWindow || owned)
            request_close();
        return;
    }
    // Enter presses the focused push button, else the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->window() == this && focused->isVisible() && focused->isEnabled()) {
            focused->click();
            return;
        }
        for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    // Dialogs of old, and Qt's message boxes, take a letter without Alt as
    // its mnemonic while a button has the focus.
    if (press_plain_mnemonic(*event))
        return;
    QWidget::keyPressEvent(event);
}

namespace {

// The one local file a drag carries, or nothing.
QString dragged_file(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

}  // namespace

void TopLevelWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (isEnabled() && !dragged_file(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TopLevelWindow::dropEvent(QDropEvent* event)
{
    const QString file = dragged_file(event->mimeData());
    if (!isEnabled() || file.isEmpty())
        return;
    event->acceptProposedAction();
    backend().dropped_file = from_qt(file);
    post(EventKind::FileDrop, handle_of(this));
}

void TopLevelWindow::paintEvent(QPaintEvent* event)
{
    if (style_ != WindowStyle::ViewWindow) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!frame_.isNull())
        painter.drawImage(0, 0, frame_);
    // Whatever the frame does not cover stays black.
    const QRegion rest =
        QRegion(rect()) - QRegion(QRect(QPoint(0, 0), frame_.deviceIndependentSize().toSize()));
    for (const QRect& r : rest)
        painter.fillRect(r, Qt::black);
}

FrameBox::FrameBox(Look look, QWidget* parent) : QWidget(parent), look_(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (look_ == Look::BlackRect) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setPen(look_ == Look::WhiteFrame ? Qt::white : Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's width and height; without the -1
    // the right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupFrame::set_title(const QString& title)
{
    title_ = title;
    update();
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() / 2;
    // The etched line: a dark one with a light one just inside it.
    const QRect outer = rect().adjusted(0, line, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.translated(1, 1));
    if (title_.isEmpty())
        return;
    constexpr int caption_left = 8;
    constexpr int padding = 2;
    const QRect caption(caption_left, 0,
                        metrics.horizontalAdvance(QString(title_).remove(QLatin1Char('&'))) + 2 * padding,
                        metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    style()->drawItemText(&painter, caption.adjusted(padding, 0, -padding, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(), title_,
                          QPalette::WindowText);
}

AutoRadioButton::AutoRadioButton(const QString& text, int group, QWidget* parent)
    : QRadioButton(text, parent), group_(group)
{
    // Qt's own exclusivity would span all radio buttons of the parent, whatever their group, and
    // would also act on checks set by the program.
    setAutoExclusive(false);
}

// Includes this button and keeps the parent's child order, which is the order the arrow keys
// follow. Without a parent the list is empty.
std::vector<AutoRadioButton*> AutoRadioButton::group_members() const
{
    std::vector<AutoRadioButton*> members;
    if (!parentWidget())
        return members;
    for (AutoRadioButton* button : parentWidget()->findChildren<AutoRadioButton*>(Qt::FindDirectChildrenOnly))
        if (button->group_ == group_)
            members.push_back(button);
    return members;
}

// The others are cleared first, so two buttons of the group are not checked at once here. Clicking
// a checked button leaves it checked.
void AutoRadioButton::nextCheckState()
{
    for (AutoRadioButton* other : group_members())
        if (other != this)
            other->setChecked(false);
    setChecked(true);
}

void AutoRadioButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const bool backward = key == Qt::Key_Up || key == Qt::Key_Left;
    if (!forward && !backward) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const std::vector<AutoRadioButton*> members = group_members();
    const auto me = std::find(members.begin(), members.end(), this);
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(members.size());
    const std::ptrdiff_t at = me - members.begin();
    for (std::ptrdiff_t step = 1; step < n; ++step) {
        AutoRadioButton* next =
            members[static_cast<std::size_t>(((forward ? at + step : at - step) % n + n) % n)];
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
            return;
        }
    }
}

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {}

void DropDownCombo::showPopup()
{
    // Called before the list opens, so changes the callback makes to the items are already in it.
    if (on_drop_down)
        on_drop_down();
    QComboBox::showPopup();
}

void DropDownCombo::hidePopup()
{
    // Qt also calls this when the box is disabled or hidden, list open or not.
    const bool was_open = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (!was_open)
        return;
    // Qt takes the chosen item over only after closing the list; report the
    // close once that has happened, so the program reads the new text.
    if (on_close_up)
        QTimer::singleShot(0, this, [this] {
            // Tested again because the callback may have been cleared while the timer was pending;
            // if the box is destroyed first, the timer does not fire.
            if (on_close_up)
                on_close_up();
        });
}

void BevelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const bool sunken = isDown();
    const QBrush face = colours.brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), colours, sunken, &face);

    QRect text_area = rect().adjusted(2, 2, -2, -2);
    if (sunken)
        text_area.translate(1, 1);
    painter.setPen(colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    if (!icon().isNull()) {
        // A colour swatch: the square and the caption centred together, the square first.
        const QSize swatch = iconSize();
        constexpr int gap = 4;
        const int text_width = fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&')));
        const int left = text_area.left() + (text_area.width() - swatch.width() - gap - text_width) / 2;
        const int top = text_area.top() + (text_area.height() - swatch.height()) / 2;
        painter.drawPixmap(left, top, icon().pixmap(swatch));
        text_area.setLeft(left + swatch.width() + gap);
        style()->drawItemText(&painter, text_area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                              colours, isEnabled(), text());
    } else {
        style()->drawItemText(&painter, text_area, Qt::AlignCenter | Qt::TextShowMnemonic, colours,
                              isEnabled(), text());
    }

    if (hasFocus()) {
        // The classic dotted focus rectangle inside the bevel.
        QRect focus = rect().adjusted(4, 4, -5, -5);
        if (sunken)
            focus.translate(1, 1);
        painter.setPen(QPen(colours.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(focus);
    }
}

}  // namespace platform::qt
