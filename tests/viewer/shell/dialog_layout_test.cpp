/*
 * Builds the program's four dialogs on the headless platform and compares the recorded windows
 * with fixed tables. build() resets the platform, sets the language, creates one dialog hidden and
 * keeps a pointer to its recorded window, from which the helpers pick ids, tab stops and single
 * controls. The tables fix the order of creation, tab stops, captions, kinds and rectangles in
 * German and English, and further tests cover radio groups, window positions, titles and the
 * client area. Expected numbers are written out rather than computed, so a change to a dialog has
 * to be repeated here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/headless/headless.h"
#include "viewer/shell/dialog_layout.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
using platform::ControlKind;
using platform::Rect;

// Keeps the order in which the window holds its controls, which is what the test compares as order
// of creation.
std::vector<int> ids_of(const hl::WindowState& w)
{
    std::vector<int> ids;
    for (const hl::ControlState& c : w.controls)
        ids.push_back(c.definition.id);
    return ids;
}

// A set, so the tables can list tab stops without regard to order; the order is checked through
// ids_of().
std::set<int> tab_stops_of(const hl::WindowState& w)
{
    std::set<int> ids;
    for (const hl::ControlState& c : w.controls)
        if (c.definition.tab_stop)
            ids.insert(c.definition.id);
    return ids;
}

// Finds a control by its id within one window. Ids repeat between dialogs, for example 100 exists
// in all four, so the right window has to be passed. The result refers into w and is usable only
// as long as w is.
const hl::ControlState& control_of(const hl::WindowState& w, int id)
{
    const auto at = std::find_if(w.controls.begin(), w.controls.end(),
                                 [&](const hl::ControlState& c) { return c.definition.id == id; });
    // Prints the id that was not found, since the case name alone would not tell which control is
    // missing.
    EXPECT_NE(at, w.controls.end()) << id;
    return *at;
}

// Keeps the program together with the window built from it, so that both are there for the checks;
// show_dialog() needs the same program again.
struct BuiltDialog {
    Program program;
    // Set by build() and not owned here; it points to what the headless platform recorded.
    const hl::WindowState* window = nullptr;
};

// Returns nothing and fills d instead, because the fatal ASSERT_NE below is only allowed in a
// function returning void.
void build(BuiltDialog& d, DialogKind kind, bool german, const std::string& title = "")
{
    // Clears windows left by an earlier build, so that the lookup below cannot find an old one of
    // the same kind.
    hl::reset();
    // The qualified name is needed because the parameter german hides the flag of that name. The
    // flag has to be set before build_dialog(), which picks captions and rectangles by language.
    d.program.option_flags.set(viewer::german, german);
    // Control 101 of the info dialog takes this text as its caption, so it has to be in place
    // before the dialog is built. The caption table expects the same words.
    d.program.version_line = "the version line";
    build_dialog(d.program, kind, title);
    d.window = hl::window(kind);
    ASSERT_NE(d.window, nullptr);
}

// Runs each dialog in both languages against one list, so the language may change captions and
// places but neither the order nor the tab stops.
TEST(DialogLayout, CreationOrderAndTabStopsOfEveryDialog)
{
    struct Case {
        const char* name;
        DialogKind kind;
        // The order does not follow the ids: in the panel 107 comes before 106, and 162 and 163
        // stand between 114 and 115. Moving a control in the program's table means moving it here
        // as well.
        std::vector<int> order;
        // Complete, so a control not listed must not be a tab stop. The kind of control does not
        // settle it: radio button 119 and edits 128 and 130 are not in the panel's set, while
        // radio button 125 and edit 132 are.
        std::set<int> tab_stops;
        // The first tab stop in order of creation, not the one with the lowest id: in the info
        // dialog 110 is created before 109 and gets the focus. In the tune dialog it is 104, as
        // the four texts before it are no stops.
        int first_focus;
    };
    const Case cases[] = {
        {"panel", ControlPanel,
         {150, 151, 152, 153, 154, 100, 101, 102, 103, 104, 105, 107, 106, 108, 109, 110, 111, 112, 113,
          114, 162, 163, 115, 116, 117, 118, 119, 123, 124, 125, 161, 158, 120, 121, 122, 159, 155, 156,
          157, 160, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 138, 139, 140, 141, 142, 143,
          144, 145, 146, 147, 148, 149},
         {100, 101, 102, 103, 104, 105, 108, 110, 112, 114, 163, 116, 118, 124, 125, 161, 121, 122, 156,
          157, 132, 133, 140, 142, 144, 145, 148, 149},
         100},
        {"view menu", ViewMenu, {100, 101, 102, 103}, {100, 101, 102, 103}, 100},
        {"tune", TuneDialog, {100, 101, 102, 103, 104, 105, 106, 107}, {104, 105, 106, 107}, 104},
        {"info", InfoDialog, {100, 101, 102, 103, 107, 110, 109, 112, 113, 114, 115}, {110, 109, 113, 114}, 110},
    };
    for (const Case& c : cases) {
        for (bool german : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (german ? " German" : " English"));
            BuiltDialog d;
            build(d, c.kind, german);
            EXPECT_EQ(ids_of(*d.window), c.order);
            EXPECT_EQ(tab_stops_of(*d.window), c.tab_stops);
            EXPECT_FALSE(d.window->visible) << "created hidden";
            // Showing is a separate step after building, and the focus is checked only after it.
            show_dialog(d.program, c.kind);
            // The focus is reported as a handle, so the expected id is first turned into the
            // handle of that control.
            EXPECT_EQ(hl::focused(), control_of(*d.window, c.first_focus).handle);
        }
    }
}

// Every row of the four control tables; nullptr: the caption is the program's own.
TEST(DialogLayout, CaptionsKindsAndGeometryInBothLanguages)
{
    // One row per control, with a caption and a rectangle for each language. Rows are looked up by
    // id, so their order here does not matter; the test above checks the order.
    struct Case {
        const char* name;
        DialogKind kind;
        int id;
        ControlKind control_kind;
        // An empty string demands an empty caption, while nullptr skips the check, as for 102 and
        // 103 of the info dialog. The & is part of the compared text: the two palette buttons of
        // the panel differ only in its place, "&Palette" for 133 and "P&alette" for 145.
        const char* german;
        const char* english;
        // Left, top, width and height. Mostly equal in both languages; a difference follows from
        // the captions beside it. In the panel, text 111 is 90 wide in German and 95 in English,
        // so edit 112 starts at 120 or 125 and the gap of 10 stays.
        Rect german_rect;
        Rect english_rect;
    };
    // Many rows depend on each other. Group box 107 ends at 45 + 231 = 276, where 147 begins.
    // Group boxes 147 (276 + 117) and 135 (45 + 348) and push button 104 (353 + 40) all end at
    // 393, ten above the bottom of the client area of 403. The option frames 158, 159 and 160 end
    // at 237, 312 and 387, with a gap of 5 before the next one. Whoever moves one row should check
    // its neighbours.
    const Case cases[] = {
        {"panel 150 white frame", ControlPanel, 150, ControlKind::WhiteFrame, "", "", {10, 5, 565, 40}, {10, 5, 565, 40}},
        {"panel 151 text", ControlPanel, 151, ControlKind::Text, "Aktuelle Datei:", "Current file:", {16, 7, 445, 20}, {16, 7, 445, 20}},
        {"panel 152 text", ControlPanel, 152, ControlKind::Text, "Objekte:", "objects #", {15, 25, 130, 19}, {15, 25, 130, 19}},
        {"panel 153 text", ControlPanel, 153, ControlKind::Text, "Eckpunkte:", "points #", {220, 25, 130, 19}, {220, 25, 130, 19}},
        {"panel 154 text", ControlPanel, 154, ControlKind::Text, "Linien:", "lines #", {425, 25, 135, 19}, {425, 25, 135, 19}},
        {"panel 100 push button", ControlPanel, 100, ControlKind::PushButton, "&Orbelo", "&Orbelo", {470, 53, 105, 40}, {470, 53, 105, 40}},
        {"panel 101 push button", ControlPanel, 101, ControlKind::PushButton, "&Laden", "&Load", {470, 108, 105, 40}, {470, 108, 105, 40}},
        {"panel 102 push button", ControlPanel, 102, ControlKind::PushButton, "xyz-&Speichern", "xyz-&Save", {470, 148, 105, 40}, {470, 148, 105, 40}},
        {"panel 103 push button", ControlPanel, 103, ControlKind::PushButton, "&Hilfe", "&Help", {470, 258, 105, 40}, {470, 258, 105, 40}},
        {"panel 104 push button", ControlPanel, 104, ControlKind::PushButton, "&Ende", "&Quit", {470, 353, 105, 40}, {470, 353, 105, 40}},
        {"panel 105 push button", ControlPanel, 105, ControlKind::PushButton, "&Info", "&Info", {470, 298, 105, 40}, {470, 298, 105, 40}},
        {"panel 107 group box", ControlPanel, 107, ControlKind::GroupBox, "Ansicht", "View", {10, 45, 340, 231}, {10, 45, 340, 231}},
        {"panel 106 text", ControlPanel, 106, ControlKind::Text, "Objektgröße:", "Size of object(s):", {20, 63, 155, 20}, {20, 63, 155, 20}},
        {"panel 108 edit", ControlPanel, 108, ControlKind::Edit, "", "", {210, 60, 130, 23}, {210, 60, 130, 23}},
        {"panel 109 text", ControlPanel, 109, ControlKind::Text, "Objektivbrennweite:", "Focal distance:", {20, 91, 155, 20}, {20, 91, 155, 20}},
        {"panel 110 edit", ControlPanel, 110, ControlKind::Edit, "", "", {210, 88, 130, 23}, {210, 88, 130, 23}},
        {"panel 111 text", ControlPanel, 111, ControlKind::Text, "Verschiebung rechts-links:", "Right-left-shift:", {20, 171, 90, 40}, {20, 179, 95, 30}},
        {"panel 112 edit", ControlPanel, 112, ControlKind::Edit, "", "", {120, 175, 50, 23}, {125, 175, 50, 23}},
        {"panel 113 text", ControlPanel, 113, ControlKind::Text, "Verschiebung oben-unten:", "Up-down-shift:", {190, 171, 90, 40}, {190, 179, 90, 30}},
        {"panel 114 edit", ControlPanel, 114, ControlKind::Edit, "", "", {290, 175, 50, 23}, {290, 175, 50, 23}},
        {"panel 162 text", ControlPanel, 162, ControlKind::Text, "Durchdringungstiefe:", "Penetration depth:", {20, 119, 180, 20}, {20, 119, 180, 20}},
        {"panel 163 edit", ControlPanel, 163, ControlKind::Edit, "", "", {210, 116, 130, 23}, {210, 116, 130, 23}},
        {"panel 115 text", ControlPanel, 115, ControlKind::Text, "Entfernung:", "Distance:", {20, 147, 180, 20}, {20, 147, 180, 20}},
        {"panel 116 edit", ControlPanel, 116, ControlKind::Edit, "", "", {210, 144, 130, 23}, {210, 144, 130, 23}},
        {"panel 117 text", ControlPanel, 117, ControlKind::Text, "Stereoskopie", "3d-vision", {365, 70, 90, 20}, {365, 70, 90, 20}},
        {"panel 118 radio, first", ControlPanel, 118, ControlKind::Radio, "An", "On", {365, 90, 40, 20}, {365, 90, 40, 20}},
        {"panel 119 radio", ControlPanel, 119, ControlKind::Radio, "Aus", "Off", {365, 110, 50, 20}, {365, 110, 50, 20}},
        {"panel 123 text", ControlPanel, 123, ControlKind::Text, "3D-Brille", "3d-specs", {365, 140, 70, 20}, {365, 140, 70, 20}},
        {"panel 124 radio, first", ControlPanel, 124, ControlKind::Radio, "rot/grün", "red/green", {365, 160, 75, 20}, {365, 160, 80, 20}},
        {"panel 125 radio", ControlPanel, 125, ControlKind::Radio, "rot/blau", "red/blue", {365, 180, 75, 20}, {365, 180, 75, 20}},
        {"panel 161 push button", ControlPanel, 161, ControlKind::PushButton, "&Abstimmen", "&Tune", {365, 205, 88, 25}, {365, 205, 88, 25}},
        {"panel 158 frame", ControlPanel, 158, ControlKind::BlackFrame, "", "", {360, 65, 100, 172}, {360, 65, 100, 172}},
        {"panel 120 text", ControlPanel, 120, ControlKind::Text, "Hintergrund", "Background", {365, 247, 80, 20}, {365, 247, 80, 20}},
        {"panel 121 radio, first", ControlPanel, 121, ControlKind::Radio, "weiß", "white", {365, 267, 64, 20}, {365, 267, 64, 20}},
        {"panel 122 radio", ControlPanel, 122, ControlKind::Radio, "schwarz", "black", {365, 287, 75, 20}, {365, 287, 75, 20}},
        {"panel 159 frame", ControlPanel, 159, ControlKind::BlackFrame, "", "", {360, 242, 100, 70}, {360, 242, 100, 70}},
        {"panel 155 text", ControlPanel, 155, ControlKind::Text, "Radien", "Radius", {365, 322, 70, 20}, {365, 322, 70, 20}},
        {"panel 156 radio, first", ControlPanel, 156, ControlKind::Radio, "An", "On", {365, 342, 75, 20}, {365, 342, 75, 20}},
        {"panel 157 radio", ControlPanel, 157, ControlKind::Radio, "Aus", "Off", {365, 362, 75, 20}, {365, 362, 75, 20}},
        {"panel 160 frame", ControlPanel, 160, ControlKind::BlackFrame, "", "", {360, 317, 100, 70}, {360, 317, 100, 70}},
        {"panel 126 text", ControlPanel, 126, ControlKind::Text, "Darstellungsfarbe:", "Presentation color:", {20, 210, 135, 25}, {20, 210, 135, 25}},
        {"panel 127 text", ControlPanel, 127, ControlKind::Text, "Rot:", "Red:", {20, 245, 30, 20}, {20, 245, 30, 20}},
        {"panel 128 edit", ControlPanel, 128, ControlKind::Edit, "", "", {60, 240, 40, 25}, {60, 240, 40, 25}},
        {"panel 129 text", ControlPanel, 129, ControlKind::Text, "Grün:", "Green:", {130, 245, 40, 20}, {130, 245, 45, 20}},
        {"panel 130 edit", ControlPanel, 130, ControlKind::Edit, "", "", {180, 240, 40, 25}, {180, 240, 40, 25}},
        {"panel 131 text", ControlPanel, 131, ControlKind::Text, "Blau:", "Blue:", {250, 245, 40, 20}, {250, 245, 40, 20}},
        {"panel 132 edit", ControlPanel, 132, ControlKind::Edit, "", "", {295, 240, 40, 25}, {295, 240, 40, 25}},
        {"panel 133 push button", ControlPanel, 133, ControlKind::PushButton, "&Palette", "&Palette", {185, 210, 150, 25}, {185, 210, 150, 25}},
        {"panel 134 frame", ControlPanel, 134, ControlKind::BlackFrame, "", "", {15, 205, 330, 65}, {15, 205, 330, 65}},
        {"panel 135 group box", ControlPanel, 135, ControlKind::GroupBox, "Optionen", "Options", {355, 45, 110, 348}, {355, 45, 110, 348}},
        {"panel 136 text", ControlPanel, 136, ControlKind::Text, "Suchwort:", "Find:", {20, 298, 70, 20}, {20, 298, 70, 20}},
        {"panel 138 text", ControlPanel, 138, ControlKind::Text, "Farbe für Suchergebnis:", "High-/downlight color:", {20, 328, 160, 25}, {20, 328, 160, 25}},
        {"panel 139 text", ControlPanel, 139, ControlKind::Text, "Rot:", "Red:", {20, 363, 35, 20}, {20, 363, 35, 20}},
        {"panel 140 edit", ControlPanel, 140, ControlKind::Edit, "", "", {60, 358, 40, 25}, {60, 358, 40, 25}},
        {"panel 141 text", ControlPanel, 141, ControlKind::Text, "Grün:", "Green:", {130, 363, 45, 20}, {130, 363, 45, 20}},
        {"panel 142 edit", ControlPanel, 142, ControlKind::Edit, "", "", {180, 358, 40, 25}, {180, 358, 40, 25}},
        {"panel 143 text", ControlPanel, 143, ControlKind::Text, "Blau:", "Blue:", {250, 363, 40, 20}, {250, 363, 40, 20}},
        {"panel 144 edit", ControlPanel, 144, ControlKind::Edit, "", "", {295, 358, 40, 25}, {295, 358, 40, 25}},
        {"panel 145 push button", ControlPanel, 145, ControlKind::PushButton, "P&alette", "P&alette", {185, 328, 150, 25}, {185, 328, 150, 25}},
        {"panel 146 frame", ControlPanel, 146, ControlKind::BlackFrame, "", "", {15, 323, 330, 65}, {15, 323, 330, 65}},
        {"panel 147 group box", ControlPanel, 147, ControlKind::GroupBox, "Markieren", "Mark", {10, 276, 340, 117}, {10, 276, 340, 117}},
        {"panel 148 push button", ControlPanel, 148, ControlKind::PushButton, "E&ditor", "E&dit", {470, 203, 105, 40}, {470, 203, 105, 40}},
        {"panel 149 combo", ControlPanel, 149, ControlKind::Combo, "", "", {100, 293, 245, 275}, {100, 293, 245, 275}},
        {"view menu 100 push button", ViewMenu, 100, ControlKind::PushButton, "speichern unter einem &Suchwort", "&save for 'Find' option", {10, 10, 295, 30}, {10, 10, 295, 30}},
        {"view menu 101 push button", ViewMenu, 101, ControlKind::PushButton, "drucken oder speichern als &Bitmap", "print or save as &bitmap (*.BMP)", {10, 40, 295, 30}, {10, 40, 295, 30}},
        {"view menu 102 push button", ViewMenu, 102, ControlKind::PushButton, "speichern als &Metafile (Vektorgrafik)", "save as &metafile (*.WMF)", {10, 70, 295, 30}, {10, 70, 295, 30}},
        {"view menu 103 push button", ViewMenu, 103, ControlKind::PushButton, "&Abbrechen", "&Cancel", {10, 110, 295, 30}, {10, 110, 295, 30}},
        {"tune 100 text, right", TuneDialog, 100, ControlKind::TextRight, "Hintergrund weiß:", "Background white:", {10, 35, 140, 25}, {10, 35, 140, 25}},
        {"tune 101 text, right", TuneDialog, 101, ControlKind::TextRight, "Hintergrund schwarz:", "Background black:", {10, 65, 140, 25}, {10, 65, 140, 25}},
        {"tune 102 text, centred", TuneDialog, 102, ControlKind::TextCentred, "Linkes Auge", "Left eye", {155, 5, 105, 25}, {155, 5, 105, 25}},
        {"tune 103 text, centred", TuneDialog, 103, ControlKind::TextCentred, "Rechtes Auge", "Right eye", {260, 5, 105, 25}, {260, 5, 105, 25}},
        {"tune 104 owner-drawn button", TuneDialog, 104, ControlKind::OwnerDrawnButton, "RGB", "RGB", {155, 30, 105, 30}, {155, 30, 105, 30}},
        {"tune 105 owner-drawn button", TuneDialog, 105, ControlKind::OwnerDrawnButton, "RGB", "RGB", {260, 30, 105, 30}, {260, 30, 105, 30}},
        {"tune 106 owner-drawn button", TuneDialog, 106, ControlKind::OwnerDrawnButton, "RGB", "RGB", {155, 60, 105, 30}, {155, 60, 105, 30}},
        {"tune 107 owner-drawn button", TuneDialog, 107, ControlKind::OwnerDrawnButton, "RGB", "RGB", {260, 60, 105, 30}, {260, 60, 105, 30}},
        {"info 100 frame", InfoDialog, 100, ControlKind::BlackFrame, "", "", {5, 5, 570, 155}, {5, 5, 570, 155}},
        {"info 101 text, centred", InfoDialog, 101, ControlKind::TextCentred, "the version line", "the version line", {15, 10, 550, 25}, {15, 10, 550, 25}},
        {"info 102 text, centred", InfoDialog, 102, ControlKind::TextCentred, nullptr, nullptr, {10, 35, 555, 20}, {10, 35, 555, 20}},
        {"info 103 text, centred", InfoDialog, 103, ControlKind::TextCentred, nullptr, nullptr, {10, 55, 555, 20}, {10, 55, 555, 20}},
        {"info 107 info text field", InfoDialog, 107, ControlKind::InfoEdit, "Text", "Text", {5, 165, 570, 150}, {5, 165, 570, 150}},
        {"info 110 push button", InfoDialog, 110, ControlKind::PushButton, "&Drucken", "&Print", {72, 360, 125, 30}, {72, 360, 125, 30}},
        {"info 109 push button", InfoDialog, 109, ControlKind::PushButton, "&Schließen", "&Exit", {392, 360, 125, 30}, {392, 360, 125, 30}},
        {"info 112 text", InfoDialog, 112, ControlKind::Text, "Sprache:", "Language:", {72, 326, 200, 20}, {72, 326, 200, 20}},
        {"info 113 radio, first", InfoDialog, 113, ControlKind::Radio, "English", "English", {232, 325, 75, 20}, {232, 325, 75, 20}},
        {"info 114 radio", InfoDialog, 114, ControlKind::Radio, "Deutsch", "Deutsch", {392, 325, 75, 20}, {392, 325, 75, 20}},
        {"info 115 frame", InfoDialog, 115, ControlKind::BlackFrame, "", "", {5, 320, 570, 30}, {5, 320, 570, 30}},
    };
    for (const Case& c : cases) {
        for (bool german : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (german ? " German" : " English"));
            // A new program and a new build for every row and language, so nothing carries over
            // from one check to the next.
            BuiltDialog d;
            build(d, c.kind, german);
            const hl::ControlState& control = control_of(*d.window, c.id);
            EXPECT_EQ(control.definition.kind, c.control_kind);
            // Declares and tests the caption in one step: the text is compared only when the row
            // gives one for this language.
            if (const char* caption = german ? c.german : c.english) {
                EXPECT_EQ(control.text, caption);
            }
            EXPECT_EQ(control.definition.rect, german ? c.german_rect : c.english_rect);
        }
    }
}

// Each radio pair of the panel needs a start mark on its first button: 118, 124, 121 and 156 begin
// the pairs with 119, 125, 122 and 157. The comparison is exact, so a mark on any other control of
// the panel, or a missing one, fails as well.
TEST(DialogLayout, RadioGroupsStartAtTheFirstButtonOfEachPair)
{
    BuiltDialog d;
    build(d, ControlPanel, false);
    std::set<int> starts;
    for (const hl::ControlState& c : d.window->controls)
        if (c.definition.group_start)
            starts.insert(c.definition.id);
    EXPECT_EQ(starts, (std::set<int>{118, 124, 121, 156}));
}

// Checks where each dialog lands on a given screen, and its title. Halves are cut off toward zero:
// the tune dialog on 640 wide gets (640 - 385) / 2 = 127.
TEST(DialogLayout, PositionsAndTitles)
{
    struct Case {
        const char* name;
        DialogKind kind;
        bool german;
        platform::Size screen;
        // Used for the tune dialog, whose title comes from the caller as German and English text
        // with a bar between them. The other dialogs are built with an empty argument and still
        // have their own titles.
        std::string title_argument;
        Rect outer;
        const char* title;
    };
    // The panel is centred, (1920 - 594) / 2 = 663, but its top never goes above the screen: on
    // 500 x 400 it would be -15 and becomes 0, while the left edge may be -47. The view menu is
    // 325 wide yet placed as if it were 225, (640 - 225) / 2 = 207, and keeps a negative top: (100
    // - 178) / 2 = -39.
    const Case cases[] = {
        {"panel on 640 x 480", ControlPanel, false, {640, 480}, "", {23, 25, 594, 430}, "Orbelo"},
        {"panel on a narrow screen", ControlPanel, false, {500, 400}, "", {-47, 0, 594, 430}, "Orbelo"},
        {"panel on 1920 x 1080", ControlPanel, true, {1920, 1080}, "", {663, 325, 594, 430}, "Orbelo"},
        {"view menu centres on 225", ViewMenu, false, {640, 480}, "", {207, 151, 325, 178}, "View"},
        {"view menu German", ViewMenu, true, {640, 480}, "", {207, 151, 325, 178}, "Ansicht"},
        {"view menu off the left", ViewMenu, false, {100, 100}, "", {-62, -39, 325, 178}, "View"},
        {"tune English", TuneDialog, false, {640, 480}, "Rot/Grün abstimmen|Tune red/green", {127, 176, 385, 128}, "Tune red/green"},
        {"tune German", TuneDialog, true, {640, 480}, "Rot/Grün abstimmen|Tune red/green", {127, 176, 385, 128}, "Rot/Grün abstimmen"},
        {"info", InfoDialog, false, {640, 480}, "", {25, 27, 589, 425}, "Orbelo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // After the reset and before the build, since the position is worked out from the screen
        // size while the dialog is being built.
        hl::set_screen_size(c.screen);
        // Built here directly and not through build(), which would reset the platform again after
        // the screen size has been set.
        Program program;
        program.option_flags.set(german, c.german);
        build_dialog(program, c.kind, c.title_argument);
        const hl::WindowState* w = hl::window(c.kind);
        // Fatal, because the checks below read through the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->outer, c.outer);
        EXPECT_EQ(w->title, c.title);
    }
}

// The control rectangles count within the client area, so its size limits the layout.
TEST(DialogLayout, ClientAreaIsTheOuterSizeLessTheFrame)
{
    BuiltDialog d;
    build(d, ControlPanel, false);
    // The outer size of the panel is 594 x 430; the frame and title take 8 of the width and 27 of
    // the height, which leaves 586 x 403.
    EXPECT_EQ(platform::client_size(d.program.dialogs[ControlPanel]), (platform::Size{586, 403}));
}

}  // namespace
}  // namespace viewer
