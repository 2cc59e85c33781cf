// The installer's dialogs on the headless backend: the list choice, the abort
// question, the progress window and its text, the painted background.

#include <functional>

#include "platform/screen.h"
#include "setup/setup_dialogs.h"
#include "tests/setup/setup_fixture.h"

namespace setup_test {
namespace {

using setup::SetupLanguage;

using platform::MessageAnswer;

// Gives each dialog test a state with an open main window, because the list and the progress
// window are checked to have state.main_window as their parent.
class Dialogs : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        state.main_window = platform::create_setup_window(setup::main_window_number, "Orbelo - Setup",
                                                          {0, 0, 640, 480}, nullptr);
    }
    setup::SetupState state;
};

TEST(ProgressText, WrapsAt43Characters)
{
    // The parentheses matter: with braces the initializer-list constructor would be chosen and the
    // string would hold just two characters, the one with code 43 and an x.
    const std::string x43(43, 'x');
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // 88 characters come out as lines of 43, 43 and 2. Blanks are kept where a long line is cut,
    // but dropped after a line end that was already in the text and at the end of a short line. In
    // the umlaut row ä is character 43 and stays on the first line, though it takes bytes 43 and
    // 44 in UTF-8; counting bytes would cut it in half.
    const Case cases[] = {
        {"exactly 43 characters gives no empty line", x43, x43},
        {"44 characters", x43 + "y", x43 + "\r\ny"},
        {"two full lines and a rest", x43 + x43 + "zz", x43 + "\r\n" + x43 + "\r\nzz"},
        {"the rest of a long line keeps its blanks", x43 + "  a", x43 + "\r\n  a"},
        {"blanks after a short line are stripped", "Source: a\r\n   Destination: b  ",
         "Source: a\r\nDestination: b"},
        {"characters, not bytes", std::string(42, 'x') + "äö", std::string(42, 'x') + "ä\r\nö"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(setup::wrap_progress_text(c.text), c.shown);
    }
}

// The values fit percent * 32 / 100 rounded down: 3 gives 0.96 and so 0, 4 gives 1.28 and so 1, 99
// gives 31.68 and so 31. The last segment appears at 100.
TEST(ProgressText, Segments)
{
    struct Case {
        std::int16_t percent;
        int segments;
    };
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{50, 16}, Case{99, 31}, Case{100, 32}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(setup::progress_segments(c.percent), c.segments);
    }
}

// Follows one progress window through its life, so the order of the calls matters: the first call
// creates it without text, later ones change title, text and segments, and a percentage of 101
// takes it down.
TEST_F(Dialogs, ProgressWindow)
{
    // Looks the controls up afresh on each call and reads through the result unchecked, so the
    // progress window must exist when this runs. Segments are numbered from 1.
    const auto visible_segments = [] {
        int n = 0;
        for (int k = 1; k <= 32; ++k)
            n += hl::control(setup::progress_window_number, setup::progress_segment_id(k))->visible ? 1 : 0;
        return n;
    };
    setup::show_progress(state, "Installing", "Source: first", 10);
    const hl::WindowState* w = hl::window(setup::progress_window_number);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title, "Installing");
    // The left edge 130 is (640 - 379) / 2 rounded down. The centring uses the width before the
    // extra 8 is added; with the full 387 the edge would be 126.
    EXPECT_EQ(w->outer, (platform::Rect{130, 108, 379 + 8, 163 + 27}));
    EXPECT_TRUE(w->visible);
    EXPECT_EQ(hl::parent_of(w->handle), state.main_window);
    const hl::ControlState* frame = hl::control(setup::progress_window_number, setup::progress_frame_id);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->definition.kind, platform::ControlKind::BlackFrame);
    EXPECT_EQ(frame->definition.rect, (platform::Rect{10, 54, 350, 72}));
    EXPECT_FALSE(hl::control(setup::progress_window_number, setup::progress_text_id)->visible)
        << "the first call shows no text";
    EXPECT_EQ(hl::control(setup::progress_window_number, setup::progress_text_id)->definition.rect,
              (platform::Rect{10, 5, 350, 45}));
    EXPECT_EQ(hl::control(setup::progress_window_number, setup::progress_segment_id(32))->definition.rect,
              (platform::Rect{335, 72, 10, 36}));
    // The call asked for 10 percent, which would be 3 segments, but the opening call shows neither
    // segments nor text.
    EXPECT_EQ(visible_segments(), 0);

    setup::show_progress(state, "Installation", "Quelle: a\r\nZiel: b", 3);
    EXPECT_EQ(hl::window(setup::progress_window_number)->title, "Installation");
    EXPECT_TRUE(hl::control(setup::progress_window_number, setup::progress_text_id)->visible);
    EXPECT_EQ(hl::control(setup::progress_window_number, setup::progress_text_id)->text,
              "Quelle: a\r\nZiel: b");
    EXPECT_EQ(visible_segments(), 0);
    setup::show_progress(state, "Installation", "x", 4);
    EXPECT_EQ(visible_segments(), 1);
    setup::show_progress(state, "Installation", "x", 50);
    EXPECT_EQ(visible_segments(), 16);
    setup::show_progress(state, "Installation", "x", 100);
    EXPECT_EQ(visible_segments(), 32);
    // One more than a full bar is the signal to close: the window goes and its handle in the state
    // is cleared.
    setup::show_progress(state, "", "", 101);
    EXPECT_EQ(hl::window(setup::progress_window_number), nullptr);
    EXPECT_FALSE(state.progress_window);
}

