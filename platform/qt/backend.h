#pragma once
// The desktop backend's shared state: the application object, made on first
// use, the registry that turns window handles into widgets and back, and the
// queue of events the widgets have produced and the program has not yet taken.

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/event.h"
#include "platform/window.h"

class QApplication;
struct xcb_connection_t;

namespace platform::qt {

// One window or control the program has created.
struct Entry {
    QPointer<QWidget> widget;
    bool top_level = false;
    int number = -1;                          // the program's number of its top-level window
    int top = 0;                              // handle of its top-level window (its own for a top-level)
    WindowStyle style = WindowStyle::Dialog;  // top-level windows
    ControlSpec definition;                   // controls
    std::vector<int> controls;                // top-level windows: their controls in creation order
    unsigned long long shown = 0;             // top-level windows: when last shown (0: never)
    QPointer<QWidget> label_awaiting_buddy;   // a label with a mnemonic, until a control follows it
};

struct Backend {
    std::unordered_map<int, Entry> entries;
    std::unordered_map<const QObject*, int> handles;
    std::deque<Event> pending;
    int next_handle = 1;
    // Above zero while the program itself changes a control: what the widgets
    // report then is not the user's doing and produces no event.
    int silenced = 0;
    // The newest pending event is a pointer movement (see post_pointer_move).
    bool newest_is_move = false;
    unsigned long long show_count = 0;
    std::string dropped_file;  // of the latest FileDrop event
    // Presses of the right button alone per window, until taken.
    std::unordered_map<int, int> right_presses;
};

Backend& backend();

// The application, created on the first call with the dialog font, the
// Fusion style and its standard palette, so that the dialogs look the same
// on every desktop.
QApplication& application();

// Gives every window the program's icon, from the pictures shipped beside
// the program (orbelo-16.png ... orbelo-256.png); none when they are missing.
void use_program_icon();

// The font every dialog uses.
QFont dialog_font();

Entry* find_entry(WindowHandle handle);
QWidget* widget_of(WindowHandle handle);
// The handle of a widget the program created, or of the nearest such
// ancestor (the inner parts of a combo box belong to it); 0 when none.
int handle_of(const QObject* object);

WindowHandle register_widget(QWidget* widget, Entry entry);
// Forgets a window or control and, for a window, all its controls.
void forget(WindowHandle handle);

// The window a dialog, chooser or message box opened now belongs to: the
// program's active window, else the window asked for, else the program's
// window shown last; never `opening` itself or a window it owns. Null when
// the program shows no window.
QWidget* owner_window(WindowHandle asked_for, const QWidget* opening = nullptr);

// Queues an event for the control or window with this handle.
void post(EventKind kind, int handle, bool button_held = false);

// Queues a pointer movement over a top-level window. Movements that follow
// one another without anything between them make one event, as a window
// system's queue makes them: a loop that takes one event per frame never
// falls behind a fast mouse.
void post_pointer_move(int handle, bool button_held);

// The colour chooser on the screen, while one is: the colour preview stands
// beside it.
QWidget* active_colour_chooser();
class ActiveChooser {
public:
    explicit ActiveChooser(QWidget* chooser);
    ~ActiveChooser();
    ActiveChooser(const ActiveChooser&) = delete;
    ActiveChooser& operator=(const ActiveChooser&) = delete;

private:
    QPointer<QWidget> previous_;
};

// While one of these lives, the widgets' reports are not the user's doing.
class Silence {
public:
    Silence() { ++backend().silenced; }
    ~Silence() { --backend().silenced; }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
};

// The program's texts are UTF-8.
inline QString to_qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string from_qt(const QString& text) { return text.toStdString(); }

// The X server connection when the program runs on X11, else nullptr.
xcb_connection_t* x11_connection();

// Tells the window system that `window` belongs to `owner` (X11: its
// WM_TRANSIENT_FOR); elsewhere nothing.
void set_window_owner(unsigned long long window, unsigned long long owner);

// Sends buffered requests to the window system at once (the cursor shape, a
// presented frame), where the window system buffers them.
void flush_window_system();

}  // namespace platform::qt
