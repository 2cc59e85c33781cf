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

std::vector<int> ids_of(const hl::WindowState& w)
{
    std::vector<int> ids;
    for (const hl::ControlState& c : w.controls)
        ids.push_back(c.spec.id);
    return ids;
}

std::set<int> tab_stops_of(const hl::WindowState& w)
{
    std::set<int> ids;
    for (const hl::ControlState& c : w.controls)
        if (c.spec.tab_stop)
            ids.insert(c.spec.id);
    return ids;
}

const hl::ControlState& control_of(const hl::WindowState& w, int id)
{
    const auto at = std::find_if(w.controls.begin(), w.controls.end(),
                                 [&](const hl::ControlState& c) { return c.spec.id == id; });
    EXPECT_NE(at, w.controls.end()) << id;
    return *at;
}

struct BuiltDialog {
    Program program;
    const hl::WindowState* window = nullptr;
};

void build(BuiltDialog& d, DialogKind kind, bool german, const std::string& title = "")
{
    hl::reset();
    d.program.option_flags.set(viewer::german, german);
    d.program.version_line = "the version line";
    build_dialog(d.program, kind, title);
    d.window = hl::window(kind);
    ASSERT_NE(d.window, nullptr);
}

TEST(DialogLayout, CreationOrderAndTabStopsOfEveryDialog)
{
    struct Case {
        const char* name;
        DialogKind kind;
        std::vector<int> order;
        std::set<int> tab_stops;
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
            show_dialog(d.program, c.kind);
            EXPECT_EQ(hl::focused(), control_of(*d.window, c.first_focus).handle);
        }
    }
}