TEST_F(Dialogs, ProgressWindowOnASmallScreen)
{
    hl::set_screen_size({320, 200});
    setup::show_progress(state, "Installing", "", 0);
    // On a screen 480 high the top edge is 108, which is 50 above the centred (480 - 163) / 2 =
    // 158. The same sum for a height of 200 gives 18 - 50 = -32, and the expected 0 shows that the
    // top is held on the screen.
    EXPECT_EQ(hl::window(setup::progress_window_number)->outer.y, 0);
    // The left edge has no such limit: -59 / 2 is -29, as integer division rounds towards zero.
    EXPECT_EQ(hl::window(setup::progress_window_number)->outer.x, (320 - 379) / 2);
}

TEST_F(Dialogs, ListLayout)
{
    struct Case {
        const char* name;
        std::string title;
        std::vector<std::string> items;
        platform::Rect outer;
    };
    // Each rectangle is centred in 640 by 480: for the language list (640 - 306) / 2 = 167 and
    // (480 - 200) / 2 = 140. The other rows pin the size limits, 240 by 200 at the least and 620
    // by 424 at the most.
    const Case cases[] = {
        {"language list",
         "Select language / Sprache auswählen",
         {"English", "Deutsch"},
         {167, 140, 306, 200}},
        {"narrowest", "a", {"b"}, {200, 140, 240, 200}},
        {"widest and highest", std::string(100, 'w'), std::vector<std::string>(30, "i"), {10, 28, 620, 424}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto count = static_cast<std::uint8_t>(c.items.size());
        // The checks are queued ahead of the call, because choose_from_list returns only once the
        // dialog is closed. They run while it is open, and the Cancel click queued after them ends
        // it. An ASSERT that fails in here leaves just the lambda, so the click still closes the
        // dialog.
        hl::run_step([&] {
            const hl::WindowState* w = hl::window(setup::list_dialog_number);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->outer, c.outer);
            EXPECT_EQ(w->title, c.title);
            EXPECT_EQ(hl::parent_of(w->handle), state.main_window);
            const int width = c.outer.width;
            const int height = c.outer.height;
            // The list ends at height - 59, where the buttons begin, and its right edge, 5 + width
            // - 21, is the same width - 16 at which the Cancel button ends.
            EXPECT_EQ(hl::control(setup::list_dialog_number, setup::list_box_id)->definition.rect,
                      (platform::Rect{5, 5, width - 21, height - 64}));
            EXPECT_EQ(hl::control(setup::list_dialog_number, setup::cancel_button_id)->definition.rect,
                      (platform::Rect{width - 201, height - 59, 185, 25}));
            EXPECT_EQ(hl::control(setup::list_dialog_number, setup::cancel_button_id)->text,
                      "&Cancel/Abbrechen");
            EXPECT_EQ(hl::control(setup::list_dialog_number, setup::ok_button_id)->definition.rect,
                      (platform::Rect{width - 301, height - 59, 95, 25}));
            EXPECT_EQ(hl::control(setup::list_dialog_number, setup::ok_button_id)->text, "&OK");
            const hl::ControlState* list = hl::control(setup::list_dialog_number, setup::list_box_id);
            EXPECT_EQ(list->items, c.items);
            for (const bool selected : list->selected)
                EXPECT_FALSE(selected) << "no item is preselected";
        });
        hl::click(setup::list_dialog_number, setup::cancel_button_id);
        EXPECT_EQ(setup::choose_from_list(state, c.title, c.items, count), 0);
    }
}

// The result is the item's position counted from 1, 0 for any way of cancelling, and one more than
// the number of items for OK without a selection, here 3.
TEST_F(Dialogs, ListResults)
{
    struct Case {
        const char* name;
        std::function<void()> script;
        int result;
    };
    const Case cases[] = {
        {"cancel", [] { hl::click(setup::list_dialog_number, setup::cancel_button_id); }, 0},
        {"close box", [] { hl::close_box(setup::list_dialog_number); }, 0},
        {"close box of the main window", [] { hl::close_box(setup::main_window_number); }, 0},
        {"other windows are not the list's business",
         [] {
             // Window 9 has a button with the list's own OK id. If its click were taken for the
             // list's, nothing would be selected yet and the result would be 3 instead of 1.
             hl::close_box(9);
             hl::click(9, setup::ok_button_id);
             hl::select_list_item(setup::list_dialog_number, setup::list_box_id, 0);
             hl::click(setup::list_dialog_number, setup::ok_button_id);
         },
         1},
        {"OK without a selection", [] { hl::click(setup::list_dialog_number, setup::ok_button_id); }, 3},
        {"second item",
         [] {
             hl::select_list_item(setup::list_dialog_number, setup::list_box_id, 1);
             hl::click(setup::list_dialog_number, setup::ok_button_id);
         },
         2},
        {"a selection then cancel",
         [] {
             hl::select_list_item(setup::list_dialog_number, setup::list_box_id, 0);
             hl::click(setup::list_dialog_number, setup::cancel_button_id);
         },
         0},
    };
    // Created once before the loop and kept for all rows, since there is no reset between them.
    const platform::WindowHandle other =
        platform::create_window(9, platform::WindowStyle::Dialog, "other", {0, 0, 200, 100});
    platform::ControlSpec button;
    button.id = setup::ok_button_id;
    button.kind = platform::ControlKind::PushButton;
    button.rect = {10, 10, 50, 20};
    platform::create_control(other, button);
    platform::show_window(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        EXPECT_EQ(setup::choose_from_list(state, "Title", {"one", "two"}, 2), c.result);
        EXPECT_EQ(hl::window(setup::list_dialog_number), nullptr) << "the dialog is destroyed";
    }
}

