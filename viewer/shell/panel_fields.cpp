/*
 * Turns what stands in a panel field into a stored value within that field's range.
 * dispatch_panel_command asks is_panel_field whether a control is a field and then has
 * run_field_command read it, so both switches must know the same ids. The text is always fetched
 * from the dialog's control, converted and limited before it reaches the program's state. Colours
 * are read whole: an edit of one component reads all three fields.
 */
#include "viewer/shell/panel_fields.h"

#include <cmath>

#include "common/parse_number.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"

namespace viewer {

namespace {

double field_number(const Program& program, int id)
{
    return common::parse_number(platform::window_text(dialog_control(program, DialogKind::ControlPanel, id)));
}

// Both ends belong to the range, and low must not be above high.
double limit(double value, double low, double high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// The shift fields are limited by the output area: the screen until the first
// view, load or save, the panel's client area after.
platform::Size output_area(const Program& program)
{
    return program.current_output_window ? platform::client_size(program.current_output_window)
                                         : platform::screen_size();
}

std::uint8_t colour_component(const Program& program, int id)
{
    // The limit has to come before the cast, since converting a double outside the target's range
    // is undefined. 300 becomes 255, -5 becomes 0, and 12.7 loses its fraction and becomes 12.
    return static_cast<std::uint8_t>(limit(field_number(program, id), 0, 255));
}

void read_colour_fields(const Program& program, Rgb& colour, int red_id, int green_id, int blue_id)
{
    colour.red = colour_component(program, red_id);
    colour.green = colour_component(program, green_id);
    colour.blue = colour_component(program, blue_id);
}

}  // namespace

// A new field needs a case here as well as in run_field_command; without it the dispatcher ignores
// the control.
bool is_panel_field(int control_id)
{
    switch (control_id) {
    case panel::object_size:
    case panel::focal_distance:
    case panel::right_left_shift:
    case panel::up_down_shift:
    case panel::distance:
    case panel::penetration_depth:
    case panel::presentation_red:
    case panel::presentation_green:
    case panel::presentation_blue:
    case panel::search_red:
    case panel::search_green:
    case panel::search_blue:
    case panel::find: return true;
    default: return false;
    }
}

void run_field_command(Program& program, int control_id)
{
    ViewState& view = program.view;
    switch (control_id) {
    case panel::object_size:
        // The lower bound keeps the size above zero: 0 or a negative number is stored as 1E-10.
        view.object_size = limit(field_number(program, panel::object_size), 1E-10, 1E10);
        break;
    case panel::focal_distance:
        view.focal_distance = limit(field_number(program, panel::focal_distance), 1E-10, 1E10);
        break;
    case panel::right_left_shift: {
        const double w = output_area(program).width;
        // With an output area 800 wide, 1000 is stored as 800 and -1000 as -800.
        view.shift_right_left = limit(field_number(program, panel::right_left_shift), -w, w);
        break;
    }
    case panel::up_down_shift: {
        const double h = output_area(program).height;
        view.shift_up_down = limit(field_number(program, panel::up_down_shift), -h, h);
        break;
    }
    case panel::distance: view.distance = limit(field_number(program, panel::distance), 7, 25000); break;
    case panel::penetration_depth:
        // Bounded below only: -2 becomes 0. fmax also yields 0 if the number is a NaN.
        view.penetration_depth = std::fmax(field_number(program, panel::penetration_depth), 0.0);
        break;
    case panel::presentation_red:
    case panel::presentation_green:
    case panel::presentation_blue: {
        // A reference, so that the components are written straight into the colour of the current
        // background.
        Rgb& colour = program.option_flags.has(OptionFlag::black_background)
                          ? program.colours.presentation_colour_black
                          : program.colours.presentation_colour_white;
        read_colour_fields(program, colour, panel::presentation_red, panel::presentation_green,
                           panel::presentation_blue);
        break;
    }
    case panel::search_red:
    case panel::search_green:
    case panel::search_blue:
        read_colour_fields(program, program.colours.search_colour, panel::search_red, panel::search_green,
                           panel::search_blue);
        break;
    case panel::find:
        // Stored exactly as typed, neither trimmed nor checked against the list.
        program.search_keyword =
            platform::window_text(dialog_control(program, DialogKind::ControlPanel, panel::find));
        break;
    default: break;
    }
}

}  // namespace viewer
