// Child controls: their widgets, the notifications they send, their texts,
// check marks and items.

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcutEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/list_order.h"
#include "platform/qt/backend.h"
#include "platform/qt/widgets.h"
#include "platform/window.h"

namespace platform::qt {

namespace {

// Edits, combo and list boxes tell their dialog when they gain or lose the
// focus. Focus that only moves into a popup list and back is no change.
class FocusReporter final : public QObject {
public:
    // One reporter serves all the controls it is installed on, so a change is judged against the
    // one handle in has_focus_. Each path returns false: the filter only watches, and the widget
    // still handles the focus event itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::FocusOut)
            return false;
        // While a popup list is open the focus only visits it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason ||
            QApplication::activePopupWidget())
            return false;
        // An inner part of a control resolves to the handle of the control it belongs to, and 0
        // means the object belongs to none.
        const int handle = handle_of(watched);
        // Each gain and each loss is told once, however Qt delivers them.
        if (type == QEvent::FocusIn) {
            // With has_focus_ at 0, a gain by handle 7 stores 7 and posts one event; a second
            // FocusIn for 7 stops here.
            if (has_focus_ == handle)
                return false;
            has_focus_ = handle;
        } else {
            // Only the recorded holder can report a loss. The first FocusOut of 7 sets the field
            // to 0, so a repeated one finds 0 instead of 7 and posts nothing.
            if (has_focus_ != handle)
                return false;
            has_focus_ = 0;
        }
        // A gain and a loss post the same kind of event, and nothing in this call tells the two
        // apart.
        post(EventKind::ControlNotification, handle);
        return false;
    }

private:
    // Handle of the control whose gain was reported last, 0 when its loss has been reported too.
    // Handles are counted from 1, so 0 is free to mean none.
    int has_focus_ = 0;
};

// A button's mnemonic presses it as a click would: the focus moves to it first.
class MnemonicFocus final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An event filter runs before the widget's own handler, so the focus has moved by the time
        // the button clicks and its notification is queued. An ambiguous shortcut, shared by
        // several widgets, clicks nothing and is left to Qt.
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous())
            static_cast<QWidget*>(watched)->setFocus(Qt::ShortcutFocusReason);
        // Returning true here would swallow the shortcut, and the button would take the focus
        // without being pressed.
        return false;
    }
};

// One filter without state of its own is enough for all buttons. Installing it hands over no
// ownership, so it has to outlive the widgets, which a function static does while the program
// runs.
MnemonicFocus& mnemonic_focus()
{
    static MnemonicFocus filter;
    return filter;
}

// There must be one shared reporter, not one per control: has_focus_ describes the focus across
// all watched controls.
FocusReporter& focus_reporter()
{
    static FocusReporter reporter;
    return reporter;
}

