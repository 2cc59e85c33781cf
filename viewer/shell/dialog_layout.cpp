// The control tables of the panel, the view menu, the Tune and the Info dialog.

#include "viewer/shell/dialog_layout.h"

#include "platform/screen.h"
#include "viewer/messages.h"
#include "viewer/shell/control_ids.h"

namespace viewer {

namespace {

using platform::ControlKind;
using platform::Rect;

// One table row in both languages; the English geometry differs for a few controls.
struct Row {
    // Unique only within one dialog: 100 is a push button on the panel, a label in the Tune dialog
    // and a frame in the Info dialog.
    int id;
    ControlKind kind;
    // Left, top, width and height. This is the German geometry, and the English one too unless
    // english_rect is filled in.
    Rect rect;
    // Empty for edits and frames. An ampersand marks the access key, which is why the second
    // palette button is "P&alette" and not "&Palette".
    std::string german;
    std::string english;
    Rect english_rect{};  // a zero width means: as the German one
    // Takes a control out of the tab order although its kind would be in it. As the last member it
    // can be set only after english_rect, so rows without an English geometry write {} there
    // first.
    bool no_tab_stop = false;
};

// These short names fill the kind column unqualified. Ids spelt with the same words, such as
// info::text and info::frame, keep their namespace, so the two do not clash.
constexpr ControlKind text = ControlKind::Text;
constexpr ControlKind push = ControlKind::PushButton;
constexpr ControlKind edit = ControlKind::Edit;
constexpr ControlKind frame = ControlKind::BlackFrame;
constexpr ControlKind group = ControlKind::GroupBox;
// Radio buttons that start a group are marked by this kind in the tables and
// become ordinary radio buttons with group_start set.
constexpr ControlKind radio_first = static_cast<ControlKind>(-1);
// Belongs to the group opened by the radio_first row before it, so the rows of one choice must
// stay together and in this order.
constexpr ControlKind radio = ControlKind::Radio;

// Row order, not the id, decides creation and therefore the tab order, so moving a row changes how
// the keyboard walks through the panel. The Orbelo button is the first row that takes a tab stop
// and gets the focus when the panel is shown; the Find combo box comes last.
const std::vector<Row>& panel_rows()
{
    // Built on the first call and then shared. It holds both languages, so a language switch needs
    // no new table, only another pass through to_control.
    static const std::vector<Row> rows = {
        {panel::file_frame, ControlKind::WhiteFrame, {10, 5, 565, 40}, "", ""},
        {panel::current_file, text, {16, 7, 445, 20}, "Aktuelle Datei:", "Current file:"},
        {panel::object_count, text, {15, 25, 130, 19}, "Objekte:", "objects #"},
        {panel::point_count, text, {220, 25, 130, 19}, "Eckpunkte:", "points #"},
        {panel::line_count, text, {425, 25, 135, 19}, "Linien:", "lines #"},
        {panel::orbelo, push, {470, 53, 105, 40}, "&Orbelo", "&Orbelo"},
        {panel::load, push, {470, 108, 105, 40}, "&Laden", "&Load"},
        {panel::save, push, {470, 148, 105, 40}, "xyz-&Speichern", "xyz-&Save"},
        {panel::help, push, {470, 258, 105, 40}, "&Hilfe", "&Help"},
        {panel::quit, push, {470, 353, 105, 40}, "&Ende", "&Quit"},
        {panel::info, push, {470, 298, 105, 40}, "&Info", "&Info"},
        {panel::view_group, group, {10, 45, 340, 231}, "Ansicht", "View"},
        {panel::object_size_label, text, {20, 63, 155, 20}, "Objektgröße:", "Size of object(s):"},
        {panel::object_size, edit, {210, 60, 130, 23}, "", ""},
        {panel::focal_distance_label, text, {20, 91, 155, 20}, "Objektivbrennweite:", "Focal distance:"},
        {panel::focal_distance, edit, {210, 88, 130, 23}, "", ""},
        {panel::right_left_shift_label,
         text,
         {20, 171, 90, 40},
         "Verschiebung rechts-links:",
         "Right-left-shift:",
         {20, 179, 95, 30}},
        {panel::right_left_shift, edit, {120, 175, 50, 23}, "", "", {125, 175, 50, 23}},
        {panel::up_down_shift_label,
         text,
         {190, 171, 90, 40},
         "Verschiebung oben-unten:",
         "Up-down-shift:",
         {190, 179, 90, 30}},
        {panel::up_down_shift, edit, {290, 175, 50, 23}, "", ""},
        {panel::penetration_depth_label,
         text,
         {20, 119, 180, 20},
         "Durchdringungstiefe:",
         "Penetration depth:"},
        {panel::penetration_depth, edit, {210, 116, 130, 23}, "", ""},
        {panel::distance_label, text, {20, 147, 180, 20}, "Entfernung:", "Distance:"},
        {panel::distance, edit, {210, 144, 130, 23}, "", ""},
        {panel::stereo_label, text, {365, 70, 90, 20}, "Stereoskopie", "3d-vision"},
        {panel::stereo_on, radio_first, {365, 90, 40, 20}, "An", "On"},
        {panel::stereo_off, radio, {365, 110, 50, 20}, "Aus", "Off", {}, true},
        {panel::glasses_label, text, {365, 140, 70, 20}, "3D-Brille", "3d-specs"},
        {panel::red_green, radio_first, {365, 160, 75, 20}, "rot/grün", "red/green", {365, 160, 80, 20}},
        {panel::red_blue, radio, {365, 180, 75, 20}, "rot/blau", "red/blue"},
        {panel::tune, push, {365, 205, 88, 25}, "&Abstimmen", "&Tune"},
        {panel::stereo_frame, frame, {360, 65, 100, 172}, "", ""},
        {panel::background_label, text, {365, 247, 80, 20}, "Hintergrund", "Background"},
        {panel::white_background, radio_first, {365, 267, 64, 20}, "weiß", "white"},
        {panel::black_background, radio, {365, 287, 75, 20}, "schwarz", "black"},
        {panel::background_frame, frame, {360, 242, 100, 70}, "", ""},
        {panel::radii_label, text, {365, 322, 70, 20}, "Radien", "Radius"},
        {panel::radii_on, radio_first, {365, 342, 75, 20}, "An", "On"},
        {panel::radii_off, radio, {365, 362, 75, 20}, "Aus", "Off"},
        {panel::radii_frame, frame, {360, 317, 100, 70}, "", ""},
        {panel::presentation_colour_label,
         text,
         {20, 210, 135, 25},
         "Darstellungsfarbe:",
         "Presentation color:"},
        {panel::presentation_red_label, text, {20, 245, 30, 20}, "Rot:", "Red:"},
        {panel::presentation_red, edit, {60, 240, 40, 25}, "", "", {}, true},
        {panel::presentation_green_label, text, {130, 245, 40, 20}, "Grün:", "Green:", {130, 245, 45, 20}},
        {panel::presentation_green, edit, {180, 240, 40, 25}, "", "", {}, true},
        {panel::presentation_blue_label, text, {250, 245, 40, 20}, "Blau:", "Blue:"},
        {panel::presentation_blue, edit, {295, 240, 40, 25}, "", ""},
        {panel::presentation_palette, push, {185, 210, 150, 25}, "&Palette", "&Palette"},
        {panel::presentation_frame, frame, {15, 205, 330, 65}, "", ""},
        {panel::options_group, group, {355, 45, 110, 348}, "Optionen", "Options"},
        {panel::find_label, text, {20, 298, 70, 20}, "Suchwort:", "Find:"},
        {panel::search_colour_label,
         text,
         {20, 328, 160, 25},
         "Farbe für Suchergebnis:",
         "High-/downlight color:"},
        {panel::search_red_label, text, {20, 363, 35, 20}, "Rot:", "Red:"},
        {panel::search_red, edit, {60, 358, 40, 25}, "", ""},
        {panel::search_green_label, text, {130, 363, 45, 20}, "Grün:", "Green:"},
        {panel::search_green, edit, {180, 358, 40, 25}, "", ""},
        {panel::search_blue_label, text, {250, 363, 40, 20}, "Blau:", "Blue:"},
        {panel::search_blue, edit, {295, 358, 40, 25}, "", ""},
        {panel::search_palette, push, {185, 328, 150, 25}, "P&alette", "P&alette"},
        {panel::search_frame, frame, {15, 323, 330, 65}, "", ""},
        {panel::mark_group, group, {10, 276, 340, 117}, "Markieren", "Mark"},
        {panel::editor, push, {470, 203, 105, 40}, "E&ditor", "E&dit"},
        {panel::find, ControlKind::Combo, {100, 293, 245, 275}, "", ""},
    };
    return rows;
}

// The three commands are 30 high and touch each other at 10, 40 and 70, ending at 100; Cancel
// starts at 110 and is set apart by that gap.
const std::vector<Row>& view_menu_rows()
{
    static const std::vector<Row> rows = {
        {menu::save_for_find,
         push,
         {10, 10, 295, 30},
         "speichern unter einem &Suchwort",
         "&save for 'Find' option"},
        {menu::bitmap,
         push,
         {10, 40, 295, 30},
         "drucken oder speichern als &Bitmap",
         "print or save as &bitmap (*.BMP)"},
        {menu::metafile,
         push,
         {10, 70, 295, 30},
         "speichern als &Metafile (Vektorgrafik)",
         "save as &metafile (*.WMF)"},
        {menu::cancel, push, {10, 110, 295, 30}, "&Abbrechen", "&Cancel"},
    };
    return rows;
}

// A grid of touching cells: columns at 155 and 260, each 105 wide, and button rows at 30 and 60,
// each 30 high. The row labels start 5 lower than their buttons. The colours on the buttons are
// not part of the table; tune_colours sets them once the dialog exists.
const std::vector<Row>& tune_rows()
{
    static const std::vector<Row> rows = {
        {tune::white_label,
         ControlKind::TextRight,
         {10, 35, 140, 25},
         "Hintergrund weiß:",
         "Background white:"},
        {tune::black_label,
         ControlKind::TextRight,
         {10, 65, 140, 25},
         "Hintergrund schwarz:",
         "Background black:"},
        {tune::left_eye_label, ControlKind::TextCentred, {155, 5, 105, 25}, "Linkes Auge", "Left eye"},
        {tune::right_eye_label, ControlKind::TextCentred, {260, 5, 105, 25}, "Rechtes Auge", "Right eye"},
        {tune::white_left, ControlKind::OwnerDrawnButton, {155, 30, 105, 30}, "RGB", "RGB"},
        {tune::white_right, ControlKind::OwnerDrawnButton, {260, 30, 105, 30}, "RGB", "RGB"},
        {tune::black_left, ControlKind::OwnerDrawnButton, {155, 60, 105, 30}, "RGB", "RGB"},
        {tune::black_right, ControlKind::OwnerDrawnButton, {260, 60, 105, 30}, "RGB", "RGB"},
    };
    return rows;
}

// The version line is the program's; the other two lines are the Info
// dialog's own, in the interface language.

std::vector<Row> info_rows(const Program& program)
{
    // Unlike the other tables this one is made anew for each call and returned by value, because
    // the version caption comes from program; a static table would keep the first text it was
    // given.
    const std::string& version = program.version_line;
    // The two language names are the same in both columns, so a reader can find their own language
    // whichever one is active.
    return {
        {info::frame, frame, {5, 5, 570, 155}, "", ""},
        {info::version, ControlKind::TextCentred, {15, 10, 550, 25}, version, version},
        {info::copyright,
         ControlKind::TextCentred,
         {10, 35, 555, 20},
         std::string(messages::copyright_line.german),
         std::string(messages::copyright_line.english)},
        {info::contact,
         ControlKind::TextCentred,
         {10, 55, 555, 20},
         std::string(messages::contact_line.german),
         std::string(messages::contact_line.english)},
        {info::text, ControlKind::InfoEdit, {5, 165, 570, 150}, "Text", "Text"},
        {info::print, push, {72, 360, 125, 30}, "&Drucken", "&Print"},
        {info::exit, push, {392, 360, 125, 30}, "&Schließen", "&Exit"},
        {info::language_label, text, {72, 326, 200, 20}, "Sprache:", "Language:"},
        {info::english, radio_first, {232, 325, 75, 20}, "English", "English"},
        {info::german, radio, {392, 325, 75, 20}, "Deutsch", "Deutsch"},
        {info::language_frame, frame, {5, 320, 570, 30}, "", ""},
    };
}

// Expects a real kind: radio_first is not listed and would be refused, so to_control translates it
// before asking.
bool kind_takes_tab_stop(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::Radio:
    case ControlKind::Edit:
    case ControlKind::Combo:
    case ControlKind::ListBox:
    case ControlKind::OwnerDrawnButton: return true;
    // Texts, frames and group boxes end here, and so does InfoEdit. In the Info dialog the first
    // tab stop is therefore the print button, not the text.
    default: return false;
    }
}

// Reduces a two-language row to the one language wanted and replaces the table's own radio_first
// marker, which must not reach the platform layer.
ControlRow to_control(const Row& row, bool german)
{
    ControlRow c;
    c.id = row.id;
    // Taken from the row and not from c.kind, since after the next line the first radio button of
    // a group looks like any other.
    c.group_start = row.kind == radio_first;
    c.kind = c.group_start ? ControlKind::Radio : row.kind;
    // The English rectangle replaces the German one as a whole, so a row that needs one must give
    // all four values. The right-left shift edit moves from left 120 to 125 in English; the
    // red/blue button has none and stays at 365 in both languages.
    c.rect = (!german && row.english_rect.width != 0) ? row.english_rect : row.rect;
    // There is no fallback as for the rectangle: an empty English caption stays empty.
    c.caption = german ? row.german : row.english;
    // The flag can only remove a tab stop, never add one. For stereo_off the kind says yes and the
    // flag cancels it.
    c.tab_stop = kind_takes_tab_stop(c.kind) && !row.no_tab_stop;
    return c;
}

// Splits a "German|English" title at its first bar; further bars would stay in the English part.
std::string tune_title(const std::string& title, bool german)
{
    const std::size_t bar = title.find('|');
    // Without a bar the whole text counts as German, and the English title is empty.
    if (bar == std::string::npos)
        return german ? title : std::string();
    // For "Farben|Colours" the bar is at 6, so German takes the 6 characters before it and English
    // starts at 7. A bar at the very end gives an empty English title, as substr accepts a start
    // equal to the length.
    return german ? title.substr(0, bar) : title.substr(bar + 1);
}

}  // namespace

