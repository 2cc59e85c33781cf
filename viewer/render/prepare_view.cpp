/*
 * Brings a model's settings, saved view and pointer position together into the angles, colours and
 * stereo angle that the renderer reads. prepare_view runs the steps in a fixed order, because the
 * pointer's alpha and gamma replace the stored ones.
 */
#include "viewer/render/prepare_view.h"

#include <algorithm>
#include <numbers>

#include "viewer/scene/saved_views.h"

namespace viewer {

namespace {

constexpr double pi = std::numbers::pi;

}  // namespace

void select_active_colours(Model& model)
{
    const ColourSettings& c = model.colours;
    const bool red_blue = model.option_flags.has(OptionFlag::red_blue_glasses);
    if (model.option_flags.has(OptionFlag::black_background)) {
        model.active_colours.ink_colour = c.presentation_colour_black;
        const EyeColours& pair = red_blue ? c.eye_colours_black_red_blue : c.eye_colours_black_red_green;
        model.active_colours.left = pair.left;
        model.active_colours.right = pair.right;
    } else {
        model.active_colours.ink_colour = c.presentation_colour_white;
        const EyeColours& pair = red_blue ? c.eye_colours_white_red_blue : c.eye_colours_white_red_green;
        model.active_colours.left = pair.left;
        model.active_colours.right = pair.right;
    }
}

void take_stored_angles(ViewState& view)
{
    view.alpha_rad = view.alpha_deg * pi / 180;
    view.beta_rad = view.beta_deg * pi / 180;
    view.gamma_rad = view.gamma_deg * pi / 180;
}

void turn_by_pointer(ViewState& view, ClientPoint pointer)
{
    if (view.surface_width <= 0 || view.surface_height <= 0)
        return;
    // At width 800, x 0 gives gamma 2 pi, 400 gives pi and 800 gives 0.
    view.gamma_rad = 2 * pi * (view.surface_width - pointer.x) / view.surface_width;
    view.alpha_rad = 2 * pi * pointer.y / view.surface_height;
}

ClientPoint client_centre(const ViewState& view) { return {view.surface_width / 2, view.surface_height / 2}; }

void prepare_view(Model& model, std::optional<ClientPoint> pointer)
{
    ViewState& view = model.view;
    // Exactly 0 makes render_view draw a single image.
    view.stereo_angle = model.option_flags.has(OptionFlag::stereo_on) ? stereo_angle_on : 0.0;
    select_active_colours(model);
    // Runs before the conversion to radians, so that whatever it leaves in the stored degrees
    // counts. The inner max keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    if (apply_saved_view(model))
        pointer = ClientPoint{std::clamp<int>(view.cursor_x, 0, std::max(view.surface_width, 0)),
                              std::clamp<int>(view.cursor_y, 0, std::max(view.surface_height, 0))};
    take_stored_angles(view);
    // Comes last, since take_stored_angles would overwrite alpha and gamma; beta keeps its stored
    // value.
    if (pointer)
        turn_by_pointer(view, *pointer);
}

}  // namespace viewer
