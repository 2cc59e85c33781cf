// The application object, the dialog font and the registry of windows.

#include "platform/qt/backend.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

#ifdef ORBELO_QT_XCB
#include <xcb/xcb.h>
#endif

#include "platform/qt/display_server.h"

namespace platform::qt {

void install_input_watch(QApplication& app);  // message_queue.cpp

namespace {

// The program's own name, for the window system's class hint.
std::string program_name()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.filename().empty())
        return "orbelo";
    return exe.filename().string();
}

// Families with narrow, well hinted letters, the first installed one wins.
// The layouts were drawn for a bitmap system font of about seven pixels per
// letter; these come close at 12 pixels.
constexpr const char* preferred_families[] = {
    "Nimbus Sans", "Liberation Sans", "Arimo", "Arial", "Helvetica", "DejaVu Sans", "Noto Sans",
};

// A text as wide as the widest captions of the layouts, and the room they
// have: a family wider than that is set smaller until it fits.
constexpr const char* calibration_text = "High-/downlight color:";
constexpr int calibration_width = 150;
constexpr int preferred_pixel_size = 12;
constexpr int smallest_pixel_size = 9;

QFont choose_dialog_font()
{
    QFont font = QGuiApplication::font();
    for (const char* family : preferred_families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            font = QFont(QString::fromLatin1(family));
            break;
        }
    }
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    int size = preferred_pixel_size;
    for (; size > smallest_pixel_size; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(QString::fromLatin1(calibration_text)) <= calibration_width)
            break;
    }
    font.setPixelSize(size);
    return font;
}

}  // namespace

Backend& backend()
{
    static Backend instance;
    return instance;
}

QApplication& application()
{
    // Deliberately never destroyed: widgets may still exist when static
    // objects go away at the end of the program.
    static QApplication* app = [] {
        auto* made = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!made) {
            static std::string name = program_name();
            use_display_server(name);
            static int argc = 1;
            static char* argv[] = {name.data(), nullptr};
            made = new QApplication(argc, argv);
        }
        made->setQuitOnLastWindowClosed(false);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
        QApplication::setFont(dialog_font());
        use_program_icon();
        install_input_watch(*made);
        return made;
    }();
    return *app;
}

QFont dialog_font()
{
    static const QFont font = choose_dialog_font();
    return font;
}

Entry* find_entry(WindowHandle handle)
{
    Backend& b = backend();
    const auto at = b.entries.find(handle.value);
    if (at == b.entries.end() || !at->second.widget)
        return nullptr;
    return &at->second;
}

QWidget* widget_of(WindowHandle handle)
{
    Entry* entry = find_entry(handle);
    return entry ? entry->widget.data() : nullptr;
}

int handle_of(const QObject* object)
{
    const Backend& b = backend();
    for (; object; object = object->parent()) {
        const auto at = b.handles.find(object);
        if (at != b.handles.end())
            return at->second;
    }
    return 0;
}

WindowHandle register_widget(QWidget* widget, Entry entry)
{
    Backend& b = backend();
    const int handle = b.next_handle++;
    entry.widget = widget;
    if (entry.top_level)
        entry.top = handle;
    else if (Entry* top = find_entry(WindowHandle{entry.top}))
        top->controls.push_back(handle);
    b.handles[widget] = handle;
    b.entries[handle] = std::move(entry);
    return WindowHandle{handle};
}

void forget(WindowHandle handle)
{
    Backend& b = backend();
    const auto at = b.entries.find(handle.value);
    if (at == b.entries.end())
        return;
    b.right_presses.erase(handle.value);
    if (at->second.top_level) {
        for (const int control : at->second.controls) {
            const auto c = b.entries.find(control);
            if (c != b.entries.end()) {
                b.handles.erase(c->second.widget.data());
                b.entries.erase(c);
            }
        }
    } else if (Entry* top = find_entry(WindowHandle{at->second.top})) {
        std::erase(top->controls, handle.value);
    }
    b.handles.erase(at->second.widget.data());
    b.entries.erase(at);
}