// Only calculates and creates no window, so it can be called for any screen size. The language
// comes from the parameter alone; program is read just for the version line of the Info dialog.
DialogLayout dialog_layout(DialogKind kind, bool german, platform::Size screen, const Program& program,
                           const std::string& title)
{
    const int w = screen.width;
    const int h = screen.height;
    DialogLayout layout;
    // A copy, because info_rows returns a temporary while the other tables are shared statics.
    std::vector<Row> rows;
    switch (kind) {
    case DialogKind::ControlPanel: {
        // On a screen 768 high this gives 169. On one 400 high it gives -15, which the next line
        // raises to 0 so that the top of the panel stays visible.
        const int y = static_cast<int>((h - 430) * 0.5);
        layout.outer = {(w - 594) / 2, y < 0 ? 0 : y, 594, 430};
        layout.title = "Orbelo";
        rows = panel_rows();
        break;
    }
    case DialogKind::ViewMenu:
        // Centred on 225 pixels although the menu is 325 wide (as the format requires).
        layout.outer = {(w - 225) / 2, (h - 178) / 2, 325, 178};
        layout.title = messages::view_menu_title.in(german);
        rows = view_menu_rows();
        break;
    case DialogKind::TuneDialog:
        // The outer size has to leave room for title bar and border around the controls: the grid
        // ends at 365 by 90 inside 385 by 128.
        layout.outer = {(w - 385) / 2, (h - 128) / 2, 385, 128};
        layout.title = tune_title(title, german);
        rows = tune_rows();
        break;
    case DialogKind::InfoDialog:
        layout.outer = {(w - 589) / 2, (h - 425) / 2, 589, 425};
        layout.title = "Orbelo";
        rows = info_rows(program);
        break;
    // Any other kind gets an empty layout, without title or controls.
    default: return layout;
    }
    // Keeps the table order, on which the tab order rests.
    for (const Row& row : rows)
        layout.controls.push_back(to_control(row, german));
    return layout;
}

