/*
 * Builds each of four dialogs on the headless backend and checks what was created: control
 * identifiers, rectangles, tab stops, radio groups, captions, titles and window position. Most
 * tests go through build, which resets the backend, sets the language, creates the dialog and
 * keeps a pointer to the recorded window. Comparisons between languages use controls_of, which
 * returns copies, because two builds cannot be held at once. Expected values stand in tables of
 * cases, and SCOPED_TRACE or a streamed name tells which case failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/headless/headless.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
using platform::ControlKind;
using platform::Rect;

std::vector<int> ids_of(const hl::WindowState& w)
{
    std::vector<int> ids;
    for (const hl::ControlState& c : w.controls)
        ids.push_back(c.definition.id);
    return ids;
}

// Returns a reference into the window's own control list, so the result is good only while that
// window state exists.
const hl::ControlState& control_of(const hl::WindowState& w, int id)
{
    const auto at = std::find_if(w.controls.begin(), w.controls.end(),
                                 [&](const hl::ControlState& c) { return c.definition.id == id; });
    EXPECT_NE(at, w.controls.end()) << id;
    return *at;
}

// Keeps the program together with its window, since some tests reach the dialog through
// program.dialogs and others through the recorded state. The window pointer refers to backend
// state and must not be used after another build.
struct BuiltDialog {
    Program program;
    const hl::WindowState* window = nullptr;
};

// Fills a caller's object instead of returning one because ASSERT_NE can only be used in a
// function returning void.
void build(BuiltDialog& d, DialogKind kind, bool german, const std::string& title = "")
{
    hl::reset();
    // The language has to be set before build_dialog, because captions and some rectangles are
    // chosen while the controls are created.
    d.program.option_flags.set(OptionFlag::german, german);
    d.program.version_line = "the version line";
    build_dialog(d.program, kind, title);
    d.window = hl::window(window_number(kind));
    ASSERT_NE(d.window, nullptr);
}

struct DialogCase {
    const char* name;
    DialogKind kind;
};
// The tests that loop over dialogs cover just what is listed here, so a new DialogKind needs a row
// to be checked by them.
const DialogCase all_dialogs[] = {
    {"panel", DialogKind::ControlPanel},
    {"view menu", DialogKind::ViewMenu},
    {"tune", DialogKind::TuneDialog},
    {"info", DialogKind::InfoDialog},
};

// The controls as created; a copy, since the next build resets the backend.
std::vector<platform::ControlSpec> controls_of(DialogKind kind, bool german)
{
    BuiltDialog d;
    build(d, kind, german);
    std::vector<platform::ControlSpec> specs;
    for (const hl::ControlState& c : d.window->controls)
        specs.push_back(c.definition);
    return specs;
}

// The result refers to an element of the caller's vector, so the vector must be a named object
// that outlives its use.
const platform::ControlSpec& spec_of(const std::vector<platform::ControlSpec>& specs, int id)
{
    const auto at =
        std::find_if(specs.begin(), specs.end(), [&](const platform::ControlSpec& c) { return c.id == id; });
    EXPECT_NE(at, specs.end()) << id;
    return *at;
}

TEST(DialogLayout, IdentifiersAreUniqueAndFrom100UpInEveryDialog)
{
    for (const DialogCase& c : all_dialogs) {
        for (bool german : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (german ? " German" : " English"));
            BuiltDialog d;
            build(d, c.kind, german);
            const std::vector<int> ids = ids_of(*d.window);
            // Stops the test on an empty dialog, since min_element below would then return the end
            // iterator, which may not be dereferenced.
            ASSERT_FALSE(ids.empty());
            // A set drops duplicates, so equal sizes mean that no identifier occurs twice.
            EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
            EXPECT_GE(*std::min_element(ids.begin(), ids.end()), 100);
        }
    }
    BuiltDialog panel_dialog;
    build(panel_dialog, DialogKind::ControlPanel, false);
    EXPECT_EQ(platform::find_control(panel_dialog.program.dialogs[slot(DialogKind::ControlPanel)], 137),
              platform::WindowHandle{})
        << "there is no control 137";
}

// Only the geometry of a few English controls differs from the German one.
TEST(DialogLayout, BothLanguagesCreateTheSameControlsInTheSameOrder)
{
    // The exact rectangles of these five are checked in the next test; a control whose geometry
    // starts to depend on the language must be added to both.
    const std::set<int> english_geometry = {panel::right_left_shift_label, panel::right_left_shift,
                                            panel::up_down_shift_label, panel::red_green,
                                            panel::presentation_green_label};
    for (const DialogCase& c : all_dialogs) {
        SCOPED_TRACE(c.name);
        const std::vector<platform::ControlSpec> english = controls_of(c.kind, false);
        const std::vector<platform::ControlSpec> german = controls_of(c.kind, true);
        ASSERT_EQ(english.size(), german.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            const platform::ControlSpec& e = english[i];
            const platform::ControlSpec& g = german[i];
            // Ends the test at the first mismatch, as from there on the index would pair unrelated
            // controls.
            ASSERT_EQ(e.id, g.id) << i;
            EXPECT_EQ(e.kind, g.kind) << e.id;
            EXPECT_EQ(e.tab_stop, g.tab_stop) << e.id;
            EXPECT_EQ(e.group_start, g.group_start) << e.id;
            // The dialog is compared as well as the identifier, because identifiers are only
            // checked to be unique within one dialog.
            const bool differs = c.kind == DialogKind::ControlPanel && english_geometry.count(e.id) != 0;
            // Works in both directions: a listed control must differ, and an unlisted one must be
            // identical.
            EXPECT_EQ(e.rect != g.rect, differs) << e.id;
        }
    }
}

TEST(DialogLayout, TheEnglishRectanglesThatDiffer)
{
    struct Case {
        const char* name;
        int id;
        Rect german;
        Rect english;
    };
    // Rectangles are left, top, width, height. The English right-left label is 5 wider, so its
    // right edge moves from 110 to 115, and its field moves from 120 to 125, which keeps the gap
    // of 10.
    const Case cases[] = {
        {"right-left shift label", panel::right_left_shift_label, {20, 171, 90, 40}, {20, 179, 95, 30}},
        {"right-left shift field", panel::right_left_shift, {120, 175, 50, 23}, {125, 175, 50, 23}},
        {"up-down shift label", panel::up_down_shift_label, {190, 171, 90, 40}, {190, 179, 90, 30}},
        {"red/green radio", panel::red_green, {365, 160, 75, 20}, {365, 160, 80, 20}},
        {"green label", panel::presentation_green_label, {130, 245, 40, 20}, {130, 245, 45, 20}},
    };
    const std::vector<platform::ControlSpec> english = controls_of(DialogKind::ControlPanel, false);
    const std::vector<platform::ControlSpec> german = controls_of(DialogKind::ControlPanel, true);
    for (const Case& c : cases) {
        EXPECT_EQ(spec_of(german, c.id).rect, c.german) << c.name;
        EXPECT_EQ(spec_of(english, c.id).rect, c.english) << c.name;
    }
}

TEST(DialogLayout, InfoCopyrightAndContactLinesInBothLanguages)
{
    // These two lines were English in the German dialog as well.
    struct Case {
        const char* name;
        bool german;
        const char* copyright;
        const char* contact;
    };
    const Case cases[] = {
        {"English", false, "Copyright (c) 1996, 2026 the Orbelo authors",
         "Orbelo: stereoscopic wire-frame models for red/green and red/blue glasses"},
        {"German", true, "Copyright (c) 1996, 2026 die Autoren von Orbelo",
         "Orbelo: stereoskopische Drahtmodelle für Rot/Grün- und Rot/Blau-Brillen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<platform::ControlSpec> specs = controls_of(DialogKind::InfoDialog, c.german);
        EXPECT_EQ(spec_of(specs, info::copyright).caption, c.copyright);
        EXPECT_EQ(spec_of(specs, info::contact).caption, c.contact);
    }
}

TEST(DialogLayout, TheFirstTabStopTakesTheFocusWhenShown)
{
    struct Case {
        const char* name;
        DialogKind kind;
        int first_tab_stop;
    };
    const Case cases[] = {
        {"panel", DialogKind::ControlPanel, panel::orbelo},
        {"view menu", DialogKind::ViewMenu, menu::save_for_find},
        {"tune", DialogKind::TuneDialog, tune::white_left},
        {"info", DialogKind::InfoDialog, info::print},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuiltDialog d;
        build(d, c.kind, false);
        // Searches in creation order, so inserting a tab stop ahead of the expected control
        // changes which one gets the focus.
        const auto first =
            std::find_if(d.window->controls.begin(), d.window->controls.end(),
                         [](const hl::ControlState& control) { return control.definition.tab_stop; });
        ASSERT_NE(first, d.window->controls.end());
        EXPECT_EQ(first->definition.id, c.first_tab_stop);
        // Has to be checked before show_dialog, since building alone must not make the window
        // visible.
        EXPECT_FALSE(d.window->visible) << "created hidden";
        show_dialog(d.program, c.kind);
        EXPECT_EQ(hl::focused(), control_of(*d.window, c.first_tab_stop).handle);
    }
}

// Buttons, radios, edits and the combo take the focus by tabbing, with a few
// exceptions; texts, frames and groups never do.
TEST(DialogLayout, TabStopsFollowTheKindExceptWhereTheTablesSayOtherwise)
{
    struct Exception {
        const char* name;
        DialogKind kind;
        int id;
    };
    // These controls are of a focusable kind yet must be left out of the tab order; the check
    // below fails if one of them becomes a tab stop.
    const Exception without_tab_stop[] = {
        {"the Off radio of stereoscopy", DialogKind::ControlPanel, panel::stereo_off},
        {"the red field of the presentation colour", DialogKind::ControlPanel, panel::presentation_red},
        {"the green field of the presentation colour", DialogKind::ControlPanel, panel::presentation_green},
    };
    for (const DialogCase& c : all_dialogs) {
        SCOPED_TRACE(c.name);
        BuiltDialog d;
        build(d, c.kind, false);
        for (const hl::ControlState& control : d.window->controls) {
            const platform::ControlSpec& spec = control.definition;
            const bool focusable = spec.kind == ControlKind::PushButton || spec.kind == ControlKind::Radio ||
                                   spec.kind == ControlKind::Edit || spec.kind == ControlKind::Combo ||
                                   spec.kind == ControlKind::OwnerDrawnButton;
            const bool excepted =
                std::any_of(std::begin(without_tab_stop), std::end(without_tab_stop),
                            [&](const Exception& e) { return e.kind == c.kind && e.id == spec.id; });
            // Checks both outcomes: stereo_off is a focusable radio but listed, so false is
            // expected, and a control of any other kind must also have false.
            EXPECT_EQ(spec.tab_stop, focusable && !excepted) << spec.id;
        }
    }
}

TEST(DialogLayout, RadioGroupsStartAtTheFirstButtonOfEachPair)
{
    BuiltDialog d;
    build(d, DialogKind::ControlPanel, false);
    std::set<int> starts;
    // The kind is not filtered, so a group start on a control that is no radio would also show up
    // as an extra entry.
    for (const hl::ControlState& c : d.window->controls)
        if (c.definition.group_start)
            starts.insert(c.definition.id);
    // Comparing whole sets catches a missing start as well as a surplus one.
    EXPECT_EQ(starts,
              (std::set<int>{panel::stereo_on, panel::red_green, panel::white_background, panel::radii_on}));
}

TEST(DialogLayout, PositionsAndTitles)
{
    struct Case {
        const char* name;
        DialogKind kind;
        bool german;
        platform::Size screen;
        // Holds the German title before the bar and the English one after it; when empty, the
        // dialog is expected to show its own title.
        std::string title_argument;
        Rect outer;
        const char* title;
    };
    // Positions are half of screen less size, cut toward zero: the panel at 640 x 480 gets
    // (640-594)/2 = 23 and (480-430)/2 = 25. At 500 x 400 its left is -47, but its top would be
    // -15 and is held at 0. The view menu is centred as if 225 wide although it is 325, so
    // (640-225)/2 gives 207; on a 100 x 100 screen it gets -62 and -39, with no limit at the top.
    const Case cases[] = {
        {"panel on 640 x 480", DialogKind::ControlPanel, false, {640, 480}, "", {23, 25, 594, 430}, "Orbelo"},
        {"panel on a narrow screen",
         DialogKind::ControlPanel,
         false,
         {500, 400},
         "",
         {-47, 0, 594, 430},
         "Orbelo"},
        {"panel on 1920 x 1080",
         DialogKind::ControlPanel,
         true,
         {1920, 1080},
         "",
         {663, 325, 594, 430},
         "Orbelo"},
        {"view menu centres on 225",
         DialogKind::ViewMenu,
         false,
         {640, 480},
         "",
         {207, 151, 325, 178},
         "View"},
        {"view menu German", DialogKind::ViewMenu, true, {640, 480}, "", {207, 151, 325, 178}, "Ansicht"},
        {"view menu off the left", DialogKind::ViewMenu, false, {100, 100}, "", {-62, -39, 325, 178}, "View"},
        {"tune English",
         DialogKind::TuneDialog,
         false,
         {640, 480},
         "Rot/Grün abstimmen|Tune red/green",
         {127, 176, 385, 128},
         "Tune red/green"},
        {"tune German",
         DialogKind::TuneDialog,
         true,
         {640, 480},
         "Rot/Grün abstimmen|Tune red/green",
         {127, 176, 385, 128},
         "Rot/Grün abstimmen"},
        {"info", DialogKind::InfoDialog, false, {640, 480}, "", {25, 27, 589, 425}, "Orbelo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Does the steps of build by hand, because the screen size must be set after the reset and
        // before the dialog is created.
        hl::reset();
        hl::set_screen_size(c.screen);
        Program program;
        program.option_flags.set(OptionFlag::german, c.german);
        build_dialog(program, c.kind, c.title_argument);
        const hl::WindowState* w = hl::window(window_number(c.kind));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->outer, c.outer);
        EXPECT_EQ(w->title, c.title);
    }
}

// The frame takes 8 from the width and 27 from the height: the panel's outer 594 x 430 leaves 586
// x 403 for the controls.
TEST(DialogLayout, ClientAreaIsTheOuterSizeLessTheFrame)
{
    BuiltDialog d;
    build(d, DialogKind::ControlPanel, false);
    EXPECT_EQ(platform::client_size(d.program.dialogs[slot(DialogKind::ControlPanel)]),
              (platform::Size{586, 403}));
}

}  // namespace
}  // namespace viewer