TEST(DialogLayout, CaptionsKindsAndGeometryInBothLanguages)
{
    struct Case {
        const char* name;
        DialogKind kind;
        int id;
        ControlKind control_kind;
        const char* german;
        const char* english;
        Rect german_rect;
        Rect english_rect;
    };
    const Case cases[] = {
        {"file label", ControlPanel, 151, ControlKind::Text, "Aktuelle Datei:", "Current file:", {16, 7, 445, 20}, {16, 7, 445, 20}},
        {"objects label", ControlPanel, 152, ControlKind::Text, "Objekte:", "objects #", {15, 25, 130, 19}, {15, 25, 130, 19}},
        {"save button", ControlPanel, 102, ControlKind::PushButton, "xyz-&Speichern", "xyz-&Save", {470, 148, 105, 40}, {470, 148, 105, 40}},
        {"right-left label", ControlPanel, 111, ControlKind::Text, "Verschiebung rechts-links:", "Right-left-shift:", {20, 171, 90, 40}, {20, 179, 95, 30}},
        {"right-left field", ControlPanel, 112, ControlKind::Edit, "", "", {120, 175, 50, 23}, {125, 175, 50, 23}},
        {"up-down label", ControlPanel, 113, ControlKind::Text, "Verschiebung oben-unten:", "Up-down-shift:", {190, 171, 90, 40}, {190, 179, 90, 30}},
        {"red/green", ControlPanel, 124, ControlKind::Radio, "rot/grün", "red/green", {365, 160, 75, 20}, {365, 160, 80, 20}},
        {"green label", ControlPanel, 129, ControlKind::Text, "Grün:", "Green:", {130, 245, 40, 20}, {130, 245, 45, 20}},
        {"white", ControlPanel, 121, ControlKind::Radio, "weiß", "white", {365, 267, 64, 20}, {365, 267, 64, 20}},
        {"search colour", ControlPanel, 138, ControlKind::Text, "Farbe für Suchergebnis:", "High-/downlight color:", {20, 328, 160, 25}, {20, 328, 160, 25}},
        {"options", ControlPanel, 135, ControlKind::GroupBox, "Optionen", "Options", {355, 45, 110, 348}, {355, 45, 110, 348}},
        {"white frame", ControlPanel, 150, ControlKind::WhiteFrame, "", "", {10, 5, 565, 40}, {10, 5, 565, 40}},
        {"black frame", ControlPanel, 158, ControlKind::BlackFrame, "", "", {360, 65, 100, 172}, {360, 65, 100, 172}},
        {"search combo", ControlPanel, 149, ControlKind::Combo, "", "", {100, 293, 245, 275}, {100, 293, 245, 275}},
        {"edit button", ControlPanel, 148, ControlKind::PushButton, "E&ditor", "E&dit", {470, 203, 105, 40}, {470, 203, 105, 40}},
        {"menu bitmap", ViewMenu, 101, ControlKind::PushButton, "drucken oder speichern als &Bitmap", "print or save as &bitmap (*.BMP)", {10, 40, 295, 30}, {10, 40, 295, 30}},
        {"menu cancel", ViewMenu, 103, ControlKind::PushButton, "&Abbrechen", "&Cancel", {10, 110, 295, 30}, {10, 110, 295, 30}},
        {"tune row", TuneDialog, 101, ControlKind::TextRight, "Hintergrund schwarz:", "Background black:", {10, 65, 140, 25}, {10, 65, 140, 25}},
        {"tune column", TuneDialog, 103, ControlKind::TextCentred, "Rechtes Auge", "Right eye", {260, 5, 105, 25}, {260, 5, 105, 25}},
        {"tune button", TuneDialog, 107, ControlKind::OwnerDrawnButton, "RGB", "RGB", {260, 60, 105, 30}, {260, 60, 105, 30}},
        {"info version", InfoDialog, 101, ControlKind::TextCentred, "the version line", "the version line", {15, 10, 550, 25}, {15, 10, 550, 25}},
        {"info text", InfoDialog, 107, ControlKind::InfoEdit, "Text", "Text", {5, 165, 570, 150}, {5, 165, 570, 150}},
        {"info close", InfoDialog, 109, ControlKind::PushButton, "&Schließen", "&Exit", {392, 360, 125, 30}, {392, 360, 125, 30}},
        {"info german", InfoDialog, 114, ControlKind::Radio, "Deutsch", "Deutsch", {392, 325, 75, 20}, {392, 325, 75, 20}},
    };
    for (const Case& c : cases) {
        for (bool german : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (german ? " German" : " English"));
            BuiltDialog d;
            build(d, c.kind, german);
            const hl::ControlState& control = control_of(*d.window, c.id);
            EXPECT_EQ(control.spec.kind, c.control_kind);
            EXPECT_EQ(control.text, german ? c.german : c.english);
            EXPECT_EQ(control.spec.rect, german ? c.german_rect : c.english_rect);
        }
    }
}

TEST(DialogLayout, RadioGroupsStartAtTheFirstButtonOfEachPair)
{
    BuiltDialog d;
    build(d, ControlPanel, false);
    std::set<int> starts;
    for (const hl::ControlState& c : d.window->controls)
        if (c.spec.group_start)
            starts.insert(c.spec.id);
    EXPECT_EQ(starts, (std::set<int>{118, 124, 121, 156}));
}

TEST(DialogLayout, PositionsAndTitles)
{
    struct Case {
        const char* name;
        DialogKind kind;
        bool german;
        platform::Size screen;
        std::string title_argument;
        Rect outer;
        const char* title;
    };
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
        hl::set_screen_size(c.screen);
        Program program;
        program.option_flags.set(german, c.german);
        build_dialog(program, c.kind, c.title_argument);
        const hl::WindowState* w = hl::window(c.kind);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->outer, c.outer);
        EXPECT_EQ(w->title, c.title);
    }
}

TEST(DialogLayout, ClientAreaIsTheOuterSizeLessTheFrame)
{
    BuiltDialog d;
    build(d, ControlPanel, false);
    EXPECT_EQ(platform::client_size(d.program.dialogs[ControlPanel]), (platform::Size{586, 403}));
}

}  // namespace
}  // namespace viewer
