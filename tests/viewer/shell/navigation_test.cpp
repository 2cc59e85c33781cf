/*
 * Tests the view's frame loop: how mouse input turns into movement, mode changes, window titles
 * and drawn frames. A test sets the view and navigation state in program_, queues frames with
 * hold, and then run adds a close request and lets run_view play the script. A press acts in its
 * first frame, repeats at a fixed rate in time while it is held, and a release of the left button
 * reverses the direction of the current mode. The loop keeps its results in program_.view and
 * program_.navigation, which are read after the run or by steps queued in between. The last test
 * takes the longer way, from the panel through run_viewer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include <unistd.h>

#include "platform/headless/headless.h"
#include "viewer/dialog_kind.h"
#include "viewer/scene/scene.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/navigation.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
using platform::MouseButtons;
using platform::Point;

constexpr double pi = std::numbers::pi;
// The three values are left, right and middle, in that order.
constexpr MouseButtons no_button{};
constexpr MouseButtons left_button{true, false, false};
constexpr MouseButtons right_button{false, true, false};

constexpr const char* english_view_title = "Mouse buttons: Left \"do\", right \"select\".";
constexpr const char* german_view_title = "Maustasten-Funktionen: Links \"ausführen\", rechts \"wählen\".";

// The screen gives the view window a client area of 640 x 480 pixels.
constexpr platform::Size screen{642, 501};
// With the pointer here alpha and gamma are both half a turn. It is where hold puts the pointer
// unless a test says otherwise.
constexpr Point centre{320, 240};

// These tests call run_view directly and set their state in memory, so the fixture provides no
// directory. The one test that runs the whole program makes its own.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }

    // Every case starts as the first view after a model load, in English.
    void fresh()
    {
        hl::reset();
        hl::set_screen_size(screen);
        // Replaces everything a previous case changed: view, mode, direction flags, scene and
        // windows.
        program_ = Program{};
        // The titles come from these texts. They are built here because the tests enter at
        // run_view, with no start-up before it.
        program_.navigation.mode_hints = build_mode_hints(false);
    }

    // Queues a number of frames with the same pointer and buttons. Calls in a row with the same
    // buttons count as one long press, also with a step queued between them.
    static void hold(MouseButtons buttons, int frames, Point at = centre)
    {
        hl::hold_mouse(1, at, buttons, frames);
    }
    // The text for a missing window equals none of the expected titles, so a comparison fails with
    // a readable message instead of using a null pointer.
    static std::string title() { return hl::window(1) ? hl::window(1)->title : "(no view window)"; }

    // Closes the view at the end of the script and runs it.
    void run()
    {
        // The close request brings one more frame, in which no button is held. A script that ends
        // with the left button down therefore ends with a release, which reverses the direction
        // once more.
        hl::close_box(1);
        run_view(program_);
    }

    Program program_;
};

TEST_F(Navigation, OpensTheViewWindowOverTheScreenWithTheMouseButtonHint)
{
    struct Case {
        const char* name;
        bool german;
        const char* title;
    };
    const Case cases[] = {
        {"english", false, english_view_title},
        {"german", true, german_view_title},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        program_.option_flags.set(OptionFlag::german, c.german);
        program_.navigation.mode_hints = build_mode_hints(c.german);
        // Three frames with nothing changing, of which one picture is drawn; see the count below.
        hold(no_button, 3);
        run();

        const hl::WindowState* view = hl::window(1);
        // run_view leaves its window open, which is also why title() can still be used after
        // run().
        ASSERT_NE(view, nullptr) << "the window stays open for view_command to close";
        EXPECT_EQ(view->title, c.title);
        EXPECT_EQ(view->style, platform::WindowStyle::ViewWindow);
        EXPECT_EQ(view->outer, (platform::Rect{0, 0, screen.width, screen.height}));
        EXPECT_TRUE(view->visible);
        EXPECT_EQ(program_.view_window, view->handle);
        EXPECT_EQ(program_.current_output_window, view->handle);
        // The client area is the 642 x 501 window less 2 pixels of width and 21 of height. The
        // bitmap must have this size and not the window's.
        EXPECT_EQ(program_.view.surface_width, 640);
        EXPECT_EQ(program_.view.surface_height, 480);
        ASSERT_NE(program_.view_bitmap, nullptr);
        EXPECT_EQ(program_.view_bitmap->width(), 640);
        EXPECT_EQ(program_.view_bitmap->height(), 480);
        EXPECT_EQ(program_.current_surface, program_.view_bitmap.get());
        // The still pointer's picture once (the loop then sleeps until the
        // next event, instead of drawing the same frame again) and the frame
        // of the close request.
        EXPECT_EQ(hl::frames_presented(), 2);
        ASSERT_NE(hl::last_frame(), nullptr);
        EXPECT_EQ(hl::last_frame()->width(), 640);
        EXPECT_EQ(hl::last_frame()->height(), 480);
    }
}

TEST_F(Navigation, DistanceGrowsThenShrinksAfterARelease)
{
    std::string first_title;
    double first_distance = 0;
    hold(left_button, 1);
    // Sampled before the second step, which changes both the title and the distance again.
    hl::run_step([&] {
        first_title = title();
        first_distance = program_.view.distance;
    });
    // One frame without a button is enough to count as a release. Without it the next press would
    // continue the first one, and the direction would not turn.
    hold(no_button, 1);
    hold(left_button, 1);
    run();

    // Growing multiplies by 1.1 and shrinking by 0.9, so the way back does not end where it began:
    // 350 * 1.1 = 385, then 385 * 0.9 = 346.5.
    EXPECT_DOUBLE_EQ(first_distance, 385);
    EXPECT_EQ(first_title, "Left mouse button: Go ahead/back [vy=385]");
    EXPECT_DOUBLE_EQ(program_.view.distance, 346.5);
    EXPECT_EQ(title(), "Left mouse button: Go ahead/back [vy=346.5]");
}

// Each mode from its first use: one step, a release, one step the other way.
TEST_F(Navigation, EachModeStepsBothWaysWithItsLimitsAndTitles)
{
    struct Case {
        const char* name;
        NavigationMode mode;
        // A pointer to a member, so that one loop can set and read a different field of the view
        // in each case.
        double ViewState::*field;
        double start;
        double after_first;
        double after_second;
        const char* first_title;  // nullptr: the title stays the mouse-button hint
        const char* second_title;
    };
    // Distance and spatial impression change by a factor, 1.1 up and 0.9 down: 0.00872664626 gives
    // 0.009599310886, then 0.0086393797974. The shifts add and subtract a hundredth of the
    // distance, 350 / 100 = 3.5, so they return to their start. Beta moves by 0.0349 radians, and
    // its title shows degrees: 1.9996 and so on.
    const Case cases[] = {
        {"distance", NavigationMode::distance, &ViewState::distance, 350, 385, 346.5,
         "Left mouse button: Go ahead/back [vy=385]", "Left mouse button: Go ahead/back [vy=346.5]"},
        {"right-left shift by distance / 100", NavigationMode::right_left, &ViewState::shift_right_left, 0,
         3.5, 0, nullptr, nullptr},
        {"up-down shift by distance / 100", NavigationMode::up_down, &ViewState::shift_up_down, -1, 2.5, -1,
         nullptr, nullptr},
        {"beta", NavigationMode::turn_beta, &ViewState::beta_rad, 0, 0.0349, 0,
         "Left mouse button: Turn beta+/- [beta=1.99962270500657]",
         "Left mouse button: Turn beta+/- [beta=0]"},
        {"spatial impression", NavigationMode::spatial, &ViewState::stereo_angle, 0.00872664626,
         0.009599310886, 0.0086393797974,
         "Left mouse button: Increase/decrease spatial impression [va=0.009599310886]",
         "Left mouse button: Increase/decrease spatial impression [va=0.0086393797974]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        program_.navigation.navigation_mode = c.mode;
        // beta starts from its degrees; the others are used as they are.
        if (c.field != &ViewState::beta_rad)
            program_.view.*c.field = c.start;
        double first = 0;
        std::string first_title;
        hold(left_button, 1);
        hl::run_step([&] {
            first = program_.view.*c.field;
            first_title = title();
        });
        hold(no_button, 1);
        hold(left_button, 1);
        run();

        // The tolerance allows for rounding in the last digits, as the steps add or multiply
        // decimal fractions that are not exact in binary.
        EXPECT_NEAR(first, c.after_first, 1e-12);
        EXPECT_NEAR(program_.view.*c.field, c.after_second, 1e-12);
        // Only the modes that show a number rewrite the title at a step. The shifts do not, so the
        // text about the mouse buttons stays.
        EXPECT_EQ(first_title, c.first_title ? c.first_title : english_view_title);
        EXPECT_EQ(title(), c.second_title ? c.second_title : english_view_title);
        EXPECT_EQ(program_.navigation.navigation_mode, c.mode);
    }
}

TEST_F(Navigation, BetaBelowZeroWrapsToAFullTurn)
{
    program_.navigation.navigation_mode = NavigationMode::turn_beta;
    // Each mode has its own flag, found by its mode number: false is the first direction, here
    // growing, and true the second.
    program_.navigation.direction_flags[mode_number(NavigationMode::turn_beta)] =
        true;  // the second direction
    hold(left_button, 1);
    run();
    // The step leads to -0.0349, and a full turn is added to keep beta from being negative. In
    // degrees that is 360 - 1.99962270500657 = 358.000377294993, as in the title.
    EXPECT_DOUBLE_EQ(program_.view.beta_rad, 2 * pi - 0.0349);
    EXPECT_EQ(title(), "Left mouse button: Turn beta+/- [beta=358.000377294993]");
}

TEST_F(Navigation, SpatialImpressionWithStereoscopyOff)
{
    struct Case {
        const char* name;
        bool second_direction;
        double expected;
    };
    // Both directions multiply, so an angle of 0 stays 0. Only shrinking then applies its lower
    // limit, which lifts the 0 to 0.000001. Growing must not do so, or a single image would turn
    // into a stereoscopic one.
    const Case cases[] = {
        {"growing leaves a single image single", false, 0},
        {"shrinking reaches the lower limit", true, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        program_.view.stereo_angle = 0;
        program_.navigation.navigation_mode = NavigationMode::spatial;
        program_.navigation.direction_flags[mode_number(NavigationMode::spatial)] = c.second_direction;
        hold(left_button, 1);
        run();
        // Compared exactly: 0 and the limit are values that were set, not results of rounding.
        EXPECT_EQ(program_.view.stereo_angle, c.expected);
    }
}

TEST_F(Navigation, EachModeKeepsItsOwnDirection)
{
    hold(left_button, 1);   // distance 350 -> 385
    hold(no_button, 1);     // releasing reverses the distance direction only
    hold(right_button, 1);  // to the right-left shift
    hold(no_button, 1);
    hold(left_button, 1);  // its first direction: + 385 / 100
    run();
    EXPECT_DOUBLE_EQ(program_.view.distance, 385);
    // The step is a hundredth of the distance as it is now, 385, and not of the 350 at the start.
    EXPECT_DOUBLE_EQ(program_.view.shift_right_left, 3.85);
    EXPECT_EQ(title(), "Left mouse button: Left/Right") << "a shift step leaves the title alone";
    EXPECT_TRUE(program_.navigation.direction_flags[mode_number(NavigationMode::distance)]);
    EXPECT_TRUE(program_.navigation.direction_flags[mode_number(NavigationMode::right_left)])
        << "reversed by the close frame's release";
    // The slot beside the mode's own one must stay untouched.
    EXPECT_FALSE(program_.navigation.direction_flags[mode_number(NavigationMode::right_left) + 1]);
}

TEST_F(Navigation, AnyButtonCombinationIsNoButton)
{
    struct Case {
        const char* name;
        MouseButtons buttons;
    };
    const Case cases[] = {
        {"left and right", {true, true, false}},
        {"left and middle", {true, false, true}},
        {"right and middle", {false, true, true}},
        {"middle alone", {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held from the start: nothing happens at all.
        fresh();
        // Forty frames are long enough for repeats: the left button alone would have made ten
        // steps and the right button alone two selections.
        hold(c.buttons, 40);
        run();
        EXPECT_DOUBLE_EQ(program_.view.distance, 350);
        EXPECT_EQ(program_.navigation.navigation_mode, NavigationMode::distance);
        EXPECT_EQ(title(), english_view_title);
        // All twelve flags are still false, so the end of the combination was not taken for a
        // release of the left button.
        EXPECT_EQ(program_.navigation.direction_flags, (std::array<bool, 12>{}));

        // After the left button alone, the combination counts as its release,
        // and the left button alone again steps at once the other way.
        fresh();
        // Sampled during the combination, because the second press and the close frame turn the
        // flag again.
        bool reversed = false;
        hold(left_button, 1);
        hold(c.buttons, 40);
        hl::run_step(
            [&] { reversed = program_.navigation.direction_flags[mode_number(NavigationMode::distance)]; });
        hold(left_button, 1);
        run();
        EXPECT_TRUE(reversed);
        // 385 from the first press, then 385 * 0.9 at the first frame of the second press. The
        // forty frames between them added no step.
        EXPECT_DOUBLE_EQ(program_.view.distance, 346.5);
        EXPECT_EQ(program_.navigation.navigation_mode, NavigationMode::distance);
    }
}

TEST_F(Navigation, ShiftStopsAtTheClientWidth)
{
    program_.navigation.navigation_mode = NavigationMode::right_left;
    double after_182 = 0;
    double after_183 = 0;
    // A held button steps in its first frame and then every fourth frame at
    // 60 frames per second: the 183rd step comes in frame 729.
    hold(left_button, 728);
    hl::run_step([&] { after_182 = program_.view.shift_right_left; });
    // Continues the same press, so this frame is number 729 and brings the next step.
    hold(left_button, 1);
    hl::run_step([&] { after_183 = program_.view.shift_right_left; });
    hold(left_button, 60);
    run();
    // 182 steps of 3.5 are 637. The next one would give 640.5 and is cut to the client width of
    // 640.
    EXPECT_NEAR(after_182, 637, 1e-9);
    EXPECT_EQ(after_183, 640);
    // The last sixty frames hold fifteen more steps, and the value must not move past the limit or
    // away from it.
    EXPECT_EQ(program_.view.shift_right_left, 640) << "further steps stay at the limit";
    EXPECT_EQ(title(), english_view_title);
}

TEST_F(Navigation, ShiftStopsAtMinusTheClientSize)
{
    program_.navigation.navigation_mode = NavigationMode::up_down;
    program_.navigation.direction_flags[mode_number(NavigationMode::up_down)] = true;
    program_.view.distance = 25000;  // 250 per step
    // Steps fall in frames 1, 5, 9 and 13. Four times 250 is far beyond the client height of 480,
    // so the shift ends at exactly -480.
    hold(left_button, 13);           // four steps
    run();
    EXPECT_EQ(program_.view.shift_up_down, -480);
}

TEST_F(Navigation, DistanceGrowsNoFurtherThanItsLimit)
{
    // The first step would give 1.045e99 and is cut to 1e99; the second, in frame 5, must leave it
    // there.
    program_.view.distance = 0.95e99;
    hold(left_button, 5);  // two steps
    run();
    EXPECT_EQ(program_.view.distance, 1e99);
    EXPECT_EQ(title(), "Left mouse button: Go ahead/back [vy=1.0E+099]");
}

// Alpha follows the pointer's height, 2 pi * y / 480, and gamma its distance from the right edge,
// 2 pi * (640 - x) / 640. Nothing is cut off outside the window: x = -320 gives 2 pi * 960 / 640 =
// 3 pi, and y = -240 gives -pi.
TEST_F(Navigation, PointerTurnsAlphaAndGamma)
{
    struct Case {
        const char* name;
        Point at;
        double alpha;
        double gamma;
    };
    const Case cases[] = {
        {"top right corner", {640, 0}, 0, 0},
        {"centre", {320, 240}, pi, pi},
        {"top left corner", {0, 0}, 0, 2 * pi},
        {"outside, above and left", {-320, -240}, -pi, 3 * pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The stored degrees are converted, but the pointer governs alpha and gamma.
        program_.view.alpha_deg = 90;
        // Beta has no pointer axis, so it is the one angle where the stored 90 degrees survive, as
        // pi / 2.
        program_.view.beta_deg = 90;
        program_.view.gamma_deg = 90;
        hold(no_button, 1, c.at);
        run();
        EXPECT_DOUBLE_EQ(program_.view.alpha_rad, c.alpha);
        EXPECT_DOUBLE_EQ(program_.view.gamma_rad, c.gamma);
        EXPECT_DOUBLE_EQ(program_.view.beta_rad, pi / 2);
    }
}

TEST_F(Navigation, HeldLeftButtonStepsFifteenTimesASecond)
{
    struct Case {
        const char* name;
        std::int64_t frame_interval;
        int frames;
        int steps;
    };
    // Steps are due every fifteenth of a second, counted from the first frame. A fixed number of
    // frames would not do: at 50 frames per second, a step in every fourth frame would give 13 in
    // a second instead of 15. A step that comes late because of the frame grid must therefore not
    // delay the ones after it.
    const Case cases[] = {
        {"one frame", 16667, 1, 1},
        {"four frames at 60 per second", 16667, 4, 1},
        {"five frames at 60 per second", 16667, 5, 2},
        {"one second at 60 per second", 16667, 60, 15},
        {"one second at 50 per second", 20000, 50, 15},
        {"one second at 144 per second", 6944, 144, 15},
        {"one second at 30 per second", 33333, 30, 15},
        {"two seconds at 60 per second", 16667, 120, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hl::set_frame_interval_microseconds(c.frame_interval);
        program_.navigation.navigation_mode = NavigationMode::right_left;
        hold(left_button, c.frames);
        run();
        // The distance stays at 350 in this mode, so each step adds 3.5 and the shift counts the
        // steps.
        EXPECT_NEAR(program_.view.shift_right_left, 3.5 * c.steps, 1e-9);
    }
}

// A second without frames covers fifteen due times. Making them all up in the next frame would let
// the view jump.
TEST_F(Navigation, AStallDoesNotReleaseABurstOfSteps)
{
    program_.navigation.navigation_mode = NavigationMode::right_left;
    hold(left_button, 2);
    // The program was held up for a second while the button stayed down.
    hl::run_step([] { hl::advance_clock(1'000'000); });
    // The first of these frames makes the single step after the stall. The next would be due four
    // frames later, so the other two add nothing.
    hold(left_button, 3);
    run();
    EXPECT_NEAR(program_.view.shift_right_left, 2 * 3.5, 1e-9) << "one step at once, one after the stall";
}

TEST_F(Navigation, RightButtonSelectsTheNextModeTwiceASecond)
{
    struct Case {
        const char* name;
        int frames;
        NavigationMode mode;
    };
    // The first selection comes in frame 1 and the next ones half a second apart. At 16667
    // microseconds per frame, frame 30 is 483343 after the first and frame 31 is 500010, just
    // enough. Frames 1, 31, 61, 91, 121 and 151 make six selections, which lead round to the
    // distance mode again.
    const Case cases[] = {
        {"one frame", 1, NavigationMode::right_left},
        {"a click of 100 ms", 6, NavigationMode::right_left},
        {"just under half a second", 30, NavigationMode::right_left},
        {"half a second", 31, NavigationMode::up_down},
        {"one second", 61, NavigationMode::turn_beta},
        {"round all six modes", 151, NavigationMode::distance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hold(right_button, c.frames);
        run();
        EXPECT_EQ(program_.navigation.navigation_mode, c.mode);
        // Half the mode number is the index of the mode's text. A selection shows this text
        // without a value, because nothing has been changed yet.
        EXPECT_EQ(title(), program_.navigation.mode_hints[mode_number(c.mode) / 2]);
    }
}

TEST_F(Navigation, SeparateRightClicksEachSelectOnce)
{
    // The presses are four frames apart, far less than the half second of the repeat. A release in
    // between makes each one count at once.
    for (int i = 0; i < 3; ++i) {
        hold(right_button, 2);
        hold(no_button, 2);
    }
    run();
    EXPECT_EQ(program_.navigation.navigation_mode, NavigationMode::turn_beta);
    EXPECT_EQ(title(), "Left mouse button: Turn beta+/-");
}

// Taps were lost when the loop looked only at the button state of each frame:
// a press and release between two frames, or presses faster than the repeat.
TEST_F(Navigation, EveryReportedRightPressSelectsOnce)
{
    struct Case {
        const char* name;
        int taps;
        bool frame_after_each;
        NavigationMode mode;
    };
    const Case cases[] = {
        {"one tap between two frames", 1, false, NavigationMode::right_left},
        {"three taps between two frames", 3, false, NavigationMode::turn_beta},
        {"five taps, one per frame", 5, true, NavigationMode::view_menu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        for (int i = 0; i < c.taps; ++i) {
            // Queues press and release with no frame between them, so the loop sees no frame with
            // the button down. The press must be taken from the event itself.
            hl::tap_mouse(1, centre, right_button);
            if (c.frame_after_each)
                hold(no_button, 1);
        }
        // Gives the loop a frame for the taps still waiting, before the close request arrives.
        hold(no_button, 1);
        run();
        EXPECT_EQ(program_.navigation.navigation_mode, c.mode);
    }
}

TEST_F(Navigation, ViewMenuModeReturnsToTheDistanceMode)
{
    program_.navigation.navigation_mode = NavigationMode::view_menu;
    // In this mode the left button opens the menu at the pointer. The click on its cancel button
    // must already be queued, since the view continues only after the menu is closed.
    hold(left_button, 1, {100, 50});
    hl::click(window_id::view_menu, menu::cancel);  // closes the view menu if it opened
    run();
    EXPECT_EQ(program_.navigation.navigation_mode, NavigationMode::distance);
    // The title is the plain text of the distance mode, without a value, which shows that no step
    // was made.
    EXPECT_EQ(title(), "Left mouse button: Go ahead/back");
    EXPECT_DOUBLE_EQ(program_.view.distance, 350) << "the menu's click is no distance step";
}

TEST_F(Navigation, EachFrameIsRenderedIntoTheBitmapAndPresentedWhole)
{
    // One line along the model's x axis, seen straight on (pointer at the top
    // right corner: alpha and gamma 0), in yellow ink on black.
    allocate_scene_tables(program_.scene, 2, 1);
    program_.scene.point_count = 2;
    program_.scene.polyline_count = 1;
    // Points, polylines and vertices are counted from 1. The coordinates not set here keep their
    // defaults, so the line differs only in x.
    program_.scene.points[1].x = -50;
    program_.scene.points[2].x = 50;
    program_.scene.polylines[1].vertex_count = 2;
    program_.scene.polylines[1].vertices[1] = 1;
    program_.scene.polylines[1].vertices[2] = 2;
    program_.active_colours.ink_colour = {255, 255, 0};
    hold(no_button, 2, {640, 0});
    run();

    const platform::RasterSurface* frame = hl::last_frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(program_.view_bitmap, nullptr);
    ASSERT_EQ(frame->width(), program_.view_bitmap->width());
    ASSERT_EQ(frame->height(), program_.view_bitmap->height());
    int ink = 0;
    for (int y = 0; y < frame->height(); ++y)
        for (int x = 0; x < frame->width(); ++x) {
            // The shown frame must equal the bitmap at every pixel: a picture copied only in part,
            // or before the drawing was finished, would fail here.
            ASSERT_EQ(frame->pixel(x, y), program_.view_bitmap->pixel(x, y)) << "at " << x << ", " << y;
            ink += frame->pixel(x, y) == 0xFFFF00u;
        }
    // The line spans x = 320 -+ 50 * 1000 / 350 pixels on row 237.
    EXPECT_EQ(frame->pixel(320, 237), 0xFFFF00u);
    // 50 * 1000 / 350 is about 143 pixels to each side, 285 in all. The bound of 250 leaves room
    // for how the ends are drawn.
    EXPECT_GT(ink, 250);
    // Drawn once for the resting pointer, once for the close request.
    EXPECT_EQ(hl::frames_presented(), 2);
}

TEST_F(Navigation, AViewAtRestIsDrawnOnceAndAMoveWakesIt)
{
    // The open view drew the same picture again and again while nothing
    // moved: a fifth of a processor for a still screen.
    hold(no_button, 5, {640, 0});
    // The move is what wakes the sleeping loop. The remaining four frames at this place change
    // nothing and are not drawn.
    hold(no_button, 5, {320, 240});
    run();
    EXPECT_EQ(hl::frames_presented(), 3) << "each resting pointer once, and the close request";
    // The second place must count, not the first: both angles come to pi, where the first place
    // would give 0.
    EXPECT_DOUBLE_EQ(program_.view.gamma_rad, 2 * std::numbers::pi * (640 - 320) / 640);
    EXPECT_DOUBLE_EQ(program_.view.alpha_rad, 2 * std::numbers::pi * 240 / 480);
}

TEST_F(Navigation, CloseRequestEndsTheLoopAfterItsFrame)
{
    hold(left_button, 1);
    hl::close_box(1);
    // Queued behind the close request to show that it stops the loop: played frames would add
    // steps and pictures to the counts below.
    hold(left_button, 50);  // never played: the loop has ended
    run_view(program_);
    EXPECT_EQ(hl::frames_presented(), 2);
    EXPECT_DOUBLE_EQ(program_.view.distance, 385);
    EXPECT_TRUE(program_.navigation.direction_flags[mode_number(NavigationMode::distance)])
        << "the close frame saw the release";
}

// The whole road through the panel: the view opens over a disabled panel and
// closing it returns to an enabled panel that owns the output again.
TEST_F(Navigation, ViewCommandOpensAndClosesTheView)
{
    // The whole program reads and writes its settings in the current directory, and this fixture
    // has no directory of its own. The process number in the name keeps runs side by side apart.
    const auto previous = std::filesystem::current_path();
    const auto directory =
        std::filesystem::temp_directory_path() / ("orbelo-navigation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    std::filesystem::current_path(directory);

    // These three start with the values that fail the checks at the end, in case the step while
    // the view is open never runs.
    bool panel_enabled_during_view = true;
    std::string view_title;
    bool view_was_output = false;
    hl::click(window_id::panel, panel::orbelo);
    hl::run_step([&] {
        panel_enabled_during_view = hl::window(window_id::panel)->enabled;
        view_title = title();
        view_was_output = program_.current_output_window == program_.view_window;
    });
    hl::close_box(1);
    // By now the command has closed the window, released the bitmap and given the output back to
    // the panel. It must be checked before the quit click, while the panel still exists.
    hl::run_step([&] {
        EXPECT_EQ(hl::window(1), nullptr);
        EXPECT_TRUE(hl::window(window_id::panel)->enabled);
        EXPECT_EQ(program_.current_output_window, hl::window(window_id::panel)->handle);
        EXPECT_EQ(program_.view_bitmap, nullptr);
    });
    hl::click(window_id::panel, panel::quit);
    run_viewer(program_);

    // The old directory is restored before the removal, so that the process does not stand in a
    // directory that is being deleted.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);
    EXPECT_FALSE(panel_enabled_during_view);
    EXPECT_EQ(view_title, english_view_title);
    EXPECT_TRUE(view_was_output);
}

}  // namespace
}  // namespace viewer
