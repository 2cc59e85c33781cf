// One suite for both backends: the same user actions on the same dialog give
// the same events and the same state. Built once per backend.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window.h"
#include "tests/platform/conformance/test_dialog.h"
#include "tests/platform/conformance/user.h"

namespace platform::conformance {
namespace {

using namespace test_dialog;

// Events are drained by this number, not by the window's handle, so it stays valid when a test
// makes the dialog anew.
constexpr int dialog_number = test_dialog::number;

WindowHandle make_dialog()
{
    const WindowHandle d = test_dialog::create();
    show_dialog(d);
    return d;
}

// The fixture starts each test with a fresh backend and a shown dialog whose edit has the focus.
// Its members are public because the cases' lambdas reach them through a plain Backend reference.
class Backend : public ::testing::Test {
public:
    void SetUp() override
    {
        start_backend();
        dialog_ = make_dialog();
        // Showing the dialog reports the edit's focus; taking that event here lets tests see only
        // what they cause themselves.
        drain(dialog_number);
    }
    void TearDown() override
    {
        destroy_window(dialog_);
        EXPECT_FALSE(window_exists(dialog_));
    }
    WindowHandle control(int id) const { return find_control(dialog_, id); }
    // Unlike SetUp, this leaves the focus event waiting, so a caller that does not want to see it
    // must drain.
    void remake_dialog()
    {
        destroy_window(dialog_);
        start_backend();
        dialog_ = make_dialog();
    }

