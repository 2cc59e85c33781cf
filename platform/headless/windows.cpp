// Windows and controls kept in memory.

#include <algorithm>

#include "platform/headless/state.h"
#include "platform/list_order.h"
#include "platform/window.h"

namespace platform::headless::detail {

// Keeps windows and their controls as records in one process-wide State and answers the platform's
// window calls from it. Most calls resolve their handle through locate_given, which objects to a
// number never given out, while a handle whose window or control is gone usually makes the call do
// nothing. Creating, showing, raising, hiding and destroying windows lead to activate, which picks
// a target, and on to move_focus, which updates the focus, the activation order and the pending
// events together. A destroyed window leaves a dead slot that lookups pass over; a destroyed
// control is erased.
State& state()
{
    static State instance;
    return instance;
}

// Gives the window alone for a window's handle, the window and the control for a control's handle,
// and an empty Location otherwise. The pointers lead into the stored records, so use them before
// anything is added or removed.
Location locate(WindowHandle handle)
{
    State& s = state();
    if (!handle)
        return {};
    for (WindowSlot& slot : s.windows) {
        if (!slot.alive)
            continue;
        WindowState& w = slot.window;
        if (w.handle == handle)
            return {&w, nullptr};
        for (ControlState& c : w.controls)
            if (c.handle == handle)
                return {&w, &c};
    }
    return {};
}

// Several slots can carry the same number, since create_window does not look for duplicates and
// destroyed windows keep their slots.
WindowState* live_window(int number)
{
    State& s = state();
    // The newest live window of that number wins.
    for (auto slot = s.windows.rbegin(); slot != s.windows.rend(); ++slot)
        if (slot->alive && slot->window.number == number)
            return &slot->window;
    return nullptr;
}

// Tells a handle that is gone from one that never existed. With next_handle at 8, the values 0 and
// 8 go to stop_test, while 5 passes even after its window was destroyed, and the caller gets an
// empty Location.
Location locate_given(const char* call, WindowHandle handle)
{
    if (handle.value <= 0 || handle.value >= state().next_handle)
        stop_test(std::string(call) + ": no window or control has handle " + std::to_string(handle.value));
    return locate(handle);
}

// Searches only the window that live_window picks, so an older window of the same number is not
// consulted even when it alone has the control.
ControlState* live_control(int number, int control_id)
{
    WindowState* w = live_window(number);
    if (!w)
        return nullptr;
    for (ControlState& c : w->controls)
        if (c.definition.id == control_id)
            return &c;
    return nullptr;
}

// The event carries numbers and a handle instead of pointers, so it can be read after the window
// is gone.
void post(EventKind kind, const WindowState& window, int control_id)
{
    Event e;
    e.kind = kind;
    e.dialog = window.number;
    e.control_id = control_id;
    e.window = window.handle;
    state().pending.push_back(e);
}

// The other kinds gain and lose the focus without an event.
bool takes_focus_notifications(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::InfoEdit || kind == ControlKind::Combo ||
           kind == ControlKind::ListBox;
}

// A list box is left out here although it reports focus changes.
bool takes_typing(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::InfoEdit || kind == ControlKind::Combo;
}

// Looks at the control's own flags only; whether its window is visible and enabled is for the
// caller to check.
bool can_focus(const ControlState& control)
{
    return control.visible && control.enabled && !is_static_control(control.definition.kind);
}

namespace {

void note_active(const WindowState& window)
{
    auto& order = state().activation_order;
    // Erasing first keeps a handle in the list once, with the latest at the end: 3, 5, 7 becomes
    // 3, 7, 5 when 5 is activated.
    std::erase(order, window.handle);
    order.push_back(window.handle);
}

// The desktop hands the activation on to the window used most recently that
// can still take it; with none left, nothing has the focus.
void activate_next()
{
    State& s = state();
    // The test comes before the decrement, so the body sees 1 and 0 for a size of 2 and does not
    // run for an empty list.
    for (std::size_t i = s.activation_order.size(); i-- > 0;) {
        const Location at = locate(s.activation_order[i]);
        if (at.window && !at.control && at.window->visible && at.window->enabled) {
            // This reorders the very list being walked, so the loop must end right after it.
            activate(*at.window);
            return;
        }
    }
}

}  // namespace

// Events come out in the order of leaving and arriving: going from edit field 4 to edit field 5
// posts a notification for 4, then one for 5.
void move_focus(WindowHandle to)
{
    State& s = state();
    // Without this, setting the focus where it already is would post both notifications again.
    if (s.focus == to)
        return;
    // Empty when nothing had the focus or its holder is gone; then nobody reports a loss.
    const Location from = locate(s.focus);
    if (from.control) {
        from.control->text_selected = false;
        if (takes_focus_notifications(from.control->definition.kind))
            post(EventKind::ControlNotification, *from.window, from.control->definition.id);
    }
    s.focus = to;
    const Location now = locate(to);
    // An empty handle ends here: the focus is cleared, while the activation order and the
    // remembered controls stay as they were.
    if (!now.window)
        return;
    note_active(*now.window);
    if (!now.control)
        return;
    // Filed under the window's handle, so that activate can return to this control later. Focus on
    // the window itself leaves the memory untouched.
    s.last_focus[now.window->handle.value] = to;
    if (takes_focus_notifications(now.control->definition.kind))
        post(EventKind::ControlNotification, *now.window, now.control->definition.id);
}

// Picks the remembered control if it can still take the focus, else the first usable tab stop in
// order of creation, else the window itself. It does not check that the window is visible and
// enabled.
void activate(WindowState& window)
{
    State& s = state();
    // The focus is already inside, so the user's control keeps it and only the activation order
    // changes.
    if (locate(s.focus).window == &window) {
        note_active(window);
        return;
    }
    WindowHandle target = window.handle;
    const auto remembered = s.last_focus.find(window.handle.value);
    const Location last = remembered == s.last_focus.end() ? Location{} : locate(remembered->second);
    // The remembered control may have been destroyed, hidden or disabled since; then the tab stops
    // decide.
    if (last.window == &window && last.control && can_focus(*last.control)) {
        target = last.control->handle;
    } else {
        for (const ControlState& c : window.controls) {
            if (c.definition.tab_stop && can_focus(c)) {
                target = c.handle;
                break;
            }
        }
    }
    move_focus(target);
}

}  // namespace platform::headless::detail

