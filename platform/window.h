#pragma once
// Top-level windows and their child controls.

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace platform {

// Names one window or control of the running program; 0 is "no window".
struct WindowHandle {
    int value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const WindowHandle&, const WindowHandle&) = default;
};

enum class WindowStyle {
    Dialog,      // caption, close box, fixed modal frame; created hidden
    ViewWindow,  // caption and close box, no sizing border; created visible
};

inline FrameInsets frame_insets(WindowStyle style)
{
    return style == WindowStyle::ViewWindow ? view_window_frame : dialog_frame;
}

// Creates a top-level window. `number` is the program's own name for the
// window (dialog kind, or 1 for the view window); every event from it and
// its controls carries that number. `outer` is in screen pixels and may lie
// partly off the screen.
WindowHandle create_window(int number, WindowStyle style, std::string_view title, Rect outer);
void destroy_window(WindowHandle window);
bool window_exists(WindowHandle window);
void show_window(WindowHandle window, bool visible = true);
void enable_window(WindowHandle window, bool enabled);
bool is_window_enabled(WindowHandle window);
void bring_to_top(WindowHandle window);
Size client_size(WindowHandle window);

// The title of a top-level window, the caption or text of a control.
void set_window_text(WindowHandle window, std::string_view text);
std::string window_text(WindowHandle window);
// The hint shown while the pointer rests on a control (statics included);
// empty for none.
void set_tooltip(WindowHandle control, std::string_view text);

enum class ControlKind {
    Text,  // static, left-aligned, words wrap
    TextCentred,
    TextRight,
    BlackFrame,  // static frame rectangle, no text
    WhiteFrame,
    BlackRect,  // static filled black rectangle
    GroupBox,
    PushButton,
    DefaultPushButton,
    Radio,     // automatic radio button
    Edit,      // single line, left-aligned, border
    InfoEdit,  // several lines, centred, vertical scroll bar, border
    Combo,     // editable drop-down with a sorted list
    ListBox,
    OwnerDrawnButton,  // drawn like a raised push button, caption centred
};

// Statics and group boxes: they take no input, and mouse messages over them
// belong to their window.
inline bool is_static_control(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Text:
    case ControlKind::TextCentred:
    case ControlKind::TextRight:
    case ControlKind::BlackFrame:
    case ControlKind::WhiteFrame:
    case ControlKind::BlackRect:
    case ControlKind::GroupBox: return true;
    default: return false;
    }
}

// A drop-down combo box closed covers its edit field only: this high. The
// height a definition gives includes the open list.
inline constexpr int closed_combo_height = 23;

struct ControlSpec {
    int id = 0;
    ControlKind kind = ControlKind::Text;
    Rect rect;  // client pixels of the parent
    std::string caption;
    bool tab_stop = false;
    bool group_start = false;  // the first radio button of a group
};

// Controls are created in tab order; a control exists and is visible at once.
WindowHandle create_control(WindowHandle parent, const ControlSpec& definition);
// The control with `id` in `parent`, or no window.
WindowHandle find_control(WindowHandle parent, int id);
void show_control(WindowHandle control, bool visible);

void set_checked(WindowHandle radio, bool checked);
bool is_checked(WindowHandle radio);

// Combo and list boxes. A sorted combo keeps its items sorted itself.
void clear_items(WindowHandle box);
void add_item(WindowHandle box, std::string_view text);
int item_count(WindowHandle box);
std::string item_text(WindowHandle box, int index);
bool is_item_selected(WindowHandle box, int index);

void set_focus(WindowHandle control);
// The focused control or window, or no window.
WindowHandle focused_window();

}  // namespace platform
