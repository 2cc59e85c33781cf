#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/headless.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

class MainLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        hl::reset();
        // Start-up looks for its files in the current directory: use an empty one.
        directory_ = std::filesystem::temp_directory_path() /
                     ("orbelo-shell-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(directory_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(directory_);
    }

    Program program_;
    std::filesystem::path directory_;
    std::filesystem::path previous_;
};

TEST_F(MainLoop, QuitButtonAndCloseBoxBothEndTheProgram)
{
    struct Case {
        const char* name;
        void (*ending)();
    };
    const Case cases[] = {
        {"quit button", [] { hl::click(ControlPanel, 104); }},
        {"close box", [] { hl::close_box(ControlPanel); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        c.ending();
        run_viewer(program);
        EXPECT_TRUE(program.quit_requested);
        EXPECT_EQ(hl::window(ControlPanel), nullptr) << "the panel is destroyed at the end";
    }
}

TEST_F(MainLoop, StartUpShowsThePanelWithTheOrbeloButtonFocused)
{
    hl::run_step([] {
        const hl::WindowState* panel = hl::window(ControlPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->visible);
        EXPECT_EQ(panel->title, "Orbelo");
        EXPECT_EQ(hl::focused(), hl::control(ControlPanel, 100)->handle);
        // Without settings and without "3DLOGO.3DL" the logo is shown, the name stays.
        EXPECT_EQ(hl::control(ControlPanel, 151)->text, "Current file: 3DLOGO.3DL");
        EXPECT_EQ(hl::control(ControlPanel, 152)->text, "Object(s) #1");
        EXPECT_EQ(hl::control(ControlPanel, 153)->text, "Points #53");
        EXPECT_EQ(hl::control(ControlPanel, 154)->text, "Lines #22");
    });
    hl::click(ControlPanel, 104);
    run_viewer(program_);
    EXPECT_EQ(program_.option_flags.value, 10);
    EXPECT_EQ(program_.current_file_name, "3DLOGO.3DL");
}

TEST_F(MainLoop, RadioPairsSetAndClearTheirFlag)
{
    struct Case {
        const char* name;
        int set_id;
        int clear_id;
        OptionFlag flag;
    };
    const Case cases[] = {
        {"stereoscopy", 118, 119, stereo_on},
        {"background", 122, 121, black_background},
        {"glasses", 125, 124, red_blue_glasses},
        {"radii", 156, 157, show_radii},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        bool after_set = false;
        bool after_clear = true;
        hl::click(ControlPanel, c.clear_id);
        hl::click(ControlPanel, c.set_id);
        hl::run_step([&] { after_set = program.option_flags.has(c.flag); });
        hl::click(ControlPanel, c.clear_id);
        hl::run_step([&] { after_clear = program.option_flags.has(c.flag); });
        hl::click(ControlPanel, 104);
        run_viewer(program);
        EXPECT_TRUE(after_set);
        EXPECT_FALSE(after_clear);
        EXPECT_FALSE(hl::window_history().empty());
    }
}

TEST_F(MainLoop, RadioCommandReadsTheCheckStateNotTheSender)
{
    // A notification from 119 while 118 is checked leaves stereoscopy on: the
    // command looks at button 118 whichever button sent it.
    build_dialog(program_, ControlPanel, "");
    platform::set_checked(dialog_control(program_, ControlPanel, 118), true);
    dispatch_panel_command(program_, 119);
    EXPECT_TRUE(program_.option_flags.has(stereo_on));
}

TEST_F(MainLoop, IdentifiersOutsideTheTableAreIgnored)
{
    build_dialog(program_, ControlPanel, "");
    const Program before_flags_and_view = [&] {
        Program copy;
        copy.option_flags = program_.option_flags;
        copy.view = program_.view;
        return copy;
    }();
    for (int id : {99, 106, 107, 137, 150, 151, 158, 162, 200, -1}) {
        dispatch_panel_command(program_, id);
        EXPECT_EQ(program_.option_flags.value, before_flags_and_view.option_flags.value) << id;
        EXPECT_EQ(program_.view.distance, before_flags_and_view.view.distance) << id;
        EXPECT_FALSE(program_.quit_requested) << id;
    }
    EXPECT_TRUE(hl::message_boxes().empty());
}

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
        build_dialog(program, ControlPanel, "");
        program.option_flags.value = c.flags;
        program.navigation.navigation_mode = mode_spatial;
        hl::close_box(ViewWindowNumber);
        view_command(program);
        EXPECT_EQ(program.view.stereo_angle, c.stereo_angle);
        EXPECT_EQ(program.active_colours.ink_colour, c.ink);
        EXPECT_EQ(program.active_colours.left, c.left);
        EXPECT_EQ(program.active_colours.right, c.right);
        EXPECT_EQ(program.navigation.navigation_mode, mode_distance);
        EXPECT_TRUE(platform::is_window_enabled(program.dialogs[ControlPanel]));
        EXPECT_EQ(program.current_output_window, program.dialogs[ControlPanel]);
    }
}