QLabel* make_label(const ControlSpec& definition, QWidget* parent)
{
    auto* label = new QLabel(to_qt(definition.caption), parent);
    // By default QLabel guesses whether a text is rich text, and a caption with tags in it would
    // be rendered. Plain text shows it literally and lets '&' mark a mnemonic once the label has a
    // buddy.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (definition.kind == ControlKind::TextCentred)
        horizontal = Qt::AlignHCenter;
    else if (definition.kind == ControlKind::TextRight)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

QString plain_text_to_qt(std::string_view text)
{
    // Line ends come as CR LF; the widget knows only LF.
    QString converted = to_qt(text);
    // The pairs must go first: replacing single CRs before them would turn each CR LF into two
    // line ends. "a\r\nb\rc" becomes "a\nb\rc" here and "a\nb\nc" after the next step.
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    converted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return converted;
}

// Changing the text makes the widget emit textChanged. In make_info_edit nothing is connected yet;
// set_window_text holds a Silence around the call. A further caller needs one of the two, or the
// program's own text is reported as typing.
void set_info_text(QTextEdit* edit, std::string_view text)
{
    edit->setPlainText(plain_text_to_qt(text));
    // Every paragraph centred, also those the document had before.
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Merging sets the alignment alone and leaves the other properties of each paragraph as they
    // are.
    all.mergeBlockFormat(centred);
    edit->moveCursor(QTextCursor::Start);
}

QTextEdit* make_info_edit(const ControlSpec& definition, QWidget* parent)
{
    auto* edit = new QTextEdit(parent);
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The option is read, changed and written back whole, so that only its alignment differs from
    // the document's default.
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    edit->document()->setDefaultTextOption(option);
    set_info_text(edit, definition.caption);
    return edit;
}

DropDownCombo* make_combo(const ControlSpec& definition, QWidget* parent)
{
    auto* combo = new DropDownCombo(parent);
    combo->setEditable(true);
    // The list is the program's: typing adds nothing to it and completes nothing.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // This has to follow setEditable(true): the completer belongs to the line edit, which exists
    // only in an editable combo box. The same holds for setEditText below.
    combo->setCompleter(nullptr);
    combo->setDuplicatesEnabled(true);
    // The height of the rectangle covers the closed box and its opened list. With a font height of
    // 16 a row counts as 20, so 200 left for the list gives 10 visible rows. Both lower limits of
    // 1 keep the division valid and leave at least one row for a rectangle no taller than the
    // closed box.
    const int item_height = std::max(1, combo->fontMetrics().height() + 4);
    combo->setMaxVisibleItems(std::max(1, (definition.rect.height - closed_combo_height) / item_height));
    combo->setEditText(to_qt(definition.caption));
    return combo;
}

// Radio buttons form a group from one that starts a group up to the next one
// that does, or up to a control of another kind.
int radio_group_for(const Entry& top, const ControlSpec& definition)
{
    // The counter runs on over all windows, so radio buttons of two windows do not get the same
    // group number.
    static int next_group = 1;
    if (!definition.group_start && !top.controls.empty()) {
        // Only the control created last counts, and the new button is not registered yet. Radio A
        // starting a group gets 1, radio B after it joins 1; then an edit follows, and radio C
        // gets 2 even without group_start.
        const Entry* previous = find_entry(WindowHandle{top.controls.back()});
        if (previous && previous->definition.kind == ControlKind::Radio)
            return static_cast<const AutoRadioButton*>(previous->widget.data())->group();
    }
    // Reached for a group start, for the first control of a window, and after a control of another
    // kind.
    return next_group++;
}

// The class made for each kind is a contract: wire_notifications, set_window_text, window_text and
// radio_group_for cast by kind without checking. Changing a class here means changing those casts
// as well. The parent widget owns the result and deletes it with itself.
QWidget* make_widget(const ControlSpec& definition, const Entry& top)
{
    QWidget* parent = top.widget;
    switch (definition.kind) {
    case ControlKind::Text:
    case ControlKind::TextCentred:
    case ControlKind::TextRight: return make_label(definition, parent);
    case ControlKind::BlackFrame: return new FrameBox(FrameBox::Look::BlackFrame, parent);
    case ControlKind::WhiteFrame: return new FrameBox(FrameBox::Look::WhiteFrame, parent);
    case ControlKind::BlackRect: return new FrameBox(FrameBox::Look::BlackRect, parent);
    case ControlKind::GroupBox: return new GroupFrame(to_qt(definition.caption), parent);
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(to_qt(definition.caption), parent);
        // Enter presses the focused button, as in any dialog.
        button->setAutoDefault(true);
        button->setDefault(definition.kind == ControlKind::DefaultPushButton);
        return button;
    }
    case ControlKind::Radio:
        return new AutoRadioButton(to_qt(definition.caption), radio_group_for(top, definition), parent);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(to_qt(definition.caption), parent);
        // Shows a text longer than the field from its beginning instead of its end.
        edit->setCursorPosition(0);
        return edit;
    }
    case ControlKind::InfoEdit: return make_info_edit(definition, parent);
    case ControlKind::Combo: return make_combo(definition, parent);
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return list;
    }
    case ControlKind::OwnerDrawnButton: return new BevelButton(to_qt(definition.caption), parent);
    }
    // A kind without a case above still gets a bare widget, so create_control has something to
    // place and register.
    return new QWidget(parent);
}