// The language is fixed at this moment. An open dialog does not follow a later switch, so
// switch_language destroys and builds the dialogs again. The slot is overwritten without a look at
// its old value, so a previous dialog of the same kind must be destroyed first.
void build_dialog(Program& program, DialogKind kind, const std::string& title)
{
    const DialogLayout layout =
        dialog_layout(kind, is_german(program), platform::screen_size(), program, title);
    const platform::WindowHandle dialog = platform::create_window(
        window_number(kind), platform::WindowStyle::Dialog, layout.title, layout.outer);
    for (const ControlRow& c : layout.controls) {
        platform::ControlSpec definition;
        definition.id = c.id;
        definition.kind = c.kind;
        definition.rect = c.rect;
        definition.caption = c.caption;
        definition.tab_stop = c.tab_stop;
        definition.group_start = c.group_start;
        platform::create_control(dialog, definition);
    }
    // Stored last: show_dialog and dialog_control find the dialog through this slot and work only
    // after this line.
    program.dialogs[slot(kind)] = dialog;
}

void show_dialog(Program& program, DialogKind kind)
{
    platform::show_window(program.dialogs[slot(kind)], true);
}

void destroy_dialog(Program& program, DialogKind kind)
{
    platform::destroy_window(program.dialogs[slot(kind)]);
    // Cleared after the window is gone, as the line above still needs the handle. An empty slot
    // tells others that no such dialog is open; the colour chooser, for example, then runs without
    // an owner.
    program.dialogs[slot(kind)] = {};
}

// The kind is needed besides the id because dialogs reuse numbers: 113 is a label on the panel and
// the English button in the Info dialog.
platform::WindowHandle dialog_control(const Program& program, DialogKind kind, int id)
{
    return platform::find_control(program.dialogs[slot(kind)], id);
}

}  // namespace viewer