    WindowHandle dialog_;
};

TEST_F(Backend, ShowingADialogFocusesItsFirstTabStop)
{
    // Needed because SetUp has already taken the event this test is about.
    remake_dialog();
    EXPECT_EQ(focused_window(), control(name_edit));
    EXPECT_EQ(drain(dialog_number), (std::vector<Seen>{{note, name_edit}}))
        << "the edit tells it got the focus";
}

// Each case acts on a new dialog with the focus in the edit, then compares the full list of events
// in order. That is why so many lists begin with name_edit: it reports losing the focus before the
// control acted on reports anything.
TEST_F(Backend, UserActionsGiveTheEventsOfARealUser)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture and get the fixture as their
        // argument.
        void (*act)(const Backend&);
        std::vector<Seen> events;
    };
    // Typing is counted in characters, not bytes: "1ä3" is four bytes in UTF-8 but gives three
    // events.
    const Case cases[] = {
        {"typing: one change per character, umlauts included",
         [](const Backend& t) { type_text(t.control(name_edit), "1ä3"); },
         {{note, name_edit}, {note, name_edit}, {note, name_edit}}},
        {"a click moves the focus away from the edit first",
         [](const Backend& t) { click(t.control(go_button)); },
         {{note, name_edit}, {note, go_button}}},
        {"radio click",
         [](const Backend& t) { click(t.control(radio_b)); },
         {{note, name_edit}, {note, radio_b}}},
        {"choosing from the combo list",
         [](const Backend& t) { choose_item(t.control(word_combo), 1); },
         {{note, name_edit},
          {note, word_combo},
          {note, word_combo},
          {EventKind::MenuOrSelection, word_combo},
          {note, word_combo}}},
        {"close box", [](const Backend& t) { close_box(t.dialog_); }, {{EventKind::CloseRequest, 0}}},
        {"typing into the combo box",
         [](const Backend& t) {
             // The click gives two events, the edit losing the focus and the combo getting it;
             // each typed letter then adds one.
             click(t.control(word_combo));
             type_text(t.control(word_combo), "ab");
         },
         {{note, name_edit}, {note, word_combo}, {note, word_combo}, {note, word_combo}}},
        {"mnemonic of a button clicks it",
         [](const Backend& t) { press_mnemonic(t.dialog_, 'g'); },
         {{note, name_edit}, {note, go_button}}},
        {"mnemonic of a label focuses the control after it",
         [](const Backend& t) {
             // Moves the focus off the edit first, so that the mnemonic has something to do. The
             // label "&Name:" cannot take the focus itself and passes it to the edit made right
             // after it.
             click(t.control(go_button));
             press_mnemonic(t.dialog_, 'n');
         },
         {{note, name_edit}, {note, go_button}, {note, name_edit}}},
        {"a letter alone on a focused button acts as its mnemonic",
         [](const Backend& t) {
             // The radio button takes no text, so 'G' clicks the button, and 'n', pressed while
             // that button has the focus, goes on to the edit. Upper and lower case both match.
             click(t.control(radio_b));
             press_key(t.dialog_, 'G');
             press_key(t.dialog_, 'n');
         },
         {{note, name_edit}, {note, radio_b}, {note, go_button}, {note, name_edit}}},
        {"a letter alone in an edit is typed, not taken for a mnemonic",
         [](const Backend& t) { press_key(t.dialog_, 'g'); },
         {{note, name_edit}}},
        {"text set by the program tells nothing",
         [](const Backend& t) {
             set_window_text(t.control(name_edit), "42");
             set_window_text(t.control(word_combo), "word");
             set_checked(t.control(radio_a), true);
             add_item(t.control(word_combo), "zeta");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog per case keeps one case's focus, text and marks from changing the events of
        // the next.
        remake_dialog();
        drain(dialog_number);
        // The list is sorted, so "Alpha" is item 0 and "beta" item 1, the one the combo case
        // chooses.
        add_item(control(word_combo), "beta");
        add_item(control(word_combo), "Alpha");
        c.act(*this);
        EXPECT_EQ(drain(dialog_number), c.events);
    }
    EXPECT_TRUE(window_exists(dialog_)) << "a close request destroys nothing";
}

TEST_F(Backend, AutomaticRadioButtonsClearOnlyTheirOwnGroup)
{
    // Clicking B must clear A, which shares its group, and leave D, which is in the other.
    click(control(radio_a));
    click(control(radio_d));
    click(control(radio_b));
    drain(dialog_number);
    EXPECT_FALSE(is_checked(control(radio_a)));
    EXPECT_TRUE(is_checked(control(radio_b)));
    EXPECT_FALSE(is_checked(control(radio_c)));
    EXPECT_TRUE(is_checked(control(radio_d)));

    click(control(radio_b));
    drain(dialog_number);
    EXPECT_TRUE(is_checked(control(radio_b))) << "clicking a checked radio button keeps it checked";
    // The program's own marks touch only the button they name.
    set_checked(control(radio_a), true);
    EXPECT_TRUE(is_checked(control(radio_a)));
    EXPECT_TRUE(is_checked(control(radio_b)));
    // The program may also leave a group without its mark, which clicks of the user cannot do.
    set_checked(control(radio_b), false);
    EXPECT_FALSE(is_checked(control(radio_b)));
}

TEST_F(Backend, ComboItemsAreSortedAndChoosingSetsTheText)
{
    const WindowHandle combo = control(word_combo);
    set_window_text(combo, "typed");
    // Sorting ignores case: "men" comes before "Rahmen", although by bytes the capital R would
    // come first. Two items that differ only in case are both kept.
    for (const char* item : {"men", "Rahmen", "D", "-", "3", "rahmen"})
        add_item(combo, item);
    std::vector<std::string> items;
    for (int i = 0; i < item_count(combo); ++i)
        items.push_back(item_text(combo, i));
    EXPECT_EQ(items, (std::vector<std::string>{"-", "3", "D", "men", "Rahmen", "rahmen"}));
    EXPECT_EQ(window_text(combo), "typed") << "adding items leaves the text and selects nothing";
    for (int i = 0; i < item_count(combo); ++i)
        EXPECT_FALSE(is_item_selected(combo, i));

    // Index 3 refers to the sorted list, "-", "3", "D", "men", not to the order of adding.
    choose_item(combo, 3);
    drain(dialog_number);
    EXPECT_EQ(window_text(combo), "men");
    EXPECT_TRUE(is_item_selected(combo, 3));

    clear_items(combo);
    EXPECT_EQ(item_count(combo), 0);
    EXPECT_EQ(window_text(combo), "men") << "clearing the list keeps the text";
}

// Starting from the edit, Tab passes over radio_b, which is no tab stop, and radio_c, which is
// disabled here. The fifth press wraps round to the edit.
TEST_F(Backend, TabMovesOverEnabledTabStopsInCreationOrder)
{
    enable_window(control(radio_c), false);
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        press_tab();
        // Turns the focused window back into its id; this relies on the ids running without a gap
        // from name_label to go_button.
        for (int id = name_label; id <= go_button; ++id)
            if (control(id) == focused_window())
                order.push_back(id);
    }
    // Shift+Tab from the first tab stop wraps the other way, to the last.
    press_tab(true);
    EXPECT_EQ(order, (std::vector<int>{radio_a, radio_d, word_combo, go_button, name_edit}));
    EXPECT_EQ(focused_window(), control(go_button));
}

TEST_F(Backend, ADisabledWindowTakesNoInputAndKeepsItsFocus)
{
    ASSERT_EQ(focused_window(), control(name_edit));
    enable_window(dialog_, false);
    EXPECT_FALSE(is_window_enabled(dialog_));
    EXPECT_TRUE(is_window_enabled(control(go_button))) << "the controls keep their own state";
    // Both actions would give events on an enabled dialog, so an empty list shows that the input
    // was dropped and not kept for later.
    click(control(go_button));
    close_box(dialog_);
    EXPECT_EQ(drain(dialog_number), std::vector<Seen>{});
    enable_window(dialog_, true);
    EXPECT_EQ(focused_window(), control(name_edit)) << "the focus is where it was, without a report";
    EXPECT_EQ(drain(dialog_number), std::vector<Seen>{});

    // Now only the button is disabled. The empty list also shows that the click did not take the
    // focus, since the edit would have reported losing it.
    enable_window(control(go_button), false);
    click(control(go_button));
    EXPECT_EQ(drain(dialog_number), std::vector<Seen>{});
}

}  // namespace
}  // namespace platform::conformance
