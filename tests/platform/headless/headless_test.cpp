/*
 * Plays scripted user actions against the backend that needs no screen and compares the events a
 * program would receive. Actions are queued through hl and run while next_event() is called, so a
 * test usually queues its steps, calls drain() and compares the list of event kinds and control
 * ids in order. Windows and script live in state shared by the whole process, which is why the
 * fixture and the case loops call hl::reset() and build a new dialog first. Actions or calls that
 * make no sense end the process, and the death tests match the message given then.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/message_queue.h"
#include "platform/mouse.h"
#include "platform/present_frame.h"
#include "tests/platform/conformance/test_dialog.h"

namespace platform {
namespace {

namespace hl = headless;

constexpr int dialog_number = test_dialog::number;

// Lets lambdas that capture nothing reach the dialog through its number. The result of
// hl::window() is used unchecked, so the dialog must exist when this runs.
WindowHandle find_window() { return hl::window(dialog_number)->handle; }

WindowHandle make_dialog()
{
    // Showing the dialog gives an edit the focus and so leaves notifications waiting. Tests that
    // compare exact events drain them first.
    const WindowHandle d = test_dialog::create();
    show_window(d, true);
    return d;
}

// The part of an event the tests compare. The window's number is checked in drain(), so it is not
// kept here.
struct Seen {
    EventKind kind;
    int control_id;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Takes events until none is left and returns them in order. It expects them to belong to the test
// dialog, so it does not suit a test in which another window reports something.
std::vector<Seen> drain()
{
    std::vector<Seen> seen;
    // Wait::No is needed: with Wait::UntilEvent the call after the last event would stop the
    // process instead of returning None.
    for (Event e = next_event(Wait::No); e.kind != EventKind::None; e = next_event(Wait::No)) {
        EXPECT_EQ(e.dialog, dialog_number);
        seen.push_back({e.kind, e.control_id});
    }
    return seen;
}

constexpr EventKind note = EventKind::ControlNotification;

class Headless : public ::testing::Test {
protected:
    void SetUp() override
    {
        hl::reset();
        dialog_ = make_dialog();
    }
    // The loops below store a new handle here after each reset, because the one from SetUp belongs
    // to a dialog that is gone.
    WindowHandle dialog_;
};

// The actions both backends share are in the conformance suite; these are
// the script's own.
TEST_F(Headless, ScriptedTextAndMnemonicsGiveTheEventsOfARealUser)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and use
        // dialog_number or find_window() instead of dialog_.
        void (*act)();
        std::vector<Seen> events;
    };
    const Case cases[] = {
        {"replacing text: one change for the deletion",
         [] {
             // One notification for the typed x, one for deleting it, and one each for y and z
             // make the four expected.
             hl::type_text(dialog_number, 2, "x");
             hl::replace_text(dialog_number, 2, "yz");
         },
         {{note, 2}, {note, 2}, {note, 2}, {note, 2}}},
        // Regression: the "&" of a typed "&H1F" was taken for a mnemonic and focused the edit.
        {"text typed into an edit has no mnemonic",
         [] {
             // Two notifications come from the two characters, the third from the edit losing the
             // focus to the button, and the last from the button's press. The mnemonic at the end
             // must add nothing; had it focused the edit, another one from control 2 would follow.
             hl::type_text(dialog_number, 2, "&x");
             hl::click(dialog_number, 8);
             hl::press_mnemonic('x');
         },
         {{note, 2}, {note, 2}, {note, 2}, {note, 8}}},
        {"a doubled ampersand is a plain one",
         [] {
             // The pair "&&" stands for one visible ampersand and the single "&" marks G. Pressing
             // g therefore takes the focus from the edit, which notifies, and presses button 8.
             hl::run_step([] { set_window_text(find_control(find_window(), 8), "Save && &Go"); });
             hl::press_mnemonic('g');
         },
         {{note, 2}, {note, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        dialog_ = make_dialog();
        // Clears what showing the dialog produced, so that the list below holds only what the
        // case's actions caused.
        drain();
        add_item(find_control(dialog_, 7), "beta");
        add_item(find_control(dialog_, 7), "Alpha");
        c.act();
        EXPECT_EQ(drain(), c.events);
    }
    EXPECT_TRUE(window_exists(dialog_)) << "a close request destroys nothing";
}

TEST_F(Headless, TabSelectsTheTextAndTheFirstKeyReplacesIt)
{
    hl::type_text(dialog_number, 2, "12");
    // Tab leaves the edit and the reverse Tab comes back to it. Arriving this way selects the
    // whole text, so the 9 replaces "12" instead of giving "129".
    hl::press_tab();
    hl::press_tab(true);
    hl::type_text(dialog_number, 2, "9");
    // The check is itself a step of the script, so it sees the text at this point; read after the
    // drain, the edit would already hold the result of the later steps.
    hl::run_step([&] { EXPECT_EQ(window_text(find_control(dialog_, 2)), "9") << "Tab selected 12"; });
    // The click removes any selection, so the 8 is added behind the 9.
    hl::click(dialog_number, 2);
    hl::type_text(dialog_number, 2, "8");
    hl::run_step(
        [&] { EXPECT_EQ(window_text(find_control(dialog_, 2)), "98") << "a click selects nothing"; });
    hl::press_tab();
    hl::press_tab(true);
    // The edit's text is selected again at this moment. Setting a new text must drop that
    // selection, or the 6 would replace the 5 and not follow it.
    hl::run_step([&] { set_window_text(find_control(dialog_, 2), "5"); });
    hl::type_text(dialog_number, 2, "6");
    // Plays the steps queued above; only then does the last check read the final text.
    drain();
    EXPECT_EQ(window_text(find_control(dialog_, 2)), "56") << "a new text comes without a selection";
}

// Regression: moving the mouse over a disabled window or over a button gave
// the window a mouse message, which ends the wait after the paint program starts.
TEST_F(Headless, MouseMessagesGoToTheWindowUnderThePointerOnly)
{
    struct Case {
        const char* name;
        Point position;
        bool window_enabled;
        bool message;
    };
    const Case cases[] = {
        {"free client area", {200, 20}, true, true},
        {"over a label: statics let the mouse through", {10, 10}, true, true},
        {"over the button", {10, 150}, true, false},
        {"over the edit", {60, 5}, true, false},
        {"below a closed combo box, inside its list's height", {10, 180}, true, true},
        {"disabled window", {200, 20}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        dialog_ = make_dialog();
        drain();
        enable_window(dialog_, c.window_enabled);
        // The left button is held during the move, which the last check of the loop reads back.
        hl::move_mouse(dialog_number, c.position, {true, false, false});
        // The event carries control id 0 because it belongs to the window and not to a control in
        // it.
        std::vector<Seen> expected;
        if (c.message)
            expected.push_back({EventKind::MouseEvent, 0});
        EXPECT_EQ(drain(), expected);
        // The position is followed even when no message is given, as over the button or a disabled
        // window.
        EXPECT_EQ(pointer_position(dialog_), c.position) << "the pointer moves all the same";
        EXPECT_TRUE(mouse_buttons().left);
    }
}

// Regression: the focus was lost for good when the window holding it closed,
// so Tab and mnemonics did nothing in the panel after a command's dialog.
TEST_F(Headless, TheFocusReturnsToTheWindowActiveBefore)
{
    struct Case {
        const char* name;
        // Chooses whether the window below is still disabled when the upper one goes, as when a
        // program enables the owner only after closing its dialog.
        bool disabled_while_closing;
    };
    const Case cases[] = {
        {"the window below is enabled: it is active at once", false},
        {"the window below is disabled: active once it is brought to the top", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        dialog_ = make_dialog();
        hl::type_text(dialog_number, 2, "4");
        drain();
        const WindowHandle second = create_window(8, WindowStyle::Dialog, "Second", {0, 0, 100, 100});
        create_control(second, {1, ControlKind::PushButton, {0, 0, 50, 20}, "OK", true, false});
        show_window(second, true);
        // Showing the second window takes the focus, and the one event belongs to the first
        // dialog, as drain() requires.
        EXPECT_EQ(drain(), (std::vector<Seen>{{note, 2}})) << "the edit lost the focus";
        // The state has to be set before the second window is destroyed, because that is the
        // moment at which the focus looks for its next holder.
        enable_window(dialog_, !c.disabled_while_closing);
        destroy_window(second);
        if (c.disabled_while_closing) {
            // A disabled window cannot take the focus, so nobody has it until the window is
            // enabled and brought to the top.
            EXPECT_EQ(hl::focused(), WindowHandle{});
            enable_window(dialog_, true);
            bring_to_top(dialog_);
        }
        // The focus returns to the control that held it, not just to the window. Tab can then go
        // on from control 2 to control 3.
        EXPECT_EQ(hl::focused(), find_control(dialog_, 2));
        EXPECT_EQ(drain(), (std::vector<Seen>{{note, 2}})) << "the edit got the focus back";
        hl::press_tab();
        drain();
        EXPECT_EQ(hl::focused(), find_control(dialog_, 3)) << "Tab goes on from there";
    }
}

TEST_F(Headless, HeldMouseLastsItsFramesAndPointerIsInClientCoordinates)
{
    drain();
    const WindowHandle view = create_window(1, WindowStyle::ViewWindow, "View", {0, 0, 642, 501});
    // The frame takes 1 pixel on the left and right and 21 in height, 20 of them above: 642 - 2 =
    // 640 and 501 - 21 = 480.
    EXPECT_EQ(client_size(view), (Size{640, 480}));
    EXPECT_EQ(hl::focused(), view) << "the view window opens active";
    EXPECT_EQ(next_event(Wait::No).control_id, 2) << "the edit tells it lost the focus";
    RasterSurface frame(4, 4);
    // The last argument counts presented frames, so the button is let go after the second
    // present_frame() below.
    hl::hold_mouse(1, {100, 50}, {true, false, false}, 2);
    std::vector<bool> left;
    // Each round takes an event, reads the button and then presents. Rounds 0 and 1 see it held;
    // the frame presented in round 1 is the second, so round 2 sees it released.
    for (int i = 0; i < 3; ++i) {
        next_event(Wait::No);
        left.push_back(mouse_buttons().left);
        present_frame(view, frame);
    }
    EXPECT_EQ(left, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(pointer_position(view), (Point{100, 50}));
    // This takes screen coordinates, while pointer_position() answers relative to the client area
    // of the window it is asked about.
    move_pointer_to({1, 20});
    EXPECT_EQ(pointer_position(view), (Point{0, 0})) << "the view window's client area starts at (1, 20)";
    // The dialog's client area starts at (14, 43) on the screen, so the pointer lies at (-13,
    // -23): outside the window, coordinates turn negative and are not clamped.
    EXPECT_EQ(pointer_position(dialog_), (Point{1 - 14, 20 - 43}));
    EXPECT_EQ(hl::frames_presented(), 3);
}

TEST_F(Headless, UnansweredQuestionsTakeTheFirstButtonOrCancel)
{
    // No answer has been scripted, so the first button, Yes, is taken.
    EXPECT_EQ(message_box({}, "t", "T", MessageButtons::YesNo), MessageAnswer::Yes);
    // The answer must be given before the box is shown, because message_box() returns without
    // waiting for anyone.
    hl::answer_message_box(MessageAnswer::Cancel);
    EXPECT_EQ(message_box(dialog_, "t", "T", MessageButtons::OkCancel), MessageAnswer::Cancel);
    // An ASSERT, since the next line reads the second record and must not run if there are fewer.
    ASSERT_EQ(hl::message_boxes().size(), 2u);
    EXPECT_EQ(hl::message_boxes()[1].owner, dialog_);
}

// Each case's actions, played on a fresh dialog, stop the test with its message.
struct StopCase {
    const char* name;
    void (*act)();
    // EXPECT_DEATH takes this as a regular expression and looks for it in the error output, so a
    // part of the message is enough.
    const char* message;
};

// N is deduced from the array, so a table can grow without a count to keep in step.
template <std::size_t N>
void expect_each_stops_the_test(const StopCase (&cases)[N])
{
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The statement runs in a child process, so its end does not take the other cases with it.
        // The reset and the dialog belong inside, and so does drain(), because queued actions do
        // their work only when events are taken.
        EXPECT_DEATH(
            {
                hl::reset();
                make_dialog();
                c.act();
                drain();
            },
            c.message);
    }
}

// Regression: typing into a label changed its caption, and answers and items
// that do not exist were taken silently, so a wrong test could pass.
TEST(HeadlessDeathTest, ActionsNoUserCouldTakeStopTheTest)
{
    const StopCase cases[] = {
        {"typing into a label", [] { hl::type_text(dialog_number, 1, "x"); }, "takes no typing"},
        {"typing into a button", [] { hl::replace_text(dialog_number, 8, "x"); }, "takes no typing"},
        {"an item the combo box does not hold", [] { hl::choose_item(dialog_number, 7, "gamma"); },
         "holds no item"},
        {"a list item in a combo box", [] { hl::select_list_item(dialog_number, 7, 0); }, "is no list box"},
        {"Cancel to an OK box",
         [] {
             // Whether Cancel fits depends on the buttons of the box that receives it, so the step
             // must really show an OK box for the mismatch to come out.
             hl::answer_message_box(MessageAnswer::Cancel);
             hl::run_step([] { message_box({}, "t", "T", MessageButtons::Ok); });
         },
         "does not have"},
        {"No to an OK/Cancel box",
         [] {
             hl::answer_message_box(MessageAnswer::No);
             hl::run_step([] { message_box({}, "t", "T", MessageButtons::OkCancel); });
         },
         "does not have"},
    };
    expect_each_stops_the_test(cases);
}

// Regression: an action on an id no window or control ever had, and a
// service call on a handle never given out, were ignored silently.
TEST(HeadlessDeathTest, UnknownWindowsAndControlsStopTheTest)
{
    // The expected texts name the action as well as the id. The click on dialog_number + 1 expects
    // "no window 8", so this table holds only while the test dialog's number is 7.
    const StopCase cases[] = {
        {"click on an unknown control", [] { hl::click(dialog_number, 999); },
         "click: no control 999 in window 'Test'"},
        {"typing into an unknown control", [] { hl::type_text(dialog_number, 99, "x"); },
         "type_text: no control 99 in window 'Test'"},
        {"replacing in an unknown control", [] { hl::replace_text(dialog_number, 99, "x"); },
         "replace_text: no control 99"},
        {"choosing in an unknown control", [] { hl::choose_item(dialog_number, 99, "x"); },
         "choose_item: no control 99"},
        {"selecting in an unknown control", [] { hl::select_list_item(dialog_number, 99, 0); },
         "select_list_item: no control 99"},
        {"click in an unknown window", [] { hl::click(dialog_number + 1, 8); }, "click: no window 8"},
        {"close box of an unknown window", [] { hl::close_box(42); }, "close_box: no window 42"},
        {"mouse over an unknown window",
         [] {
             hl::move_mouse(42, {1, 1});
         },
         "move_mouse: no window 42"},
        {"mouse held over an unknown window",
         [] {
             hl::hold_mouse(42, {1, 1}, {true, false, false}, 2);
         },
         "hold_mouse: no window 42"},
        {"text of a handle never given out",
         [] { hl::run_step([] { set_window_text(WindowHandle{500}, "x"); }); },
         "set_window_text: no window or control has handle 500"},
        {"showing no window", [] { hl::run_step([] { show_window(WindowHandle{}, true); }); },
         "show_window: no window or control has handle 0"},
        {"a control in a parent never given out",
         [] { hl::run_step([] { find_control(WindowHandle{500}, 2); }); }, "find_control: no window"},
        {"items of a handle never given out", [] { hl::run_step([] { add_item(WindowHandle{-3}, "x"); }); },
         "add_item: no window or control has handle -3"},
    };
    expect_each_stops_the_test(cases);
}

// The user may act on a control or window after it has gone, and the program
// may ask about a handle it destroyed: neither is a fault, and nothing happens.
// Regression: a click on a destroyed control of a live window crashed.
TEST_F(Headless, WhatHasGoneIgnoresActionsAndCalls)
{
    EXPECT_EQ(find_control(dialog_, 99), WindowHandle{}) << "an unknown id is no control, not a fault";
    drain();  // the focus notifications of the dialog's showing
    // The handle is fetched while the button exists, so that the later calls can be made on one
    // that was valid once.
    const WindowHandle button = find_control(dialog_, 8);
    destroy_window(button);
    hl::click(dialog_number, 8);
    EXPECT_TRUE(drain().empty());
    // Setting a text on a destroyed control does nothing and reading it gives an empty string,
    // whereas a handle never given out stops the test.
    set_window_text(button, "x");
    EXPECT_EQ(window_text(button), "");
    // The dialog's number stays known after this, so a click or close box on it is ignored, unlike
    // close_box(42) in the death test above.
    destroy_window(dialog_);
    hl::click(dialog_number, 2);
    hl::close_box(dialog_number);
    EXPECT_TRUE(drain().empty());
    EXPECT_FALSE(is_window_enabled(dialog_));
    EXPECT_EQ(find_control(dialog_, 2), WindowHandle{});
}

TEST(HeadlessDeathTest, WaitingWithTheScriptUsedUpStopsTheTest)
{
    // Leaves an empty script and no windows, so no event can come any more.
    hl::reset();
    // Waiting here could never end, so the backend stops with a message and does not hang the test
    // run.
    EXPECT_DEATH(next_event(Wait::UntilEvent), "script has ended");
}

}  // namespace
}  // namespace platform