TEST_F(Dialogs, AbortQuestion)
{
    struct Case {
        SetupLanguage language;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {setup::SetupLanguage::English, "Abort setup?", "Cancel"},
        {setup::SetupLanguage::German, "Setup vorzeitig beenden?", "Abbruch"},
        {setup::SetupLanguage::None, "Abort setup?\r\nSetup vorzeitig beenden?", "Cancel/Abbruch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Empties the record of message boxes, so the count of 2 and the indexes below refer to
        // this row alone.
        hl::reset();
        hl::answer_message_box(MessageAnswer::Yes);
        hl::answer_message_box(MessageAnswer::No);
        EXPECT_TRUE(setup::confirm_abort(state, c.language));
        EXPECT_FALSE(setup::confirm_abort(state, c.language));
        ASSERT_EQ(hl::message_boxes().size(), 2u);
        EXPECT_EQ(hl::message_boxes()[0].text, c.text);
        EXPECT_EQ(hl::message_boxes()[0].title, c.caption);
        EXPECT_EQ(hl::message_boxes()[0].buttons, platform::MessageButtons::YesNo);
    }
}

TEST(Background, BlueBandsAndShadowedName)
{
    setup::SetupState state;
    // Records the drawing calls in order instead of drawing, so the test needs no window.
    struct Painter final : platform::SetupPainter {
        void line(platform::Point from, platform::Point to, platform::ColourValue colour, int width) override
        {
            lines.push_back({from, to, colour, width});
        }
        void title_text(platform::Point at, std::string_view text, platform::ColourValue colour) override
        {
            texts.push_back({at, std::string(text), colour});
        }
        struct Line {
            platform::Point from, to;
            platform::ColourValue colour;
            int width;
        };
        struct Text {
            platform::Point at;
            std::string text;
            platform::ColourValue colour;
        };
        std::vector<Line> lines;
        std::vector<Text> texts;
    };
    Painter p;
    setup::paint_background(state, p, {640, 480});
    // Bands are 4 apart, so line k lies at y = 480 - 4 * k: 121 lines down to y = 0 and one more
    // above the top.
    ASSERT_EQ(p.lines.size(), 122u);  // y = 480, 476, ..., 0, -4
    EXPECT_EQ(p.lines.front().from, (platform::Point{0, 480}));
    EXPECT_EQ(p.lines.front().to, (platform::Point{640, 480}));
    EXPECT_EQ(p.lines.front().colour, 0u) << "black at the bottom";
    EXPECT_EQ(p.lines.front().width, 4);
    EXPECT_EQ(p.lines[60].from.y, 240);
    // Blue sits in bits 16 to 23 and grows with the distance from the bottom: 255 * 240 / 480 is
    // 127.5, cut to 127.
    EXPECT_EQ(p.lines[60].colour, 127u << 16);
    EXPECT_EQ(p.lines[120].from.y, 0);
    EXPECT_EQ(p.lines[120].colour, 255u << 16) << "bright blue at the top";
    // At y = -4 the same sum gives 255 * 484 / 480 = 257 after rounding down, and 257 reduced to 8
    // bits is 1.
    EXPECT_EQ(p.lines[121].colour, 1u << 16) << "the band above the top keeps only the low 8 bits";
    ASSERT_EQ(p.texts.size(), 2u);
    // The black shadow, 5 to the right and 5 down, must be drawn first so that the white name lies
    // on top of it.
    EXPECT_EQ(p.texts[0].at, (platform::Point{15, 15}));
    EXPECT_EQ(p.texts[0].colour, 0u);
    EXPECT_EQ(p.texts[0].text, "Orbelo");
    EXPECT_EQ(p.texts[1].at, (platform::Point{10, 10}));
    EXPECT_EQ(p.texts[1].colour, 0xFFFFFFu);

    Painter flat;
    setup::paint_background(state, flat, {640, 0});
    EXPECT_TRUE(flat.lines.empty()) << "a window without height draws no gradient";
    EXPECT_EQ(flat.texts.size(), 2u);
}

}  // namespace
}  // namespace setup_test
