/*
 * Checks what refresh_panel writes into the controls of the control panel. Each case resets the
 * headless platform, fills a Program by hand, builds the panel, refreshes it and reads the
 * controls back. The order matters: the controls exist only after build_dialog, and they take the
 * program's values at the refresh. No main loop runs, so the texts can be read directly after the
 * call.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "viewer/scene/allocate_scene.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/panel_display.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

// The panel must have been built, because the control is dereferenced without a check.
std::string text_of(int id) { return hl::control(window_id::panel, id)->text; }

// Gives the scene one polyline for each label. The tables are allocated first, since the labels
// are written straight into them.
void give_polylines(Program& program, const std::vector<std::string>& labels)
{
    allocate_scene(program, 2, static_cast<int>(labels.size()));
    program.scene.point_count = 2;
    program.scene.polyline_count = static_cast<std::int16_t>(labels.size());
    // Polylines are numbered from 1: the labels Rahmen and men go to entries 1 and 2, and entry 0
    // is not written.
    for (std::size_t i = 0; i < labels.size(); ++i)
        program.scene.polylines[i + 1].label = labels[i];
}

std::vector<std::string> search_list() { return hl::control(window_id::panel, panel::find)->items; }

TEST(RefreshPanel, LabelsInBothLanguages)
{
    struct Case {
        const char* name;
        bool german;
        std::string file;
        std::string file_label;
        const char* objects;
        const char* points;
        const char* lines;
    };
    // The name is cut to 42 characters before blanks are trimmed. In the last case two blanks, the
    // umlaut and 39 x make up the 42, so yz is lost and 40 characters remain after trimming.
    // Trimming first would have kept yz, and counting the umlaut as two bytes would have lost one
    // more x.
    const Case cases[] = {
        {"English", false, "3DLOGO.3DL", "Current file: 3DLOGO.3DL", "Object(s) #3", "Points #53",
         "Lines #22"},
        {"German", true, "3DLOGO.3DL", "Aktuelle Datei: 3DLOGO.3DL", "Objekte: 3", "Eckpunkte: 53",
         "Linien: 22"},
        {"long name cut after 42 characters", false, std::string(42, 'a') + "bcdefghi",
         "Current file: " + std::string(42, 'a'), "Object(s) #3", "Points #53", "Lines #22"},
        {"blanks trimmed, umlauts count as one character", false, "  ä" + std::string(39, 'x') + "yz ",
         "Current file: ä" + std::string(39, 'x'), "Object(s) #3", "Points #53", "Lines #22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        program.option_flags.set(OptionFlag::german, c.german);
        program.current_file_name = c.file;
        program.scene.object_count = 3;
        program.scene.point_count = 53;
        program.scene.polyline_count = 22;
        // The tables must hold as many lines as polyline_count says, because the refresh also
        // collects the polylines' labels for the search list.
        allocate_scene(program, 53, 22);
        build_dialog(program, DialogKind::ControlPanel, "");
        refresh_panel(program);
        EXPECT_EQ(text_of(panel::current_file), c.file_label);
        EXPECT_EQ(hl::control(window_id::panel, panel::current_file)->tooltip, c.file)
            << "the label's hint is the whole name";
        EXPECT_EQ(text_of(panel::object_count), c.objects);
        EXPECT_EQ(text_of(panel::point_count), c.points);
        EXPECT_EQ(text_of(panel::line_count), c.lines);
    }
}

// Rounding down differs from truncation below zero: the shift of -0.5 shows as -1, not 0. The
// penetration depth keeps its fraction.
TEST(RefreshPanel, FieldsShowValuesWithShiftsAndDistanceRoundedDown)
{
    hl::reset();
    Program program;
    program.view.object_size = 1E10;
    program.view.focal_distance = 1E-10;
    program.view.shift_right_left = -0.5;
    program.view.shift_up_down = 2.9;
    program.view.distance = 385.99;
    program.view.penetration_depth = 0.25;
    program.colours.search_colour = {1, 2, 3};
    build_dialog(program, DialogKind::ControlPanel, "");
    refresh_panel(program);
    EXPECT_EQ(text_of(panel::object_size), "10000000000");
    // Small numbers are shown with one decimal at least and an exponent of three digits.
    EXPECT_EQ(text_of(panel::focal_distance), "1.0E-010");
    EXPECT_EQ(text_of(panel::right_left_shift), "-1");
    EXPECT_EQ(text_of(panel::up_down_shift), "2");
    EXPECT_EQ(text_of(panel::distance), "385");
    EXPECT_EQ(text_of(panel::penetration_depth), "0.25");
    EXPECT_EQ(program.view.distance, 385.99) << "the stored value stays";
    // The three fields are joined so that one comparison covers the colour. The test sets no
    // presentation colour, so this is the one a new Program has.
    EXPECT_EQ(text_of(panel::presentation_red) + "," + text_of(panel::presentation_green) + "," +
                  text_of(panel::presentation_blue),
              "255,255,0");
    EXPECT_EQ(text_of(panel::search_red) + "," + text_of(panel::search_green) + "," +
                  text_of(panel::search_blue),
              "1,2,3");
    // No option was set above either, so these are the choices of a new Program.
    EXPECT_TRUE(hl::control(window_id::panel, panel::black_background)->checked);
    EXPECT_TRUE(hl::control(window_id::panel, panel::red_green)->checked);
    EXPECT_TRUE(hl::control(window_id::panel, panel::radii_on)->checked);
    EXPECT_TRUE(hl::control(window_id::panel, panel::stereo_off)->checked);
}

TEST(RefreshPanel, SearchListHoldsEachLabelAndViewKeywordOnce)
{
    struct Case {
        const char* name;
        std::vector<std::string> labels;
        std::vector<std::string> views;
        std::vector<std::string> list;
    };
    // The expected lists are sorted without regard to case, which puts men before Rahmen and front
    // between D and Rahmen. Names that differ only in case both stay, capitals first. A view
    // counts by the part before its first comma, so "Rahmen,1,2" adds nothing to the label Rahmen.
    const Case cases[] = {
        {"substring labels are distinct names", {"Rahmen", "men"}, {}, {"men", "Rahmen"}},
        {"a repeated label once", {"Rahmen", "Rahmen"}, {}, {"Rahmen"}},
        {"a view named like a label adds nothing",
         {"Rahmen", "D"},
         {"Rahmen,1,2", "front,0"},
         {"D", "front", "Rahmen"}},
        {"a view without comma is its whole line", {"a"}, {"whole"}, {"a", "whole"}},
        {"case is distinguished", {"abc", "ABC"}, {}, {"ABC", "abc"}},
        {"an empty label is a name", {"", "x"}, {}, {"", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        give_polylines(program, c.labels);
        program.saved_views = c.views;
        // No case has this word in its list, and it must appear in the field unchanged, even where
        // front begins with it.
        program.search_keyword = "fr";
        build_dialog(program, DialogKind::ControlPanel, "");
        refresh_panel(program);
        refresh_panel(program);  // a second refresh starts from an empty list
        EXPECT_EQ(search_list(), c.list);
        EXPECT_EQ(text_of(panel::find), "fr");
    }
}

}  // namespace
}  // namespace viewer
