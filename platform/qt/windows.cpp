// Top-level windows: creation at the program's geometry, showing, enabling,
// destroying, and the keyboard focus.

#include <algorithm>
#include <unordered_map>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/qt/backend.h"
#include "platform/qt/widgets.h"
#include "platform/window.h"

namespace platform::qt {

namespace {

Entry* top_entry(WindowHandle handle)
{
    Entry* entry = find_entry(handle);
    return entry && entry->top_level ? entry : nullptr;
}

void focus_first_tab_stop(const Entry& top)
{
    for (const int control : top.controls) {
        const Entry* c = find_entry(WindowHandle{control});
        if (c && c->definition.tab_stop && c->widget->isVisibleTo(top.widget) &&
            c->widget->isEnabledTo(top.widget)) {
            c->widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The widget that had the focus in each disabled window, to be given it back.
std::unordered_map<int, QPointer<QWidget>>& focus_before_disabling()
{
    static std::unordered_map<int, QPointer<QWidget>> saved;
    return saved;
}

// A window belongs to the window it is opened from: the window manager keeps
// it above that one, also when the owner is activated again after a chooser
// or message box over it closes. Only the window system learns of the owner:
// disabling the owner must not disable what it owns.
QWidget* give_owner(QWidget* window)
{
    QWidget* owner = owner_window(WindowHandle{}, window);
    if (!owner)
        return nullptr;
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
    return owner;
}

}  // namespace

}  // namespace platform::qt

namespace platform {

using namespace qt;

WindowHandle create_window(int number, WindowStyle style, std::string_view title, Rect outer)
{
    application();
    auto* window = new TopLevelWindow(style);
    window->setWindowTitle(to_qt(title));
    // The client area lands where the program's frame would put it, whatever
    // frame the desktop draws around it.
    const FrameInsets frame = frame_insets(style);
    const Size client = client_size_for_outer({outer.width, outer.height}, frame);
    window->setFixedSize(std::max(client.width, 1), std::max(client.height, 1));
    window->setGeometry(outer.x + frame.left, outer.y + frame.top, std::max(client.width, 1),
                        std::max(client.height, 1));

    Entry entry;
    entry.top_level = true;
    entry.number = number;
    entry.style = style;
    const WindowHandle handle = register_widget(window, std::move(entry));
    if (style == WindowStyle::ViewWindow) {
        QWidget* owner = give_owner(window);
        find_entry(handle)->shown = ++backend().show_count;
        window->show();
        // Qt tells the window system only of a dialog's owner, once shown.
        if (owner)
            set_window_owner(window->winId(), owner->winId());
        window->raise();
        window->activateWindow();
    }
    return handle;
}

void destroy_window(WindowHandle window)
{
    Entry* entry = find_entry(window);
    if (!entry)
        return;
    QWidget* widget = entry->widget;
    // What the widgets report while they go is not the user's doing.
    Silence silence;
    if (entry->top_level)
        focus_before_disabling().erase(window.value);
    forget(window);
    delete widget;
}

bool window_exists(WindowHandle window) { return find_entry(window) != nullptr; }

void show_window(WindowHandle window, bool visible)
{
    Entry* entry = find_entry(window);
    if (!entry)
        return;
    QWidget* widget = entry->widget;
    if (!entry->top_level) {
        widget->setVisible(visible);
        return;
    }
    if (!visible) {
        widget->hide();
        return;
    }
    const bool was_visible = widget->isVisible();
    if (entry->shown == 0 && entry->style == WindowStyle::Dialog && !widget->parentWidget())
        give_owner(widget);
    entry->shown = ++backend().show_count;
    widget->show();
    widget->raise();
    widget->activateWindow();
    if (!was_visible && entry->style == WindowStyle::Dialog)
        focus_first_tab_stop(*entry);
}

void enable_window(WindowHandle window, bool enabled)
{
    Entry* entry = find_entry(window);
    if (!entry)
        return;
    QWidget* widget = entry->widget;
    if (!entry->top_level) {
        widget->setEnabled(enabled);
        return;
    }
    // A disabled window only stops taking input: its controls keep their
    // focus, so that nothing reports a focus change the user did not make.
    Silence silence;
    auto& saved = focus_before_disabling();
    if (!enabled) {
        if (widget->isEnabled())
            saved[window.value] = widget->focusWidget();
        widget->setEnabled(false);
        return;
    }
    widget->setEnabled(true);
    const auto at = saved.find(window.value);
    if (at != saved.end()) {
        QPointer<QWidget> focus = at->second;
        saved.erase(at);
        if (focus && !widget->focusWidget())
            focus->setFocus(Qt::OtherFocusReason);
    }
}

bool is_window_enabled(WindowHandle window)
{
    const Entry* entry = find_entry(window);
    if (!entry)
        return false;
    if (entry->top_level)
        return entry->widget->isEnabled();
    return entry->widget->isEnabledTo(entry->widget->window());
}

void bring_to_top(WindowHandle window)
{
    if (Entry* entry = top_entry(window)) {
        entry->widget->raise();
        entry->widget->activateWindow();
    }
}

Size client_size(WindowHandle window)
{
    const Entry* entry = find_entry(window);
    if (!entry)
        return {};
    // A control's size is the one the program gave it (a combo box's
    // includes its list).
    if (!entry->top_level)
        return {entry->definition.rect.width, entry->definition.rect.height};
    return {entry->widget->width(), entry->widget->height()};
}

void set_focus(WindowHandle control)
{
    Entry* entry = find_entry(control);
    if (!entry)
        return;
    QWidget* widget = entry->widget;
    widget->setFocus(Qt::OtherFocusReason);
    QWidget* top = widget->window();
    if (top->isVisible() && !top->isActiveWindow())
        top->activateWindow();
}

WindowHandle focused_window()
{
    application();
    if (const int handle = handle_of(QApplication::focusWidget()))
        return WindowHandle{handle};
    return WindowHandle{handle_of(QApplication::activeWindow())};
}

}  // namespace platform
