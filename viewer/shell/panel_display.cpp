// The panel's display of the current state.

#include "viewer/shell/panel_display.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "common/format_number.h"
#include "common/trim.h"
#include "common/utf8.h"
#include "platform/window.h"
#include "viewer/messages.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"

namespace viewer {

namespace {

// The first `count` characters (not bytes) of a UTF-8 text.
std::string first_characters(const std::string& text, std::size_t count)
{
    return std::string(common::utf8_prefix(text, count));
}

std::string trim_blanks(const std::string& text) { return std::string(common::trim(text)); }

void set_text(const Program& program, int id, const std::string& text)
{
    platform::set_window_text(dialog_control(program, DialogKind::ControlPanel, id), text);
}

// Floor rounds towards minus infinity: 2.9 shows as 2 and -2.5 as -3. The stored value keeps its
// fraction.
std::string rounded_down(double value) { return common::format_number(std::floor(value)); }

void show_colour(const Program& program, const Rgb& colour, int red_id, int green_id, int blue_id)
{
    set_text(program, red_id, common::format_integer(colour.red));
    set_text(program, green_id, common::format_integer(colour.green));
    set_text(program, blue_id, common::format_integer(colour.blue));
}

// Offers the labels of the polylines first and the names of the saved views after them, each name
// once.
void fill_search_list(const Program& program)
{
    const platform::WindowHandle combo = dialog_control(program, DialogKind::ControlPanel, panel::find);
    // refresh_panel runs many times in a session; without clearing, each run would add the same
    // names again.
    platform::clear_items(combo);
    std::unordered_set<std::string> added;
    const auto add_once = [&](const std::string& name) {
        // insert reports false in `second` for a name already added. Labels and views share one
        // set, so a view named like a polyline does not appear twice.
        if (added.insert(name).second)
            platform::add_item(combo, name);
    };
    const Scene& scene = program.scene;
    // Polylines are numbered from 1. The table test comes before the access and ends the loop at
    // the first number it rejects, whatever polyline_count says.
    for (int i = 1; i <= scene.polyline_count && is_polyline_in_table(scene, i); ++i)
        add_once(scene.polylines[static_cast<std::size_t>(i)].label);
    // The name is the text before the first comma, so an entry "front,1,2" gives "front". Without
    // a comma, find returns npos and substr takes the whole entry.
    for (const std::string& view : program.saved_views)
        add_once(view.substr(0, view.find(',')));
    platform::set_window_text(combo, program.search_keyword);
}

void check(const Program& program, int id)
{
    platform::set_checked(dialog_control(program, DialogKind::ControlPanel, id), true);
}

}  // namespace

// Carries values from the program to the controls; run_field_command is the way back. Commands
// that change stored values call it at their end. It also replaces typed text by what was really
// stored: 30000 typed as the distance is stored as 25000, and the field shows that only after a
// refresh.
void refresh_panel(Program& program)
{
    const bool de = is_german(program);
    const Scene& scene = program.scene;
    const ViewState& view = program.view;

    // Cut first, trimmed afterwards, so that a cut just behind a blank leaves no blank at the end.
    const std::string name = trim_blanks(first_characters(program.current_file_name, 42));
    set_text(program, panel::current_file, std::string(messages::current_file_label.in(de)) + name);
    // The label holds only the start of a long path; the whole one is its hint.
    platform::set_tooltip(dialog_control(program, DialogKind::ControlPanel, panel::current_file),
                          program.current_file_name);
    set_text(program, panel::object_count,
             std::string(messages::object_count_label.in(de)) + common::format_integer(scene.object_count));
    set_text(program, panel::point_count,
             std::string(messages::point_count_label.in(de)) + common::format_integer(scene.point_count));
    set_text(program, panel::line_count,
             std::string(messages::line_count_label.in(de)) + common::format_integer(scene.polyline_count));

    // Not rounded down, because small values matter here: an object size of 0.5 would show as 0.
    set_text(program, panel::object_size, common::format_number(view.object_size));
    set_text(program, panel::focal_distance, common::format_number(view.focal_distance));
    set_text(program, panel::right_left_shift, rounded_down(view.shift_right_left));
    set_text(program, panel::up_down_shift, rounded_down(view.shift_up_down));
    set_text(program, panel::distance, rounded_down(view.distance));
    set_text(program, panel::penetration_depth, common::format_number(view.penetration_depth));

    // Each background has its own presentation colour. This choice must match the one in
    // run_field_command, or an edit would change a colour other than the one shown.
    const bool black = program.option_flags.has(OptionFlag::black_background);
    show_colour(program,
                black ? program.colours.presentation_colour_black : program.colours.presentation_colour_white,
                panel::presentation_red, panel::presentation_green, panel::presentation_blue);
    show_colour(program, program.colours.search_colour, panel::search_red, panel::search_green,
                panel::search_blue);

    fill_search_list(program);

    check(program, black ? panel::black_background : panel::white_background);
    check(program,
          program.option_flags.has(OptionFlag::red_blue_glasses) ? panel::red_blue : panel::red_green);
    check(program, program.option_flags.has(OptionFlag::show_radii) ? panel::radii_on : panel::radii_off);
    check(program, program.option_flags.has(OptionFlag::stereo_on) ? panel::stereo_on : panel::stereo_off);
}

}  // namespace viewer