// A control without tab_stop is skipped by the Tab key but still takes the focus when clicked;
// statics take it in neither way.
void set_focus_policy(QWidget* widget, const ControlSpec& definition)
{
    if (is_static_control(definition.kind))
        widget->setFocusPolicy(Qt::NoFocus);
    else
        widget->setFocusPolicy(definition.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// The handlers carry the handle by value, so the control must be registered before this runs.
// Passing the widget as context ends each connection when the widget is destroyed.
void wire_notifications(int handle, QWidget* widget, ControlKind kind)
{
    const auto notify = [handle] { post(EventKind::ControlNotification, handle); };
    const auto selection = [handle] { post(EventKind::MenuOrSelection, handle); };
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::Radio:
    case ControlKind::OwnerDrawnButton:
        // clicked, unlike toggled, is not emitted by setChecked, so checking a button from the
        // program reports nothing through this connection.
        QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget, notify);
        widget->installEventFilter(&mnemonic_focus());
        break;
    case ControlKind::Edit:
        // textEdited: the user's changes only, one per keystroke.
        QObject::connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, widget, notify);
        widget->installEventFilter(&focus_reporter());
        break;
    case ControlKind::InfoEdit:
        // textChanged also fires for the program's own texts; those are silenced.
        QObject::connect(static_cast<QTextEdit*>(widget), &QTextEdit::textChanged, widget, notify);
        widget->installEventFilter(&focus_reporter());
        break;
    case ControlKind::Combo: {
        auto* combo = static_cast<DropDownCombo*>(widget);
        // Typing, opening and closing the list post a ControlNotification, while choosing an item
        // posts a MenuOrSelection. The line edit exists because make_combo made the box editable.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, widget, notify);
        QObject::connect(combo, &QComboBox::activated, widget, selection);
        combo->on_drop_down = notify;
        combo->on_close_up = notify;
        widget->installEventFilter(&focus_reporter());
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        // This signal also follows changes made by the program, such as clearing a list with a
        // selected item; clear_items is silenced for that reason.
        QObject::connect(list, &QListWidget::itemSelectionChanged, widget, selection);
        QObject::connect(list, &QListWidget::itemDoubleClicked, widget, notify);
        widget->installEventFilter(&focus_reporter());
        break;
    }
    default: break;
    }
}

// Gives null for an unknown handle and for a top-level window alike, so the functions built on it
// ignore both.
Entry* control_entry(WindowHandle handle)
{
    Entry* entry = find_entry(handle);
    return entry && !entry->top_level ? entry : nullptr;
}

}  // namespace

}  // namespace platform::qt

namespace platform {

using namespace qt;

// Controls are placed directly in a top-level window; any other parent yields an empty handle and
// creates nothing. A combo box is given at most closed_combo_height here, since the rest of its
// rectangle has already become the number of visible rows in make_combo.
WindowHandle create_control(WindowHandle parent, const ControlSpec& definition)
{
    application();
    Entry* top = find_entry(parent);
    if (!top || !top->top_level)
        return {};
    QWidget* widget = make_widget(definition, *top);
    if (definition.kind == ControlKind::Combo)
        widget->setGeometry(definition.rect.x, definition.rect.y, definition.rect.width,
                            std::min(definition.rect.height, closed_combo_height));
    else
        widget->setGeometry(definition.rect.x, definition.rect.y, definition.rect.width,
                            definition.rect.height);
    set_focus_policy(widget, definition);
    if (is_static_control(definition.kind)) {
        // Statics let the mouse through to what lies under them, and frames
        // and group boxes stay beneath the controls they surround.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (definition.kind != ControlKind::Text && definition.kind != ControlKind::TextCentred &&
            definition.kind != ControlKind::TextRight)
            widget->lower();
    }