namespace platform {

using namespace headless::detail;
using headless::ControlState;
using headless::WindowState;

// A ViewWindow is visible and active from the start; other styles stay hidden until show_window.
WindowHandle create_window(int number, WindowStyle style, std::string_view title, Rect outer)
{
    State& s = state();
    headless::WindowState w;
    // The counter only goes up here, so a handle is not given out twice and locate_given can rely
    // on it.
    w.handle = WindowHandle{s.next_handle++};
    w.number = number;
    w.style = style;
    w.title = std::string(title);
    w.outer = outer;
    w.visible = style == WindowStyle::ViewWindow;
    s.windows.push_back({std::move(w), true});
    // Work goes on with the stored record, because w has been moved from and activate compares
    // addresses with what locate finds.
    WindowState& created = s.windows.back().window;
    if (style == WindowStyle::ViewWindow)
        activate(created);
    return created.handle;
}

void destroy_window(WindowHandle window)
{
    State& s = state();
    const Location at = locate_given("destroy_window", window);
    if (!at.window)
        return;
    if (at.control) {
        auto& controls = at.window->controls;
        // Cleared directly, not through move_focus, so the vanishing control posts nothing.
        if (s.focus == window)
            s.focus = {};
        controls.erase(std::remove_if(controls.begin(), controls.end(),
                                      [&](const headless::ControlState& c) { return c.handle == window; }),
                       controls.end());
        return;
    }
    // Must be asked before the slot is marked dead, because locate skips dead slots and would no
    // longer find the window.
    const bool had_focus = locate(s.focus).window == at.window;
    for (WindowSlot& slot : s.windows)
        if (&slot.window == at.window)
            slot.alive = false;
    s.last_focus.erase(window.value);
    std::erase(s.activation_order, window);
    if (had_focus) {
        // What the window's controls report as they go is not the user's doing.
        s.focus = {};
        // If no visible, enabled window is left, the focus stays empty.
        activate_next();
    }
}

bool window_exists(WindowHandle window) { return locate(window).window != nullptr; }

void show_window(WindowHandle window, bool visible)
{
    const Location at = locate_given("show_window", window);
    if (!at.window)
        return;
    if (at.control) {
        at.control->visible = visible;
        return;
    }
    // Read before the flag is overwritten; both branches below depend on the change, not just on
    // the new value.
    const bool was_visible = at.window->visible;
    at.window->visible = visible;
    if (!visible) {
        if (was_visible && locate(state().focus).window == at.window) {
            state().focus = {};
            // The window is already marked hidden, so activate_next passes over it.
            activate_next();
        }
        return;
    }
    // Showing a visible window again does not raise it; bring_to_top does that.
    if (was_visible)
        return;
    // A dialog newly shown gives the focus to its first tab stop.
    if (at.window->style == WindowStyle::Dialog)
        state().last_focus.erase(window.value);
    activate(*at.window);
}

void show_control(WindowHandle control, bool visible) { show_window(control, visible); }

// Only the flag changes here. It counts when the focus is next handed out, through can_focus and
// activate_next.
void enable_window(WindowHandle window, bool enabled)
{
    const Location at = locate_given("enable_window", window);
    if (at.control)
        at.control->enabled = enabled;
    else if (at.window)
        at.window->enabled = enabled;
}

bool is_window_enabled(WindowHandle window)
{
    // A control answers for its own flag, even inside a disabled window.
    const Location at = locate_given("is_window_enabled", window);
    if (at.control)
        return at.control->enabled;
    return at.window && at.window->enabled;
}

void bring_to_top(WindowHandle window)
{
    const Location at = locate_given("bring_to_top", window);
    // Hidden or disabled windows and handles of controls are left alone.
    if (at.window && !at.control && at.window->visible && at.window->enabled)
        activate(*at.window);
}

Size client_size(WindowHandle window)
{
    const Location at = locate_given("client_size", window);
    // A control has no frame to take off, so its whole rectangle counts.
    if (at.control)
        return {at.control->definition.rect.width, at.control->definition.rect.height};
    if (!at.window)
        return {};
    return client_size_for_outer({at.window->outer.width, at.window->outer.height},
                                 frame_insets(at.window->style));
}

void set_window_text(WindowHandle window, std::string_view text)
{
    const Location at = locate_given("set_window_text", window);
    if (at.control) {
        at.control->text = std::string(text);
        at.control->text_selected = false;  // a new text comes without a selection
    } else if (at.window) {
        at.window->title = std::string(text);
    }
}

void set_tooltip(WindowHandle control, std::string_view text)
{
    const Location at = locate_given("set_tooltip", control);
    if (at.control)
        at.control->tooltip = std::string(text);
}

std::string window_text(WindowHandle window)
{
    const Location at = locate_given("window_text", window);
    if (at.control)
        return at.control->text;
    return at.window ? at.window->title : std::string();
}

WindowHandle create_control(WindowHandle parent, const ControlSpec& definition)
{
    const Location at = locate_given("create_control", parent);
    // Only a window can be a parent; a control's handle gives an empty handle back.
    if (!at.window || at.control)
        return {};
    headless::ControlState c;
    c.handle = WindowHandle{state().next_handle++};
    c.definition = definition;
    // The text starts as the caption and then goes its own way: set_window_text leaves the
    // definition unchanged.
    c.text = definition.caption;
    // Kept by window number and control id; destroy_window does not take the entry out again.
    state().controls_created.insert({at.window->number, definition.id});
    at.window->controls.push_back(std::move(c));
    return at.window->controls.back().handle;
}

WindowHandle find_control(WindowHandle parent, int id)
{
    const Location at = locate_given("find_control", parent);
    if (!at.window || at.control)
        return {};
    // If an id occurs twice, the control created first is found.
    for (const headless::ControlState& c : at.window->controls)
        if (c.definition.id == id)
            return c.handle;
    return {};
}

void set_checked(WindowHandle radio, bool checked)
{
    // Touches this one control: others keep their marks, and no event is posted.
    if (ControlState* c = locate_given("set_checked", radio).control)
        c->checked = checked;
}

bool is_checked(WindowHandle radio)
{
    const ControlState* c = locate_given("is_checked", radio).control;
    return c && c->checked;
}

void clear_items(WindowHandle box)
{
    if (ControlState* c = locate_given("clear_items", box).control) {
        c->items.clear();
        // The marks run parallel to the items, one for each, so both lists must be emptied
        // together.
        c->selected.clear();
    }
}

void add_item(WindowHandle box, std::string_view text)
{
    ControlState* c = locate_given("add_item", box).control;
    if (!c)
        return;
    // A combo box keeps its items sorted: "Orange" added to "apple" and "Pear" goes to index 1.
    // Other kinds append.
    const std::size_t at =
        c->definition.kind == ControlKind::Combo ? sorted_insert_position(c->items, text) : c->items.size();
    c->items.insert(c->items.begin() + static_cast<std::ptrdiff_t>(at), std::string(text));
    // Inserted at the same index as the text, so the marks of later items move along with them.
    c->selected.insert(c->selected.begin() + static_cast<std::ptrdiff_t>(at), false);
}

int item_count(WindowHandle box)
{
    const ControlState* c = locate_given("item_count", box).control;
    return c ? static_cast<int>(c->items.size()) : 0;
}

std::string item_text(WindowHandle box, int index)
{
    const ControlState* c = locate_given("item_text", box).control;
    // An index out of range gives an empty text, the same answer as for an item whose text is
    // empty.
    if (!c || index < 0 || index >= static_cast<int>(c->items.size()))
        return {};
    return c->items[static_cast<std::size_t>(index)];
}

bool is_item_selected(WindowHandle box, int index)
{
    const ControlState* c = locate_given("is_item_selected", box).control;
    if (!c || index < 0 || index >= static_cast<int>(c->selected.size()))
        return false;
    return c->selected[static_cast<std::size_t>(index)];
}

// Takes the handle without locate_given, so an empty one is allowed and clears the focus.
void set_focus(WindowHandle control) { move_focus(control); }

WindowHandle focused_window() { return state().focus; }

}  // namespace platform
