// The system colour chooser for one colour, and the Tune dialog that changes
// the two eye-colour pairs of the selected glasses type. In the Tune dialog
// each colour button shows its colour, and while the chooser is open a
// preview beside it shows the pair with the colour being chosen.

#include "viewer/shell/colour_tuning.h"

#include <array>

#include "platform/button_swatch.h"
#include "platform/colour_chooser.h"
#include "platform/colour_preview.h"
#include "platform/message_queue.h"
#include "platform/window.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/run_viewer.h"
#include "viewer/shell/tune_preview.h"

namespace viewer {

namespace {

void choose_colour_watched(Program& program, Rgb& colour, const platform::CurrentColourWatch& watch)
{
    platform::ColourValue value = colour_value(colour);
    // A fresh table for every call: custom colours are not remembered.
    std::array<platform::ColourValue, 16> custom_colours{};
    const platform::WindowHandle tune = program.dialogs[slot(DialogKind::TuneDialog)];
    const platform::WindowHandle owner = platform::window_exists(tune) ? tune : platform::WindowHandle{};
    const platform::ColourChoice choice =
        platform::choose_colour(owner, value, custom_colours,
                                platform::colour_flag_rgb_init | platform::colour_flag_full_open, watch);
    if (choice.confirmed)
        value = choice.colour;
    colour = rgb_from_value(value);
}

void show_swatch(Program& program, int button, Rgb colour)
{
    platform::set_button_swatch(platform::find_control(program.dialogs[slot(DialogKind::TuneDialog)], button),
                                colour_value(colour));
}

void show_swatches(Program& program, const EyeColours& black, const EyeColours& white)
{
    show_swatch(program, tune::white_left, white.left);
    show_swatch(program, tune::white_right, white.right);
    show_swatch(program, tune::black_left, black.left);
    show_swatch(program, tune::black_right, black.right);
}

// Chooses one colour of `pair` with the live preview of the pair on its
// background; the preview closes with the chooser.
void choose_eye_colour(Program& program, EyeColours& pair, Rgb EyeColours::*eye, bool black_background)
{
    const std::string text = tune_preview_text(program);
    const auto watch = [&](platform::ColourValue current) {
        EyeColours shown = pair;
        shown.*eye = rgb_from_value(current);
        platform::show_colour_preview(draw_tune_preview(shown, black_background), text);
    };
    choose_colour_watched(program, pair.*eye, watch);
    platform::close_colour_preview();
}

}  // namespace

void choose_colour(Program& program, Rgb& colour) { choose_colour_watched(program, colour, {}); }

void tune_colours(Program& program, const std::string& title, EyeColours& black_pair, EyeColours& white_pair)
{
    // The dialog works on copies; every colour chosen while it is open stays.
    EyeColours black = black_pair;
    EyeColours white = white_pair;

    build_dialog(program, DialogKind::TuneDialog, title);
    show_dialog(program, DialogKind::TuneDialog);
    disable_panel(program);
    show_swatches(program, black, white);
    bool done = false;
    do {
        const platform::Event event = next_event(program, platform::Wait::UntilEvent);
        if (event.kind == platform::EventKind::ControlNotification) {
            switch (event.control_id) {
            case tune::white_left: choose_eye_colour(program, white, &EyeColours::left, false); break;
            case tune::white_right: choose_eye_colour(program, white, &EyeColours::right, false); break;
            case tune::black_left: choose_eye_colour(program, black, &EyeColours::left, true); break;
            case tune::black_right: choose_eye_colour(program, black, &EyeColours::right, true); break;
            default: break;
            }
            show_swatches(program, black, white);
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