    // A label's mnemonic gives the focus to the next control that takes it.
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && definition.caption.find('&') != std::string::npos)
        top->label_awaiting_buddy = label;
    else if (definition.tab_stop && top->label_awaiting_buddy) {
        // The cast holds because only a QLabel is ever stored in this field. For a label "&Name:"
        // followed by an edit with tab_stop, Alt+N then focuses the edit. Controls without
        // tab_stop in between leave the label waiting, and a later label with a mnemonic takes its
        // place.
        static_cast<QLabel*>(top->label_awaiting_buddy.data())->setBuddy(widget);
        top->label_awaiting_buddy = nullptr;
    }

    Entry entry;
    entry.number = top->number;
    entry.top = parent.value;
    entry.definition = definition;
    // The order matters: the handlers need the handle, and texts set during creation go unreported
    // because nothing is connected before this. The entry is moved away here, so the next line
    // takes the kind from the definition.
    const WindowHandle handle = register_widget(widget, std::move(entry));
    wire_notifications(handle.value, widget, definition.kind);
    // Qt keeps a child hidden when it is added to a window already on the screen, until it is
    // shown explicitly.
    widget->show();
    return handle;
}

// When several controls share an id, the one created first is found. An empty handle means no
// match, or a parent that is not a top-level window.
WindowHandle find_control(WindowHandle parent, int id)
{
    const Entry* top = find_entry(parent);
    if (!top || !top->top_level)
        return {};
    for (const int control : top->controls) {
        const Entry* c = find_entry(WindowHandle{control});
        if (c && c->definition.id == id)
            return WindowHandle{control};
    }
    return {};
}

void show_control(WindowHandle control, bool visible)
{
    if (Entry* c = control_entry(control))
        c->widget->setVisible(visible);
}

void set_tooltip(WindowHandle control, std::string_view text)
{
    // Statics let the mouse through, so their window shows their hint (see
    // TopLevelWindow::event).
    if (Entry* entry = find_entry(control); entry && !entry->top_level)
        entry->widget->setToolTip(to_qt(text));
}

void set_window_text(WindowHandle window, std::string_view text)
{
    Entry* entry = find_entry(window);
    if (!entry)
        return;
    // Covers the rest of the function, since the setters below emit their signals before they
    // return; an InfoEdit would otherwise report its new text as the user's.
    Silence silence;
    QWidget* w = entry->widget;
    if (entry->top_level) {
        w->setWindowTitle(to_qt(text));
        return;
    }
    switch (entry->definition.kind) {
    case ControlKind::Text:
    case ControlKind::TextCentred:
    case ControlKind::TextRight: static_cast<QLabel*>(w)->setText(to_qt(text)); break;
    case ControlKind::GroupBox: static_cast<GroupFrame*>(w)->set_title(to_qt(text)); break;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::Radio:
    case ControlKind::OwnerDrawnButton: static_cast<QAbstractButton*>(w)->setText(to_qt(text)); break;
    case ControlKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(w);
        edit->setText(to_qt(text));
        edit->setCursorPosition(0);
        break;
    }
    case ControlKind::InfoEdit: set_info_text(static_cast<QTextEdit*>(w), text); break;
    case ControlKind::Combo: static_cast<QComboBox*>(w)->setEditText(to_qt(text)); break;
    default: break;
    }
    // Frames and list boxes show no text; it is kept for reading back.
    entry->definition.caption = std::string(text);
}

// Texts are read from the widgets, so what the user has typed is included. Kinds that show no text
// return the caption kept in their definition.
std::string window_text(WindowHandle window)
{
    const Entry* entry = find_entry(window);
    if (!entry)
        return {};
    const QWidget* w = entry->widget;
    if (entry->top_level)
        return from_qt(w->windowTitle());
    switch (entry->definition.kind) {
    case ControlKind::Text:
    case ControlKind::TextCentred:
    case ControlKind::TextRight: return from_qt(static_cast<const QLabel*>(w)->text());
    case ControlKind::GroupBox: return from_qt(static_cast<const GroupFrame*>(w)->title());
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::Radio:
    case ControlKind::OwnerDrawnButton: return from_qt(static_cast<const QAbstractButton*>(w)->text());
    case ControlKind::Edit: return from_qt(static_cast<const QLineEdit*>(w)->text());
    case ControlKind::InfoEdit: {
        // Lines end in CR LF, as the program writes them.
        QString text = static_cast<const QTextEdit*>(w)->toPlainText();
        // The reverse of plain_text_to_qt, though not exact: a text set as "a\rb" comes back as
        // "a\r\nb", one character longer.
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return from_qt(text);
    }
    case ControlKind::Combo: return from_qt(static_cast<const QComboBox*>(w)->currentText());
    default: return entry->definition.caption;
    }
}

