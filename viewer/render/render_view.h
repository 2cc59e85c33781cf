#pragma once

#include <cstdint>

#include "viewer/shell/program.h"

namespace viewer {

// Draws the whole picture, background included, on program.current_surface.
void render_view(Program& program);

// The rotation of one eye image: alpha, beta and gamma + eye_angle.
struct RotationTrig {
    double cos_alpha = 1, sin_alpha = 0;
    double cos_beta = 1, sin_beta = 0;
    double cos_gamma = 1, sin_gamma = 0;
};

RotationTrig set_eye_rotation(const ViewState& view, double eye_angle);

// Projects point p of the scene; writes its depth, screen_x and screen_y.
void project_point(Program& program, const RotationTrig& trig, int p);

}  // namespace viewer
