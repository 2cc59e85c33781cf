/*
 * Drives the viewer's control panel without a screen, through scripted user input. A test queues
 * clicks, typed text and answers to questions, then run_viewer or main_loop plays them in that
 * order, and steps queued with run_step look at the program between two inputs. What the program
 * showed or asked for is recorded by the headless platform and checked afterwards. Scripts that
 * run the loop end with the quit button or the panel's close box, which is what makes the loop
 * return. Other tests build the panel themselves and call a single function, such as
 * dispatch_panel_command, view_command or next_event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/headless/headless.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/panel_display.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

// The test framework makes a new fixture for each test, so program_ starts with its default
// values. Tests that loop over a table declare a Program inside the loop instead, because one run
// leaves its settings, windows and quit request behind.
class MainLoop : public InFreshDirectory {
protected:
    Program program_;
};

// The same edit is followed by each of the two endings, and the two settings files must be equal
// byte for byte.
TEST_F(MainLoop, QuitButtonAndCloseBoxBothEndTheProgramAndSaveTheSettings)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*ending)();
    };
    const Case cases[] = {
        {"quit button", [] { hl::click(window_id::panel, panel::quit); }},
        {"close box", [] { hl::close_box(window_id::panel); }},
    };
    std::vector<std::string> saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // The first case saves its settings when it ends. Left in place, that file would give the
        // second case a focal distance of 25 before anything was typed.
        std::filesystem::remove("3d_ini.dat");
        Program program;
        // The text is typed and no command button follows it except, in one case, quit itself. The
        // value must therefore be taken from the field while the program is ending.
        hl::replace_text(window_id::panel, panel::focal_distance, "25");
        c.ending();
        run_viewer(program);
        EXPECT_TRUE(program.quit_requested);
        EXPECT_EQ(hl::window(window_id::panel), nullptr) << "the panel is destroyed at the end";
        // Binary mode keeps the "\r\n" line ends that the search below relies on.
        std::ifstream file("3d_ini.dat", std::ios::binary);
        saved.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // The line ends on both sides make this match a whole line, so a value such as 250 or 125
    // would not pass for 25.
    EXPECT_NE(saved[0].find("\r\n25\r\n"), std::string::npos) << "the settings as they were at the end";
    EXPECT_EQ(saved[0], saved[1]);
}

TEST_F(MainLoop, StartUpShowsThePanelWithTheOrbeloButtonFocused)
{
    // The step is queued before the quit click because the panel is destroyed at the end of the
    // run and its controls could not be read afterwards.
    hl::run_step([] {
        const hl::WindowState* panel = hl::window(window_id::panel);
        // Inside a lambda a failed ASSERT leaves just the lambda. The run goes on to the quit
        // click and still ends.
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->visible);
        EXPECT_EQ(panel->title, "Orbelo");
        EXPECT_EQ(hl::focused(), hl::control(window_id::panel, panel::orbelo)->handle);
        // Without settings and without "3DLOGO.3DL" the logo is shown, the name stays.
        EXPECT_EQ(hl::control(window_id::panel, panel::current_file)->text, "Current file: 3DLOGO.3DL");
        EXPECT_EQ(hl::control(window_id::panel, panel::object_count)->text, "Object(s) #1");
        EXPECT_EQ(hl::control(window_id::panel, panel::point_count)->text, "Points #53");
        EXPECT_EQ(hl::control(window_id::panel, panel::line_count)->text, "Lines #22");
    });
    hl::click(window_id::panel, panel::quit);
    run_viewer(program_);
    // The first-run option word. Its bit 2 (black background) is set, while bits 1 (stereoscopy)
    // and 4 (red/blue glasses) are clear.
    EXPECT_EQ(program_.option_flags.value, 10);
    EXPECT_EQ(program_.current_file_name, "3DLOGO.3DL");
}

// Each pair shares one flag: the first button sets it and the second clears it. The clicks go
// clear, set, clear, so both changes are seen whatever value the flag had at start.
TEST_F(MainLoop, RadioPairsSetAndClearTheirFlag)
{
    struct Case {
        const char* name;
        int set_id;
        int clear_id;
        OptionFlag flag;
    };
    const Case cases[] = {
        {"stereoscopy", panel::stereo_on, panel::stereo_off, OptionFlag::stereo_on},
        {"background", panel::black_background, panel::white_background, OptionFlag::black_background},
        {"glasses", panel::red_blue, panel::red_green, OptionFlag::red_blue_glasses},
        {"radii", panel::radii_on, panel::radii_off, OptionFlag::show_radii},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        // Both start with the value that fails the test, so a step that never ran cannot pass
        // unnoticed.
        bool after_set = false;
        bool after_clear = true;
        // Needed for a flag that is already set at start, as the black background is in the word
        // 10. Without this click the set button would have nothing to change.
        hl::click(window_id::panel, c.clear_id);
        hl::click(window_id::panel, c.set_id);
        // The flag is sampled between the two clicks; after the run only the last state would be
        // left.
        hl::run_step([&] { after_set = program.option_flags.has(c.flag); });
        hl::click(window_id::panel, c.clear_id);
        hl::run_step([&] { after_clear = program.option_flags.has(c.flag); });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        EXPECT_TRUE(after_set);
        EXPECT_FALSE(after_clear);
        EXPECT_FALSE(hl::window_history().empty());
    }
}

// What each command of the table leaves behind, seen from the user's side:
// the questions it asked (with the windows disabled meanwhile), whether it
// rewrote the panel (a typed "abc" in the penetration field stays until a
// refresh shows the stored 0) and whether the panel owns the messages after it.
TEST_F(MainLoop, EachButtonRunsItsCommand)
{
    // What was seen while the command's own dialog was open. The defaults are an enabled panel and
    // no title, so the checks of a dialog that never opened fail.
    struct Inside {
        bool panel_enabled = true;
        std::string dialog_title;
    };
    struct Case {
        const char* name;
        int id;
        int dialog;  // a dialog of the command's own, closed by its close box, or -1
        // True if the command rewrites the panel's fields from the stored values, which replaces
        // the typed "abc" by "0".
        bool refreshed;
        // Load and save leave the panel as the output window; the other commands in the table
        // leave that window as it was, which after start-up is not the panel.
        bool panel_is_output;
        // Checks what is special to the command. It runs after the program has ended, so it can
        // use only the records, the Program and what was noted in Inside.
        std::function<void(const Program&, const Inside&)> check;
    };
    const Case cases[] = {
        {"load asks for a file with the panel disabled", panel::load, -1, true, true,
         [](const Program&, const Inside&) {
             ASSERT_EQ(hl::file_choosers().size(), 1u);
             EXPECT_EQ(hl::file_choosers()[0].title, "Load objects");
             // The record holds the numbers of the windows that were disabled at the moment the
             // chooser was open, which cannot be read from the panel later.
             EXPECT_EQ(hl::file_choosers()[0].disabled_windows, std::vector<int>{window_id::panel});
         }},
        {"save asks for a file with the panel disabled", panel::save, -1, false, true,
         [](const Program&, const Inside&) {
             ASSERT_EQ(hl::file_choosers().size(), 1u);
             EXPECT_EQ(hl::file_choosers()[0].title, "Save object(s)");
             EXPECT_EQ(hl::file_choosers()[0].disabled_windows, std::vector<int>{window_id::panel});
         }},
        {"help opens the help file at its contents", panel::help, -1, false, false,
         [](const Program&, const Inside&) {
             ASSERT_EQ(hl::help_calls().size(), 1u);
             EXPECT_EQ(hl::help_calls()[0].owner, platform::WindowHandle{});
             EXPECT_EQ(hl::help_calls()[0].file, "Vuvidiv.avu");
             EXPECT_EQ(hl::help_calls()[0].command, platform::HelpCommand::Contents);
             EXPECT_EQ(hl::help_calls()[0].data, 0u);
         }},
        {"info opens its dialog with the panel disabled", panel::info, window_id::info, false, false,
         [](const Program&, const Inside& inside) {
             EXPECT_FALSE(inside.panel_enabled);
             EXPECT_EQ(inside.dialog_title, "Orbelo");
         }},
        {"palette chooses the presentation colour of the background", panel::presentation_palette, -1, true,
         false,
         [](const Program& program, const Inside&) {
             ASSERT_EQ(hl::colour_choosers().size(), 1u);
             // The platform's colour numbers have red in the lowest byte: 0x00FFFF is red 255,
             // green 255, blue 0. The yellow for black is offered because the first-run settings
             // have a black background.
             EXPECT_EQ(hl::colour_choosers()[0].initial, 0x00FFFFu) << "yellow on black";
             EXPECT_EQ(program.colours.presentation_colour_black, (Rgb{3, 2, 1}));
         }},
        {"second palette chooses the search colour", panel::search_palette, -1, true, false,
         [](const Program& program, const Inside&) {
             ASSERT_EQ(hl::colour_choosers().size(), 1u);
             // This number reads the same in either byte order; the order is tested by the colour
             // that comes back, on the next line.
             EXPECT_EQ(hl::colour_choosers()[0].initial, 0x800080u);
             EXPECT_EQ(program.colours.search_colour, (Rgb{3, 2, 1}));
         }},
        {"edit hands the model file to the editor", panel::editor, -1, false, false,
         [](const Program&, const Inside&) {
             EXPECT_EQ(hl::program_starts(), std::vector<std::string>{"notepad.exe 3DLOGO.3DL"});
         }},
        {"tune opens the dialog of the glasses in use with the panel disabled", panel::tune, window_id::tune,
         true, false,
         [](const Program&, const Inside& inside) {
             EXPECT_FALSE(inside.panel_enabled);
             // The first-run word 10 has bit 4 clear, which means red/green glasses, so this is
             // the title to expect.
             EXPECT_EQ(inside.dialog_title, "Tune red/green");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        std::filesystem::remove("3d_ini.dat");  // the previous case's end saved one
        Program program;
        Inside inside;
        std::string field_after;
        bool enabled_after = false;
        bool output_after = false;
        // Typed before the command is clicked, so that a refresh made by the command has something
        // to overwrite.
        hl::replace_text(window_id::panel, panel::penetration_depth, "abc");
        // Both answers are queued in every case, though only load and save ask for a file and only
        // the two palettes ask for a colour.
        hl::answer_file_chooser("");
        // Red is the lowest byte: 0x010203 is red 3, green 2, blue 1, hence the Rgb{3, 2, 1} in
        // the palette checks.
        hl::answer_colour_chooser(0x010203);
        hl::click(window_id::panel, c.id);
        // The command does not return until its dialog is closed. The step must therefore be
        // queued after the click and before the close box, or it would not run while the dialog is
        // open.
        if (c.dialog >= 0) {
            hl::run_step([&] {
                inside.panel_enabled =
                    platform::is_window_enabled(program.dialogs[slot(DialogKind::ControlPanel)]);
                // If the dialog is not there, the title stays empty and the check reports it,
                // instead of a null pointer being used.
                if (const hl::WindowState* d = hl::window(c.dialog))
                    inside.dialog_title = d->title;
            });
            hl::close_box(c.dialog);
        }
        // By now the command has returned, so this shows the state it left: the field, the panel
        // enabled again and the owner of the output.
        hl::run_step([&] {
            field_after = hl::control(window_id::panel, panel::penetration_depth)->text;
            enabled_after = platform::is_window_enabled(program.dialogs[slot(DialogKind::ControlPanel)]);
            output_after = program.current_output_window == program.dialogs[slot(DialogKind::ControlPanel)];
        });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        // "0" is the stored penetration depth, written back by a refresh. Without a refresh the
        // typed text is still in the field.
        EXPECT_EQ(field_after, c.refreshed ? "0" : "abc");
        EXPECT_TRUE(enabled_after);
        EXPECT_EQ(output_after, c.panel_is_output);
        c.check(program, inside);
    }
}

// A control reports a selection change with its identifier just as a button reports a click. The
// list box here has the identifier of the quit button, so a loop that looked at the identifier
// alone would end.
TEST_F(MainLoop, SelectionChangesRunNoCommand)
{
    // Built by hand and run with main_loop, because the second window must exist before the loop
    // starts.
    build_dialog(program_, DialogKind::ControlPanel, "");
    show_dialog(program_, DialogKind::ControlPanel);
    // A list box whose identifier is that of "&Quit", already focused.
    const platform::WindowHandle other =
        platform::create_window(9, platform::WindowStyle::Dialog, "", {0, 0, 99, 99});
    platform::create_control(other,
                             {panel::quit, platform::ControlKind::ListBox, {0, 0, 50, 50}, "", true, false});
    platform::show_window(other, true);
    platform::add_item(platform::find_control(other, panel::quit), "item");
    // Takes out the events that showing the windows may have left, so the selection change is the
    // first one the loop sees. Wait::No makes next_event return None on an empty queue instead of
    // waiting.
    while (next_event(program_, platform::Wait::No).kind != platform::EventKind::None) {}
    bool went_on = false;
    hl::select_list_item(9, panel::quit, 0);
    // Runs only if the loop is still alive after the selection change. The close box that follows
    // then ends it in the ordinary way.
    hl::run_step([&] { went_on = true; });
    hl::close_box(window_id::panel);
    main_loop(program_);
    EXPECT_TRUE(went_on) << "the selection change did not quit";
}

TEST_F(MainLoop, AWordChosenFromTheSearchListSelectsItsSavedView)
{
    // The first field of a saved view is its search word and the third its distance: choosing
    // "far" must give 999, not the 50 of "near". The views are set before the panel is built and
    // refreshed, so that its search list can offer their words.
    program_.saved_views = {"far,0,999,0,0,0,0,10,0,100,10,20", "near,0,50,0,0,0,0,10,0,100,10,20"};
    build_dialog(program_, DialogKind::ControlPanel, "");
    refresh_panel(program_);
    show_dialog(program_, DialogKind::ControlPanel);
    hl::choose_item(window_id::panel, panel::find, "far");
    // The view is opened and closed after the choice. The panel's distance is compared only after
    // that, to show that it was brought up to date.
    hl::click(window_id::panel, panel::orbelo);
    hl::close_box(window_id::view);
    hl::click(window_id::panel, panel::quit);
    main_loop(program_);
    EXPECT_EQ(program_.search_keyword, "far");
    EXPECT_EQ(program_.view.distance, 999);
    EXPECT_EQ(hl::control(window_id::panel, panel::distance)->text, "999")
        << "the panel shows what the view left";
}

TEST_F(MainLoop, StartUpSizesTheSurfaceByTheOutputWindow)
{
    hl::set_screen_size({800, 600});
    // No output window is set yet, so the surface takes the size of the screen, 800 x 600.
    initialise_program(program_);
    EXPECT_EQ(program_.view.surface_width, 800);
    EXPECT_EQ(program_.view.surface_height, 600);
    build_dialog(program_, DialogKind::ControlPanel, "");
    // With an output window set, a second start-up takes that window's client area. It is smaller
    // than the screen, which tells the two sources apart.
    program_.current_output_window = program_.dialogs[slot(DialogKind::ControlPanel)];
    initialise_program(program_);
    EXPECT_EQ(program_.view.surface_width, 586) << "after a view, load or save: the panel's client area";
    EXPECT_EQ(program_.view.surface_height, 403);
}

TEST_F(MainLoop, RadioCommandReadsTheCheckStateNotTheSender)
{
    // A notification from Off while On is checked leaves stereoscopy on: the
    // command looks at the On button whichever button sent it.
    build_dialog(program_, DialogKind::ControlPanel, "");
    // The state is set directly, without a click, so the button that is checked and the button
    // that sends can differ.
    platform::set_checked(dialog_control(program_, DialogKind::ControlPanel, panel::stereo_on), true);
    dispatch_panel_command(program_, panel::stereo_off);
    EXPECT_TRUE(program_.option_flags.has(OptionFlag::stereo_on));
}

TEST_F(MainLoop, IdentifiersOutsideTheTableAreIgnored)
{
    build_dialog(program_, DialogKind::ControlPanel, "");
    // Taken after the panel was built, since building it adds a window to the history that the
    // comparison below must not count.
    const std::int32_t flags = program_.option_flags.value;
    const ViewState view = program_.view;
    const std::size_t windows = hl::window_history().size();
    // Labels, groups and frames of the panel, a gap in the numbering and numbers outside it.
    for (int id : {99, panel::object_size_label, panel::view_group, 137, panel::file_frame,
                   panel::current_file, panel::stereo_frame, panel::penetration_depth_label, 200, -1}) {
        // The loop goes on with the same program, so a change made by one identifier would show at
        // once in the checks that name it.
        dispatch_panel_command(program_, id);
        EXPECT_EQ(program_.option_flags.value, flags) << id;
        EXPECT_EQ(program_.view.object_size, view.object_size) << id;
        EXPECT_EQ(program_.view.distance, view.distance) << id;
        EXPECT_EQ(program_.search_keyword, "") << id;
        EXPECT_FALSE(program_.quit_requested) << id;
    }
    EXPECT_EQ(hl::window_history().size(), windows) << "no dialog opened";
    EXPECT_TRUE(hl::message_boxes().empty());
    EXPECT_TRUE(hl::file_choosers().empty());
    EXPECT_TRUE(hl::colour_choosers().empty());
    EXPECT_TRUE(hl::help_calls().empty());
    EXPECT_TRUE(hl::program_starts().empty());
    EXPECT_TRUE(platform::is_window_enabled(program_.dialogs[slot(DialogKind::ControlPanel)]));
}

// Calls view_command directly for several option words and checks the angle and the colours it
// derives from them.
TEST_F(MainLoop, ViewCommandChoosesAngleAndColoursForEveryBackgroundAndGlasses)
{
    struct Case {
        const char* name;
        std::int32_t flags;
        double stereo_angle;
        Rgb ink;
        Rgb left;
        Rgb right;
    };
    // Bit 1 is stereoscopy, bit 2 the black background and bit 4 the red/blue glasses. The angle
    // is half a degree in radians with stereoscopy and 0 without. On black the ink is yellow, the
    // left colour is fixed and the right one follows the glasses. On white the ink is black, the
    // right colour is fixed and the left one follows the glasses.
    const Case cases[] = {
        {"black, red/green, stereo", 1 | 2, 0.00872664626, {255, 255, 0}, {64, 32, 0}, {0, 64, 0}},
        {"black, red/blue, stereo", 1 | 2 | 4, 0.00872664626, {255, 255, 0}, {64, 32, 0}, {0, 0, 64}},
        {"white, red/green, single", 0, 0.0, {0, 0, 0}, {0, 192, 0}, {192, 0, 0}},
        {"white, red/blue, stereo", 1 | 4, 0.00872664626, {0, 0, 0}, {0, 192, 192}, {192, 0, 0}},
        {"black, red/blue, single", 2 | 4, 0.0, {255, 255, 0}, {64, 32, 0}, {0, 0, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        build_dialog(program, DialogKind::ControlPanel, "");
        program.option_flags.value = c.flags;
        // Any mode but distance will do: the check below shows that opening a view sets the mode
        // back to distance.
        program.navigation.navigation_mode = NavigationMode::spatial;
        // Queued before the call, because view_command returns only when the view has been closed.
        hl::close_box(window_id::view);
        view_command(program);
        EXPECT_EQ(program.view.stereo_angle, c.stereo_angle);
        EXPECT_EQ(program.active_colours.ink_colour, c.ink);
        EXPECT_EQ(program.active_colours.left, c.left);
        EXPECT_EQ(program.active_colours.right, c.right);
        EXPECT_EQ(program.navigation.navigation_mode, NavigationMode::distance);
        EXPECT_TRUE(platform::is_window_enabled(program.dialogs[slot(DialogKind::ControlPanel)]));
        // The view window was the output while it was open; afterwards its handle must not stay
        // behind, so the panel takes over.
        EXPECT_EQ(program.current_output_window, program.dialogs[slot(DialogKind::ControlPanel)]);
    }
}

TEST_F(MainLoop, LoadCommandDisablesThePanelWhileItRuns)
{
    hl::answer_file_chooser("");
    hl::click(window_id::panel, panel::load);
    // Starts as false, so the test also fails if the step never runs.
    bool enabled_after = false;
    hl::run_step([&] {
        enabled_after = platform::is_window_enabled(program_.dialogs[slot(DialogKind::ControlPanel)]);
    });
    hl::click(window_id::panel, panel::quit);
    run_viewer(program_);
    ASSERT_EQ(hl::file_choosers().size(), 1u);
    EXPECT_EQ(hl::file_choosers()[0].disabled_windows, std::vector<int>{window_id::panel});
    EXPECT_TRUE(enabled_after);
}

TEST_F(MainLoop, ViewCommandKeepsThePanelDisabledUntilTheViewIsClosed)
{
    // Gets one entry from each run of the sampling step: the first while the view is open, the
    // second after it was closed.
    std::vector<bool> panel_enabled;
    const auto sample = [&] {
        panel_enabled.push_back(
            platform::is_window_enabled(program_.dialogs[slot(DialogKind::ControlPanel)]));
    };
    hl::click(window_id::panel, panel::orbelo);
    // Two frames without a button let the view run before the first sample, and no button means
    // that nothing is changed by them.
    hl::hold_mouse(window_id::view, {10, 10}, {}, 2);
    hl::run_step(sample);
    hl::close_box(window_id::view);
    hl::run_step(sample);
    hl::click(window_id::panel, panel::quit);
    run_viewer(program_);
    EXPECT_EQ(panel_enabled, (std::vector<bool>{false, true}));
    // The view is closed by now, so it can be found only in the history, which also keeps windows
    // that were destroyed. It must have covered the whole screen, here 640 x 480.
    for (const hl::WindowState& w : hl::window_history()) {
        if (w.number == window_id::view) {
            EXPECT_EQ(w.outer, (platform::Rect{0, 0, 640, 480}));
        }
    }
}

TEST_F(MainLoop, ButtonsOfADisabledPanelDoNothing)
{
    build_dialog(program_, DialogKind::ControlPanel, "");
    show_dialog(program_, DialogKind::ControlPanel);
    platform::enable_window(program_.dialogs[slot(DialogKind::ControlPanel)], false);
    hl::click(window_id::panel, panel::quit);
    hl::close_box(window_id::panel);
    // The click and the close request are both dropped while the panel is disabled. Wait::No is
    // needed, since a waiting call would have no event to return for.
    const platform::Event e = next_event(program_, platform::Wait::No);
    EXPECT_EQ(e.kind, platform::EventKind::None);
}

// A mouse message becomes a button event only if a button is held and the window is the current
// output window. The three messages show both conditions met, then no button held, then no output
// window.
TEST_F(MainLoop, MouseMessagesWithAButtonHeldBecomeButtonEventsForTheOutputWindowOnly)
{
    build_dialog(program_, DialogKind::ControlPanel, "");
    show_dialog(program_, DialogKind::ControlPanel);
    program_.current_output_window = program_.dialogs[slot(DialogKind::ControlPanel)];
    hl::move_mouse(window_id::panel, {5, 5}, {true, false, false});
    hl::move_mouse(window_id::panel, {6, 5}, {});
    EXPECT_EQ(next_event(program_, platform::Wait::No).kind, platform::EventKind::MouseButtonEvent);
    EXPECT_EQ(next_event(program_, platform::Wait::No).kind, platform::EventKind::MouseEvent);
    // The same message as the first one, but with no output window it stays a plain mouse event.
    program_.current_output_window = {};
    hl::move_mouse(window_id::panel, {5, 5}, {true, false, false});
    EXPECT_EQ(next_event(program_, platform::Wait::No).kind, platform::EventKind::MouseEvent);
}

}  // namespace
}  // namespace viewer

namespace viewer {
namespace {

namespace hl = platform::headless;

class FilesFromOutside : public InFreshDirectory {};

// Two points, where the built-in logo has 53, so the panel's point count tells which of them was
// loaded.
constexpr const char* two_point_model = "BEGINOBJECT,A\r\nBEGINPLOT\r\np,0,0,0\r\np,1,1,"
                                        "1\r\nENDPLOT\r\nBEGINLINE\r\nl,2,1,2\r\nENDLINE\r\nENDOBJECT";

// Both ways in take a file the user names, one before the panel opens and one while it is in use.
// They must end with the same name, the same scene and the same messages.
TEST_F(FilesFromOutside, ANamedOrDroppedFileLoadsAsLoadDoes)
{
    // The names are expected as full paths even where the command line gave only "model.3DL", so a
    // relative name must be completed on the way.
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        const char* name;
        const char* start_file;    // on the command line; "" for none
        const char* dropped_file;  // on the panel; "" for none
        std::string file_name;     // current_file_name at the end
        const char* points;
        std::vector<std::string> messages;
    };
    const std::string unreadable =
        "The file \"" + here + "/missing.3DL\" could not be read. Loading aborted.";
    // A file that cannot be read gives one message and the logo's 53 points. The current file name
    // is still that of the missing file.
    const Case cases[] = {
        {"the command line's file instead of the settings' one",
         "model.3DL",
         "",
         here + "/model.3DL",
         "Points #2",
         {}},
        {"a missing one: the reader's message, then the logo",
         "missing.3DL",
         "",
         here + "/missing.3DL",
         "Points #53",
         {unreadable}},
        {"a file dropped on the panel", "", "model.3DL", here + "/model.3DL", "Points #2", {}},
        {"a missing file dropped", "", "missing.3DL", here + "/missing.3DL", "Points #53", {unreadable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        std::ofstream("model.3DL", std::ios::binary) << two_point_model;
        Program program;
        program.start_file = c.start_file;
        // Tests the first character: an empty string means that nothing is dropped in this case.
        if (*c.dropped_file)
            hl::drop_file(window_id::panel, here + "/" + c.dropped_file);
        // Queued after the drop and before the quit click, so it sees the panel when the load is
        // over and the panel is enabled again.
        hl::run_step([&] {
            EXPECT_EQ(hl::control(window_id::panel, panel::point_count)->text, c.points);
            EXPECT_TRUE(hl::window(window_id::panel)->enabled);
        });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        EXPECT_EQ(program.current_file_name, c.file_name);
        // The whole list is compared, so an extra message fails as well, and the cases that load
        // cleanly must show none.
        std::vector<std::string> shown;
        for (const hl::MessageBoxRecord& box : hl::message_boxes())
            shown.push_back(box.text);
        EXPECT_EQ(shown, c.messages);
    }
}

}  // namespace
}  // namespace viewer