void set_checked(WindowHandle radio, bool checked)
{
    const Entry* c = control_entry(radio);
    if (!c)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget.data())) {
        Silence silence;
        // Qt ignores setChecked on a button that is not checkable. As a result, any button passed
        // in, not only a radio button, becomes checkable and stays so.
        button->setCheckable(true);
        button->setChecked(checked);
    }
}

bool is_checked(WindowHandle radio)
{
    const Entry* c = control_entry(radio);
    if (!c)
        return false;
    const auto* button = qobject_cast<const QAbstractButton*>(c->widget.data());
    return button && button->isChecked();
}

void clear_items(WindowHandle box)
{
    const Entry* c = control_entry(box);
    if (!c)
        return;
    Silence silence;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget.data())) {
        // The text in the edit part stays; only the list is emptied.
        const QString text = combo->currentText();
        // Clearing an editable combo box empties its edit part too, hence the copy taken before
        // and put back after.
        combo->clear();
        combo->setEditText(text);
    } else if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
        list->clear();
    }
}

void add_item(WindowHandle box, std::string_view text)
{
    const Entry* c = control_entry(box);
    if (!c)
        return;
    Silence silence;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget.data())) {
        // A binary search over the items in place: a model of some ten
        // thousand labels filled the list in minutes when every insertion
        // copied the whole list first.
        int low = 0, high = combo->count();
        // Finds the first place whose item the new text sorts before, which relies on the list
        // being in order already. With a, c, e and a new d sorting between c and e: c moves low to
        // 2, e moves high to 2, and d goes in at 2. A text that does not sort before its equal
        // goes behind it, so duplicates keep their order of arrival.
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (list_item_before(text, from_qt(combo->itemText(middle))))
                high = middle;
            else
                low = middle + 1;
        }
        const int at = low;
        // Adding to an empty list makes Qt select the new item and show its
        // text; a list box of this kind selects nothing by itself.
        const int selected = combo->currentIndex();
        // Saved because setting the index to -1 below also empties the edit part, where the user
        // may have typed something.
        const QString shown = combo->currentText();
        combo->insertItem(at, to_qt(text));
        // Only a selection that Qt made by itself is undone. If an item was selected before, Qt
        // keeps it selected and shifts its index as needed.
        if (selected < 0 && combo->currentIndex() >= 0) {
            combo->setCurrentIndex(-1);
            combo->setEditText(shown);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
        // Unlike a combo box, a list box keeps the order in which its items are added.
        list->addItem(to_qt(text));
    }
}

// The 0 for anything but a combo or list box also serves item_text and is_item_selected, whose
// range check then rejects every index.
int item_count(WindowHandle box)
{
    const Entry* c = control_entry(box);
    if (!c)
        return 0;
    if (const auto* combo = qobject_cast<const QComboBox*>(c->widget.data()))
        return combo->count();
    if (const auto* list = qobject_cast<const QListWidget*>(c->widget.data()))
        return list->count();
    return 0;
}

std::string item_text(WindowHandle box, int index)
{
    const Entry* c = control_entry(box);
    // The range check is needed for list boxes: QListWidget::item returns null outside the range,
    // and the result is dereferenced below.
    if (!c || index < 0 || index >= item_count(box))
        return {};
    if (const auto* combo = qobject_cast<const QComboBox*>(c->widget.data()))
        return from_qt(combo->itemText(index));
    if (const auto* list = qobject_cast<const QListWidget*>(c->widget.data()))
        return from_qt(list->item(index)->text());
    return {};
}

bool is_item_selected(WindowHandle box, int index)
{
    const Entry* c = control_entry(box);
    if (!c || index < 0 || index >= item_count(box))
        return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(c->widget.data()))
        return combo->currentIndex() == index;
    if (const auto* list = qobject_cast<const QListWidget*>(c->widget.data()))
        return list->item(index)->isSelected();
    return false;
}

}  // namespace platform
