/*
 * Checks how text entered in the control panel's fields reaches the Program. The script given to
 * run_panel only queues input, and the main loop plays it in order up to the click on Quit. Values
 * that exist only between two inputs are therefore read inside run_step, while final values are
 * read after run_panel returns. The panel is not refreshed here, so its fields do not start with
 * the program's values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/headless.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

// Builds and shows the panel, plays the script through the main loop and quits.
void run_panel(Program& program, const std::function<void()>& script)
{
    build_dialog(program, DialogKind::ControlPanel, "");
    show_dialog(program, DialogKind::ControlPanel);
    // The script runs after the panel is built, so it may refer to the panel's controls, and
    // before Quit is queued, so that its input is played first.
    script();
    hl::click(window_id::panel, panel::quit);
    // The loop ends on a quit request, so none may be pending when it starts.
    program.quit_requested = false;
    main_loop(program);
}

TEST(PanelFields, TypedValuesAreStoredWithinTheirLimits)
{
    struct Case {
        const char* name;
        int id;
        const char* typed;
        double ViewState::*field;
        double expected;
    };
    // Text that is empty or not a number counts as 0 and is then raised to the lower limit, which
    // gives 1E-10 for the object size and 0 for a shift. The distance is kept between 7 and 25000
    // and also accepts hexadecimal, so &H100 is 256. Shifts are limited in both directions by the
    // screen, here 640 by 480.
    const Case cases[] = {
        {"object size above the limit", panel::object_size, "1e20", &ViewState::object_size, 1E10},
        {"object size empty", panel::object_size, "", &ViewState::object_size, 1E-10},
        {"object size not a number", panel::object_size, "abc", &ViewState::object_size, 1E-10},
        {"focal distance", panel::focal_distance, "12.5", &ViewState::focal_distance, 12.5},
        {"focal distance negative", panel::focal_distance, "-3", &ViewState::focal_distance, 1E-10},
        {"distance below", panel::distance, "3", &ViewState::distance, 7},
        {"distance above", panel::distance, "99999", &ViewState::distance, 25000},
        {"distance hex", panel::distance, "&H100", &ViewState::distance, 256},
        {"penetration negative", panel::penetration_depth, "-4", &ViewState::penetration_depth, 0},
        {"penetration large", panel::penetration_depth, "1E300", &ViewState::penetration_depth, 1E300},
        {"shift right-left on the screen", panel::right_left_shift, "9999", &ViewState::shift_right_left,
         640},
        {"shift right-left negative", panel::right_left_shift, "-9999", &ViewState::shift_right_left, -640},
        {"shift up-down on the screen", panel::up_down_shift, "9999", &ViewState::shift_up_down, 480},
        {"shift up-down empty", panel::up_down_shift, "", &ViewState::shift_up_down, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        // No case expects 42, so a field that stores nothing fails.
        program.view.*c.field = 42;  // something the field must replace
        run_panel(program, [&] {
            // Puts some text into the field first, so that replacing it with an empty text is a
            // real change.
            hl::type_text(window_id::panel, c.id, "7");
            hl::replace_text(window_id::panel, c.id, c.typed);
        });
        EXPECT_EQ(program.view.*c.field, c.expected);
        // The limit applies to the stored value alone: 1e20 stays in the field while 1E10 is
        // stored.
        EXPECT_EQ(hl::control(window_id::panel, c.id)->text, c.typed) << "the field keeps what was typed";
    }
}

// The 1 is stored as 7, the lower limit, but the field must still show 1. If it were rewritten as
// 7, typing 2 next would give 72 instead of 12.
TEST(PanelFields, EveryKeystrokeStoresTheValueSoFar)
{
    Program program;
    hl::reset();
    std::vector<double> seen;
    run_panel(program, [&] {
        for (const char* text : {"1", "12", "123"}) {
            hl::replace_text(window_id::panel, panel::distance, text);
            // Queued between two inputs, so it sees the value after this text and before the next.
            hl::run_step([&] { seen.push_back(program.view.distance); });
        }
    });
    EXPECT_EQ(seen, (std::vector<double>{7, 12, 123}));
}

TEST(PanelFields, ColourFieldsAreLimitedTruncatedAndGoToTheCurrentBackground)
{
    struct Case {
        const char* name;
        bool black;
        const char* red;
        const char* green;
        const char* blue;
        Rgb expected;
    };
    // Each part is limited to 0 to 255 and loses its fraction: 300 becomes 255, -5 becomes 0 and
    // 12.9 becomes 12. An empty field counts as 0.
    const Case cases[] = {
        {"black background", true, "300", "-5", "12.9", {255, 0, 12}},
        {"white background", false, "1", "2", "", {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        program.option_flags.set(OptionFlag::black_background, c.black);
        // A copy from before the input, to show that the colour for the other background does not
        // change.
        const ColourSettings before = program.colours;
        run_panel(program, [&] {
            hl::replace_text(window_id::panel, panel::presentation_red, c.red);
            hl::replace_text(window_id::panel, panel::presentation_green, c.green);
            hl::replace_text(window_id::panel, panel::presentation_blue, c.blue);
        });
        const Rgb& changed =
            c.black ? program.colours.presentation_colour_black : program.colours.presentation_colour_white;
        const Rgb& untouched =
            c.black ? program.colours.presentation_colour_white : program.colours.presentation_colour_black;
        EXPECT_EQ(changed, c.expected);
        EXPECT_EQ(untouched, c.black ? before.presentation_colour_white : before.presentation_colour_black);
    }
    hl::reset();
    Program program;
    // Red and blue were never filled, so they read as 0 and replace the stored parts along with
    // the typed green.
    run_panel(program, [&] { hl::replace_text(window_id::panel, panel::search_green, "77"); });
    EXPECT_EQ(program.colours.search_colour, (Rgb{0, 77, 0})) << "all three fields are read";
}

TEST(PanelFields, ShiftLimitFollowsTheOutputWindow)
{
    hl::reset();
    // The screen has to be wider than 700, or the first value would already be limited by it. It
    // is set after the reset and before the panel is built.
    hl::set_screen_size({800, 600});
    Program program;
    run_panel(program, [&] {
        hl::replace_text(window_id::panel, panel::right_left_shift, "700");
        // As a step this runs after the first 700 is stored and before the second is played.
        // Called directly, it would switch the output while the input is still being queued.
        hl::run_step([&] {
            EXPECT_EQ(program.view.shift_right_left, 700) << "the screen limits before the first view";
            enable_panel_as_output(program);
        });
        // The same 700 now exceeds the limit and is stored as 586. The vertical shift is limited
        // by the height with its sign kept, so -700 becomes -403.
        hl::replace_text(window_id::panel, panel::right_left_shift, "700");
        hl::replace_text(window_id::panel, panel::up_down_shift, "-700");
    });
    EXPECT_EQ(program.view.shift_right_left, 586) << "then the panel's client width";
    EXPECT_EQ(program.view.shift_up_down, -403);
}

TEST(PanelFields, SearchWordIsTheComboTextWhenTypedOrWhenTheListCloses)
{
    hl::reset();
    Program program;
    std::string after_typing;
    run_panel(program, [&] {
        // The list is filled by hand, because choose_item below needs Rahmen among the items.
        hl::run_step([&] {
            platform::add_item(dialog_control(program, DialogKind::ControlPanel, panel::find), "Rahmen");
            platform::add_item(dialog_control(program, DialogKind::ControlPanel, panel::find), "D");
        });
        hl::type_text(window_id::panel, panel::find, "Ra");
        // Keeps the word before the choice replaces it. Ra must be stored as typed, not completed
        // to Rahmen.
        hl::run_step([&] { after_typing = program.search_keyword; });
        hl::choose_item(window_id::panel, panel::find, "Rahmen");
    });
    EXPECT_EQ(after_typing, "Ra");
    EXPECT_EQ(program.search_keyword, "Rahmen");
}

}  // namespace
}  // namespace viewer
