// The desktop backend on the offscreen platform: what only the desktop shows
// (geometry, painting, the keyboard's Enter). The user actions both backends
// share are in the conformance suite.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

#include "platform/file_drop.h"
#include "platform/message_queue.h"
#include "platform/qt/backend.h"
#include "platform/window.h"
#include "tests/platform/conformance/test_dialog.h"
#include "tests/platform/qt/qt_user.h"

namespace platform {
namespace {

using namespace qt_test;

constexpr int dialog_number = test_dialog::number;

WindowHandle make_dialog()
{
    const WindowHandle d = test_dialog::create();
    show_and_activate(d);
    return d;
}

// Gives each test a shown, active dialog with no events waiting, and destroys it afterwards.
// Windows and pending events belong to a backend shared by all tests in the process, so a test
// that opens further windows has to clear up after them itself.
class QtBackend : public ::testing::Test {
public:
    void SetUp() override
    {
        dialog_ = make_dialog();
        drain(dialog_number);
    }
    void TearDown() override
    {
        destroy_window(dialog_);
        // The dialog must live until here, so a test may destroy the windows it adds but not this
        // one.
        EXPECT_FALSE(window_exists(dialog_));
    }
    WindowHandle control(int id) const { return find_control(dialog_, id); }

    WindowHandle dialog_;
};

TEST_F(QtBackend, DialogGeometryIsTheProgramsWhateverTheFrame)
{
    struct Case {
        const char* name;
        Rect outer;
    };
    const Case cases[] = {
        {"on the screen", {23, 25, 594, 430}},
        {"partly off the screen", {-47, 25, 594, 430}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowHandle d = create_window(3, WindowStyle::Dialog, "Geometry", c.outer);
        const WindowHandle edit =
            create_control(d, {100, ControlKind::Edit, {210, 60, 130, 23}, "", true, false});
        const WindowHandle combo =
            create_control(d, {149, ControlKind::Combo, {100, 293, 245, 275}, "", true, false});
        // The frame takes 4 pixels at each side and 23 above and 4 below: 594 - 8 = 586 and 430 -
        // 27 = 403.
        EXPECT_EQ(client_size(d), (Size{586, 403}));
        // The widget covers the client area only, so it starts at (27, 48) in the first case. In
        // the second it starts at x = -43 and must not be pushed back onto the screen.
        EXPECT_EQ(widget(d)->geometry(), QRect(c.outer.x + 4, c.outer.y + 23, 586, 403));
        EXPECT_FALSE(widget(d)->isVisible()) << "a dialog is created hidden";
        EXPECT_EQ(widget(edit)->geometry(), QRect(210, 60, 130, 23));
        EXPECT_EQ(widget(combo)->geometry(), QRect(100, 293, 245, 23))
            << "the list's height is not the box's";
        // The program still gets back the height it asked for, 275 with the opened list, though
        // the box on the screen is 23 high.
        EXPECT_EQ(client_size(combo), (Size{245, 275}));
        destroy_window(d);
        // Destroying the window takes its controls along, so their handles stop existing too.
        EXPECT_FALSE(window_exists(edit));
    }
}

TEST_F(QtBackend, InfoTextKeepsItsLineEndsAndIsCentred)
{
    const WindowHandle info =
        create_control(dialog_, {20, ControlKind::InfoEdit, {100, 30, 190, 100}, "Text", false, false});
    EXPECT_EQ(window_text(info), "Text");
    // The carriage returns and the line end at the close of the text must survive the round trip
    // through the widget.
    set_window_text(info, "first line\r\nsecond\r\n");
    EXPECT_EQ(window_text(info), "first line\r\nsecond\r\n");
    // A text set by the program is no user action and gives no notification.
    EXPECT_EQ(drain(dialog_number), std::vector<Seen>{});
    click(info);
    type_text(info, "x");
    // The click gives two: edit 2 loses the focus and control 20 gains it. The typed x adds the
    // second one from control 20.
    EXPECT_EQ(drain(dialog_number), (std::vector<Seen>{{note, 2}, {note, 20}, {note, 20}}));
}

TEST_F(QtBackend, ListBoxKeepsItsOrderAndTellsASelection)
{
    const WindowHandle list =
        create_control(dialog_, {30, ControlKind::ListBox, {100, 30, 150, 80}, "", true, false});
    // English before Deutsch is not alphabetical, so a list that sorted its items would be
    // noticed.
    for (const char* item : {"English", "Deutsch"})
        add_item(list, item);
    EXPECT_EQ(item_text(list, 0), "English") << "a list box keeps the order it was given";
    // Nothing is selected at first, so the selection found further down can only come from the
    // click.
    EXPECT_FALSE(is_item_selected(list, 0));
    EXPECT_FALSE(is_item_selected(list, 1));
    auto* view = qobject_cast<QAbstractItemView*>(widget(list));
    ASSERT_NE(view, nullptr);
    // The item view takes its mouse input through the viewport, and visualRect() is given in the
    // viewport's coordinates, so the click has to be sent there. Index 1 is the second item.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    EXPECT_EQ(drain(dialog_number),
              (std::vector<Seen>{{note, 2}, {note, 30}, {EventKind::MenuOrSelection, 30}}));
    EXPECT_TRUE(is_item_selected(list, 1));
    clear_items(list);
    EXPECT_EQ(item_count(list), 0);
    EXPECT_EQ(drain(dialog_number), std::vector<Seen>{}) << "clearing is the program's doing";
}

TEST_F(QtBackend, EnterPressesTheFocusedButtonOrElseTheDefaultOne)
{
    const WindowHandle ok =
        create_control(dialog_, {9, ControlKind::DefaultPushButton, {100, 140, 90, 25}, "&OK", true, false});
    ASSERT_NE(ok, WindowHandle{});
    // Control 2 keeps the focus while the default button is pressed, so there is one notification
    // from 9 and none from the edit.
    QTest::keyClick(widget(control(2)), Qt::Key_Return);
    EXPECT_EQ(drain(dialog_number), (std::vector<Seen>{{note, 9}})) << "from the edit: the default button";
    set_focus(control(8));
    // Moving the focus makes the edit notify; that is dropped here so that only the key's effect
    // is compared.
    drain(dialog_number);
    QTest::keyClick(widget(control(8)), Qt::Key_Return);
    EXPECT_EQ(drain(dialog_number), (std::vector<Seen>{{note, 8}})) << "a focused button: that one";
}

TEST_F(QtBackend, ALetterShownByTwoButtonsFocusesThemInTurnAndPressesNeither)
{
    // With this button and the next, two captions mark x. A letter marked only once presses its
    // button, but here a press would be a guess, so the focus moves instead.
    create_control(dialog_, {9, ControlKind::PushButton, {100, 140, 90, 25}, "Ne&xt", true, false});
    create_control(dialog_, {10, ControlKind::PushButton, {100, 170, 90, 25}, "E&xit", true, false});
    set_focus(control(8));
    drain(dialog_number);
    press_key(dialog_, 'x');
    EXPECT_EQ(focused_window(), control(9));
    press_key(dialog_, 'x');
    EXPECT_EQ(focused_window(), control(10));
    press_key(dialog_, 'x');
    EXPECT_EQ(focused_window(), control(9)) << "round again";
    // Focus moves between buttons are not reported, so an empty list shows that none was pressed.
    EXPECT_EQ(drain(dialog_number), (std::vector<Seen>{})) << "no button was pressed";
}

TEST_F(QtBackend, EscapeAsksWhatTheCloseBoxAsksInADialogOfAnotherWindow)
{
    constexpr int owned_number = 8;
    const WindowHandle owned = create_window(owned_number, WindowStyle::Dialog, "Owned", {40, 40, 200, 100});
    show_and_activate(owned);
    drain(dialog_number);  // the edit that lost the focus
    // The number is kept beside the handle because drain() takes the number of the window whose
    // events are expected.
    struct Case {
        const char* name;
        WindowHandle window;
        int number;
        bool enabled;
        std::vector<Seen> escape;
    };
    const Case cases[] = {
        {"a dialog opened from another: a close request",
         owned,
         owned_number,
         true,
         {{EventKind::CloseRequest, 0}}},
        {"a disabled dialog asks nothing", owned, owned_number, false, {}},
        {"a window of its own, as the panel is, ignores Escape", dialog_, dialog_number, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enable_window(c.window, c.enabled);
        // Escape is sent to the window itself, so no control in it can use up the key first.
        QTest::keyClick(widget(c.window), Qt::Key_Escape);
        EXPECT_EQ(drain(c.number), c.escape) << "Escape";
        close_box(c.window);
        // Escape and the close box differ in one case only: the enabled window of its own ignores
        // Escape but still asks when its close box is used.
        const std::vector<Seen> close_box_asks =
            c.enabled ? std::vector<Seen>{{EventKind::CloseRequest, 0}} : std::vector<Seen>{};
        EXPECT_EQ(drain(c.number), close_box_asks) << "the close box";
        // The owned dialog is used by two cases and the fixture's dialog must be left enabled, so
        // the state is restored in each round.
        enable_window(c.window, true);
    }
    destroy_window(owned);
    // Destroying the window can still cause events such as the focus going back. They are let in
    // first and then thrown away, because the queue is shared and would hand them to the next
    // test.
    QApplication::processEvents();
    qt::backend().pending.clear();
}

TEST_F(QtBackend, ADialogBelongsToTheWindowItIsOpenedFrom)
{
    // Before this, a dialog over the view was a window of its own, which
    // the window manager put below the view when the view was activated.
    const WindowHandle over = create_window(8, WindowStyle::Dialog, "Over", {40, 40, 200, 100});
    show_and_activate(over);
    QWindow* owner = widget(dialog_)->windowHandle();
    // A null owner would equal a missing transient parent, and the check after this would then
    // pass without proving anything.
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(widget(over)->windowHandle()->transientParent(), owner);
    EXPECT_EQ(widget(dialog_)->windowHandle()->transientParent(), nullptr) << "the first window is nobody's";
    EXPECT_EQ(widget(over)->windowType(), Qt::Dialog);

    enable_window(dialog_, false);
    // If the owned dialog were disabled along with its owner, neither window would take any input.
    EXPECT_TRUE(is_window_enabled(over)) << "disabling the owner leaves what it owns alone";
    enable_window(dialog_, true);
    destroy_window(over);
    // As in the test above, late events are let in before the shared queue is emptied.
    QApplication::processEvents();
    qt::backend().pending.clear();
}

TEST_F(QtBackend, ADroppedLocalFileIsOneEventWithItsPath)
{
    struct Case {
        const char* name;
        QList<QUrl> urls;
        bool enabled;
        std::vector<Seen> events;
        // What dropped_file() must give after the drop; empty when nothing was taken.
        std::string path;
    };
    const Case cases[] = {
        {"one local file",
         {QUrl::fromLocalFile(QStringLiteral("/tmp/Größe.3DL"))},
         true,
         {{EventKind::FileDrop, 0}},
         "/tmp/Größe.3DL"},
        {"two files: none taken",
         {QUrl::fromLocalFile(QStringLiteral("/tmp/a.3DL")),
          QUrl::fromLocalFile(QStringLiteral("/tmp/b.3DL"))},
         true,
         {},
         ""},
        {"a web address: none taken", {QUrl(QStringLiteral("https://example.org/a.3DL"))}, true, {}, ""},
        {"a disabled window takes nothing",
         {QUrl::fromLocalFile(QStringLiteral("/tmp/a.3DL"))},
         false,
         {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path stays in the backend after an event, so without this the refusing cases would
        // still find the one from the first case.
        qt::backend().dropped_file.clear();
        enable_window(dialog_, c.enabled);
        QMimeData data;
        data.setUrls(c.urls);
        QWidget* target = widget(dialog_);
        // A drop follows a drag entering the window, and a widget decides on entering whether it
        // takes the data, so both events are sent in that order. sendEvent() returns only after
        // delivery, so the events and their data may live on the stack.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_EQ(drain(dialog_number), c.events);
        EXPECT_EQ(dropped_file(), c.path);
        // Undoes the last case's disabling, so the next case starts from an enabled window.
        enable_window(dialog_, true);
    }
}

TEST_F(QtBackend, AStaticShowsItsHintThoughTheMousePassesThroughIt)
{
    set_tooltip(control(1), "/a/long/path/model.3DL");
    QWidget* window = widget(dialog_);
    // This point lies on the label. The event goes to the dialog, since the label lets the mouse
    // through, and the dialog has to find the label's hint from the position.
    const QPoint on_label(10, 10);
    QHelpEvent help(QEvent::ToolTip, on_label, window->mapToGlobal(on_label));
    QApplication::sendEvent(window, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("/a/long/path/model.3DL"));
    // The tooltip is shared by the whole application and would otherwise stay visible into later
    // tests.
    QToolTip::hideText();
}

TEST_F(QtBackend, OwnerDrawnButtonIsARaisedBevelThatSinksWhilePressed)
{
    const WindowHandle rgb =
        create_control(dialog_, {40, ControlKind::OwnerDrawnButton, {155, 30, 105, 30}, "RGB", true, false});
    auto* button = qobject_cast<QAbstractButton*>(widget(rgb));
    ASSERT_NE(button, nullptr);
    const auto lightness = [](const QImage& image, int x, int y) {
        return QColor(image.pixel(x, y)).lightness();
    };
    // grab() paints the widget into an image without needing a screen. The edit still has the
    // focus here, so this image also serves as the one without a focus rectangle further down.
    const QImage raised = button->grab().toImage();
    // setDown() changes only the look and counts as no click, so no event comes from it.
    button->setDown(true);
    const QImage sunken = button->grab().toImage();
    button->setDown(false);
    // The index of the last pixel, not the width. The points compared lie one pixel inside two
    // opposite corners, where the light and dark edges of the bevel are.
    const int w = raised.width() - 1;
    const int h = raised.height() - 1;
    EXPECT_GT(lightness(raised, 1, 1), lightness(raised, w - 1, h - 1)) << "lit from the top left";
    EXPECT_LT(lightness(sunken, 1, 1), lightness(sunken, w - 1, h - 1))
        << "pressed, the light comes from below";

    set_focus(rgb);
    const QImage focused = button->grab().toImage();
    // Counts the pixels of row 4 that differ from the unfocused image. With a button 105 wide w is
    // 104, so between 21 and 103 must change: enough for a line across, but with gaps in it.
    int changed = 0;
    for (int x = 0; x <= w; ++x)
        changed += focused.pixel(x, 4) != raised.pixel(x, 4);
    EXPECT_GT(changed, 20) << "a dotted focus rectangle";
    EXPECT_LT(changed, w) << "dotted, not solid";
    click(rgb);
    // Only the last event is compared, because changes of focus may have left others before it.
    EXPECT_EQ(drain(dialog_number).back(), (Seen{note, 40}));
}

TEST_F(QtBackend, MouseMessagesBelongToTheWindowUnderThePointer)
{
    const WindowHandle view = create_window(1, WindowStyle::ViewWindow, "View", {0, 0, 642, 501});
    // A window becomes active some time after it is shown, and the mouse events below need it to
    // be there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget(view)));
    EXPECT_EQ(client_size(view), (Size{640, 480}));
    drain(dialog_number);  // the dialog's edit lost the focus
    QWindow* window = widget(view)->windowHandle();
    // Takes what is waiting and returns, for each event, whether the button was held. Anything but
    // a mouse event of the view fails the test.
    const auto mouse_events = [&] {
        std::vector<bool> held;
        for (Event e = next_event(Wait::No); e.kind != EventKind::None; e = next_event(Wait::No)) {
            EXPECT_EQ(e.kind, EventKind::MouseEvent);
            EXPECT_EQ(e.dialog, 1);
            EXPECT_EQ(e.window, view);
            held.push_back(e.button_held);
        }
        return held;
    };
    QTest::mouseMove(window, QPoint(100, 50));
    const std::vector<bool> moved = mouse_events();
    // The pointer's first move into the window may give more than one event, so the number is left
    // open and only the button's state is checked.
    EXPECT_FALSE(moved.empty());
    EXPECT_EQ(std::count(moved.begin(), moved.end(), true), 0);
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(mouse_events(), std::vector<bool>{true});
    QTest::mouseMove(window, QPoint(120, 60));
    EXPECT_EQ(mouse_events(), std::vector<bool>{true}) << "moved with the button down";
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(120, 60));
    EXPECT_EQ(mouse_events(), std::vector<bool>{false}) << "the released button is up";
    // A fast mouse: movements not yet taken make one event, so a loop taking
    // one event per frame does not fall behind (and a close request waits for
    // no backlog).
    for (int x = 0; x < 200; ++x)
        QTest::mouseMove(window, QPoint(x, 100));
    // The 200 moves before this make one event. The move after it must not be merged with that
    // one, because it would then overtake the close request; hence three events in this order.
    close_box(view);
    QTest::mouseMove(window, QPoint(300, 100));
    std::vector<EventKind> kinds;
    for (Event e = next_event(Wait::No); e.kind != EventKind::None; e = next_event(Wait::No))
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<EventKind>{EventKind::MouseEvent, EventKind::CloseRequest,
                                             EventKind::MouseEvent}));
    destroy_window(view);

    // Over a label the message is the dialog's; over a button it is the button's.
    show_and_activate(dialog_);
    // Activating the dialog again gives the edit the focus, and its notification must not be
    // mistaken for an answer to the moves below.
    drain(dialog_number);
    QWindow* dialog_window = widget(dialog_)->windowHandle();
    QTest::mouseMove(dialog_window, QPoint(10, 10));
    EXPECT_EQ(next_event(Wait::No).kind, EventKind::MouseEvent);
    // Takes whatever the first move left, so that the None below can only speak for the move over
    // the button.
    drain(dialog_number);
    QTest::mouseMove(dialog_window, QPoint(45, 150));
    EXPECT_EQ(next_event(Wait::No).kind, EventKind::None);
}

}  // namespace
}  // namespace platform
