#include "viewer/shell/panel_fields.h"

#include <cmath>

#include "common/parse_number.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "viewer/shell/dialog_layout.h"

namespace viewer {

namespace {

double field_number(const Program& program, int id)
{
    return common::parse_number(platform::window_text(dialog_control(program, ControlPanel, id)));
}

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
    return static_cast<std::uint8_t>(limit(field_number(program, id), 0, 255));
}

void read_colour_fields(const Program& program, Rgb& colour, int red_id, int green_id, int blue_id)
{
    colour.red = colour_component(program, red_id);
    colour.green = colour_component(program, green_id);
    colour.blue = colour_component(program, blue_id);
}

}  // namespace

bool is_panel_field(int control_id)
{
    switch (control_id) {
    case 108:
    case 110:
    case 112:
    case 114:
    case 116:
    case 163:
    case 128:
    case 130:
    case 132:
    case 140:
    case 142:
    case 144:
    case 149: return true;
    default: return false;
    }
}

void run_field_command(Program& program, int control_id)
{
    ViewState& view = program.view;
    switch (control_id) {
    case 108: view.object_size = limit(field_number(program, 108), 1E-10, 1E10); break;
    case 110: view.focal_distance = limit(field_number(program, 110), 1E-10, 1E10); break;
    case 112: {
        const double w = output_area(program).width;
        view.shift_right_left = limit(field_number(program, 112), -w, w);
        break;
    }
    case 114: {
        const double h = output_area(program).height;
        view.shift_up_down = limit(field_number(program, 114), -h, h);
        break;
    }
    case 116: view.distance = limit(field_number(program, 116), 7, 25000); break;
    case 163: view.penetration_depth = std::fmax(field_number(program, 163), 0.0); break;
    case 128:
    case 130:
    case 132: {
        Rgb& colour = program.option_flags.has(black_background) ? program.colours.presentation_colour_black
                                                                 : program.colours.presentation_colour_white;
        read_colour_fields(program, colour, 128, 130, 132);
        break;
    }
    case 140:
    case 142:
    case 144: read_colour_fields(program, program.colours.search_colour, 140, 142, 144); break;
    case 149:
        program.search_keyword = platform::window_text(dialog_control(program, ControlPanel, 149));
        break;
    default: break;
    }
}

}  // namespace viewer