TEST_F(MainLoop, LoadCommandDisablesThePanelWhileItRuns)
{
    hl::answer_file_chooser("");
    hl::click(ControlPanel, 101);
    bool enabled_after = false;
    hl::run_step([&] { enabled_after = platform::is_window_enabled(program_.dialogs[ControlPanel]); });
    hl::click(ControlPanel, 104);
    run_viewer(program_);
    ASSERT_EQ(hl::file_choosers().size(), 1u);
    EXPECT_EQ(hl::file_choosers()[0].disabled_windows, std::vector<int>{ControlPanel});
    EXPECT_TRUE(enabled_after);
}

TEST_F(MainLoop, ViewCommandKeepsThePanelDisabledUntilTheViewIsClosed)
{
    std::vector<bool> panel_enabled;
    const auto sample = [&] { panel_enabled.push_back(platform::is_window_enabled(program_.dialogs[ControlPanel])); };
    hl::click(ControlPanel, 100);
    hl::hold_mouse(ViewWindowNumber, {10, 10}, {}, 2);
    hl::run_step(sample);
    hl::close_box(ViewWindowNumber);
    hl::run_step(sample);
    hl::click(ControlPanel, 104);
    run_viewer(program_);
    EXPECT_EQ(panel_enabled, (std::vector<bool>{false, true}));
    for (const hl::WindowState& w : hl::window_history()) {
        if (w.number == ViewWindowNumber) {
            EXPECT_EQ(w.outer, (platform::Rect{0, 0, 640, 480}));
        }
    }
}

TEST_F(MainLoop, ButtonsOfADisabledPanelDoNothing)
{
    build_dialog(program_, ControlPanel, "");
    show_dialog(program_, ControlPanel);
    platform::enable_window(program_.dialogs[ControlPanel], false);
    hl::click(ControlPanel, 104);
    hl::close_box(ControlPanel);
    const platform::Event e = next_event(program_, platform::Wait::No);
    EXPECT_EQ(e.kind, platform::EventKind::None);
}

TEST_F(MainLoop, MouseMessagesWithAButtonHeldBecomeButtonEventsForTheOutputWindowOnly)
{
    build_dialog(program_, ControlPanel, "");
    show_dialog(program_, ControlPanel);
    program_.current_output_window = program_.dialogs[ControlPanel];
    hl::move_mouse(ControlPanel, {5, 5}, {true, false, false});
    hl::move_mouse(ControlPanel, {6, 5}, {});
    EXPECT_EQ(next_event(program_, platform::Wait::No).kind, platform::EventKind::MouseButtonEvent);
    EXPECT_EQ(next_event(program_, platform::Wait::No).kind, platform::EventKind::MouseEvent);
    program_.current_output_window = {};
    hl::move_mouse(ControlPanel, {5, 5}, {true, false, false});
    EXPECT_EQ(next_event(program_, platform::Wait::No).kind, platform::EventKind::MouseEvent);
}

}  // namespace
}  // namespace viewer