namespace {

// True when `window` is `opening` or a window owned by it, directly or not.
bool belongs_to(const QWidget* window, const QWidget* opening)
{
    const QWindow* opening_window = opening->windowHandle();
    for (; window; window = window->parentWidget()) {
        if (window == opening)
            return true;
        if (!opening_window)
            continue;
        for (const QWindow* w = window->windowHandle(); w; w = w->transientParent())
            if (w == opening_window)
                return true;
    }
    return false;
}

// The program's visible top-level window that holds `widget`, if it may own
// what `opening` is.
QWidget* possible_owner(QWidget* widget, const QWidget* opening)
{
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    if (!backend().handles.contains(window) || !window->isVisible())
        return nullptr;
    if (opening && belongs_to(window, opening))
        return nullptr;
    return window;
}

}  // namespace

QWidget* owner_window(WindowHandle asked_for, const QWidget* opening)
{
    if (QWidget* active = possible_owner(QApplication::activeWindow(), opening))
        return active;
    if (QWidget* asked = possible_owner(widget_of(asked_for), opening)) {
        // Between two boxes no window is active. A window of the program's
        // own shown above the one asked for, and owned by it (the View menu
        // over the view), is where the user was: the box belongs there, and
        // the keys go back there when it closes.
        QWidget* above = asked;
        unsigned long long above_shown = 0;
        for (const auto& [handle, entry] : backend().entries) {
            if (entry.top_level && entry.widget == asked)
                above_shown = std::max(above_shown, entry.shown);
        }
        for (const auto& [handle, entry] : backend().entries) {
            if (!entry.top_level || entry.shown <= above_shown || entry.widget == asked)
                continue;
            QWidget* window = possible_owner(entry.widget, opening);
            if (window && window->isEnabled() && belongs_to(window, asked)) {
                above = window;
                above_shown = entry.shown;
            }
        }
        return above;
    }
    QWidget* latest = nullptr;
    unsigned long long latest_shown = 0;
    for (const auto& [handle, entry] : backend().entries) {
        if (!entry.top_level || entry.shown <= latest_shown)
            continue;
        if (QWidget* window = possible_owner(entry.widget, opening)) {
            latest = window;
            latest_shown = entry.shown;
        }
    }
    return latest;
}

void post(EventKind kind, int handle, bool button_held)
{
    Backend& b = backend();
    if (b.silenced > 0)
        return;
    const auto at = b.entries.find(handle);
    if (at == b.entries.end())
        return;
    const Entry& entry = at->second;
    Event event;
    event.kind = kind;
    event.dialog = entry.number;
    event.control_id = entry.top_level ? 0 : entry.definition.id;
    event.window = WindowHandle{entry.top};
    event.button_held = button_held;
    b.pending.push_back(event);
    b.newest_is_move = false;
}

void post_pointer_move(int handle, bool button_held)
{
    Backend& b = backend();
    if (b.silenced == 0 && b.newest_is_move && !b.pending.empty()) {
        const Event& newest = b.pending.back();
        if (newest.window.value == handle && newest.button_held == button_held)
            return;
    }
    post(EventKind::MouseEvent, handle, button_held);
    b.newest_is_move = !b.pending.empty() && b.pending.back().kind == EventKind::MouseEvent;
}

xcb_connection_t* x11_connection()
{
#ifdef ORBELO_QT_XCB
    // Other platforms (offscreen among them) may offer the interface without
    // a usable connection behind it.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
#endif
    return nullptr;
}

void set_window_owner(unsigned long long window, unsigned long long owner)
{
#ifdef ORBELO_QT_XCB
    if (xcb_connection_t* connection = x11_connection()) {
        const auto value = static_cast<xcb_window_t>(owner);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &value);
    }
#else
    (void)window;
    (void)owner;
#endif
}

void flush_window_system()
{
#ifdef ORBELO_QT_XCB
    if (xcb_connection_t* connection = x11_connection())
        xcb_flush(connection);
#endif
}

}  // namespace platform::qt
