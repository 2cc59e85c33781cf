#include "tests/platform/qt/qt_user.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "platform/message_queue.h"
#include "platform/qt/backend.h"

namespace platform::qt_test {

namespace {

// The offscreen platform cannot raise windows, among other things, and says so each time.
void quiet_messages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")) ||
        message.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The tests never open windows on the developer's desktop.
[[maybe_unused]] const bool offscreen = [] {
    // This must be set before a QApplication is constructed, which is when Qt reads it; a static
    // initializer comes early enough. The 1 replaces a value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(quiet_messages);
    return true;
}();

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Seen.
// The kind is printed as its number.
void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << "{" << static_cast<int>(seen.kind) << ", " << seen.control_id << "}";
}

std::vector<Seen> drain(int dialog)
{
    std::vector<Seen> seen;
    // Some reports come one turn of the event loop late (a closed-up list).
    for (int quiet = 0; quiet < 3;) {
        const Event e = next_event(Wait::No);
        if (e.kind == EventKind::None) {
            // Three empty polls in a row end the loop. Empty, event, empty, empty, empty makes
            // five polls and one entry.
            ++quiet;
            continue;
        }
        quiet = 0;
        // An event of another dialog fails the test but is still recorded. ASSERT cannot be used
        // here, because the function returns a value.
        EXPECT_EQ(e.dialog, dialog);
        seen.push_back({e.kind, e.control_id});
    }
    return seen;
}

QWidget* widget(WindowHandle handle) { return qt::widget_of(handle); }

void show_and_activate(WindowHandle window)
{
    show_window(window, true);
    QWidget* w = widget(window);
    // Without an active window QApplication::focusWidget is null, and press_tab would have nowhere
    // to send its key.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

void click(WindowHandle control)
{
    QWidget* w = widget(control);
    ASSERT_NE(w, nullptr);
    // A radio button takes clicks on its mark and caption, not beside them.
    const QPoint at = qobject_cast<QRadioButton*>(w) ? QPoint(6, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

void type_text(WindowHandle control, const char* text)
{
    QWidget* w = widget(control);
    ASSERT_NE(w, nullptr);
    for (const QChar c : QString::fromUtf8(text)) {
        // The text goes in one UTF-16 unit at a time. ASCII such as "a" (0x61) has a key of its
        // own; "é" (0xE9) is sent as bare text with an unknown key.
        if (c.unicode() < 0x80)
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void press_tab(bool shift)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Qt reports Shift+Tab as the separate key Backtab, with Shift still held.
    QTest::keyClick(focus, shift ? Qt::Key_Backtab : Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier);
}

namespace {

// A key to the focused control, then the end of any click it started.
void press_letter(WindowHandle window, char letter, Qt::KeyboardModifiers modifiers)
{
    QWidget* w = widget(window);
    ASSERT_NE(w, nullptr);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClick(target, letter, modifiers);
    // A shortcut clicks its button after a short animation.
    EXPECT_TRUE(QTest::qWaitFor(
        [w] {
            for (const QAbstractButton* button : w->findChildren<QAbstractButton*>())
                if (button->isDown())
                    return false;
            return true;
        },
        2000));
}

}  // namespace

void press_mnemonic(WindowHandle window, char letter) { press_letter(window, letter, Qt::AltModifier); }
void press_key(WindowHandle window, char letter) { press_letter(window, letter, Qt::NoModifier); }

void choose_item(WindowHandle combo, int index)
{
    auto* box = qobject_cast<QComboBox*>(widget(combo));
    ASSERT_NE(box, nullptr);
    // Six pixels from the right edge hits the arrow; elsewhere an editable box would take the
    // click as one in its text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The list ignores a release for a double-click time after it opens.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex wanted = list->model()->index(index, 0);
    // An item scrolled out of view has a rectangle outside the viewport, and the click would miss
    // it.
    list->scrollTo(wanted);
    const QRect item = list->visualRect(wanted);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, item.center());
}

void close_box(WindowHandle window)
{
    QWidget* w = widget(window);
    ASSERT_NE(w, nullptr);
    // close sends a close event that the widget may refuse, so the window can still exist
    // afterwards.
    w->close();
}

}  // namespace platform::qt_test
