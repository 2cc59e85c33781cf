// The system colour chooser for one colour, and the Tune dialog that changes
// the two eye-colour pairs of the selected glasses type.

#include "viewer/shell/colour_tuning.h"

#include <array>

#include "platform/colour_chooser.h"
#include "platform/message_queue.h"
#include "platform/window.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {

void choose_colour(Program& program, Rgb& colour)
{
    platform::ColourValue value = colour_value(colour);
    // A fresh table for every call: custom colours are not remembered.
    std::array<platform::ColourValue, 16> custom_colours{};
    const platform::WindowHandle tune = program.dialogs[slot(DialogKind::TuneDialog)];
    const platform::WindowHandle owner = platform::window_exists(tune) ? tune : platform::WindowHandle{};
    const platform::ColourChoice choice = platform::choose_colour(
        owner, value, custom_colours, platform::colour_flag_rgb_init | platform::colour_flag_full_open);
    if (choice.confirmed)
        value = choice.colour;
    colour = rgb_from_value(value);
}

void tune_colours(Program& program, const std::string& title, EyeColours& black_pair, EyeColours& white_pair)
{
    // The dialog works on copies; every colour chosen while it is open stays.
    EyeColours black = black_pair;
    EyeColours white = white_pair;

    build_dialog(program, DialogKind::TuneDialog, title);
    show_dialog(program, DialogKind::TuneDialog);
    disable_panel(program);
    bool done = false;
    do {
        const platform::Event event = next_event(program, platform::Wait::UntilEvent);
        if (event.kind == platform::EventKind::ControlNotification) {
            // Rows are the backgrounds (white, black), columns the eyes (left, right).
            switch (event.control_id) {
            case tune::white_left: choose_colour(program, white.left); break;
            case tune::white_right: choose_colour(program, white.right); break;
            case tune::black_left: choose_colour(program, black.left); break;
            case tune::black_right: choose_colour(program, black.right); break;
            default: break;
            }
        } else if (event.kind == platform::EventKind::CloseRequest) {
            done = true;
        }
    } while (!done);
    platform::enable_window(program.dialogs[slot(DialogKind::ControlPanel)], true);
    destroy_dialog(program, DialogKind::TuneDialog);

    black_pair = black;
    white_pair = white;
}

}  // namespace viewer
