#pragma once

#include <cstdint>

#include "viewer/model.h"

namespace viewer {

// Who draws the two eye images: by default both at once on two threads when
// the machine has two cores or more and the scene is large enough to gain,
// else one after the other; the picture is the same either way.
enum class EyeThreads { Automatic, One, Two };

// Draws the whole picture, background included, on model.current_surface
// (nothing when there is none), at model.view.surface_width x surface_height.
// Leaves the projection of the eye image drawn last in the scene's points.
// Two threads draw only on a raster surface of the picture's size.
void render_view(Model& model, EyeThreads threads = EyeThreads::Automatic);

// The rotation of one eye image: alpha, beta and gamma + eye_angle.
struct RotationTrig {
    double cos_alpha = 1, sin_alpha = 0;
    double cos_beta = 1, sin_beta = 0;
    double cos_gamma = 1, sin_gamma = 0;
};

RotationTrig set_eye_rotation(const ViewState& view, double eye_angle);

// Computed from the view at the start of every rendering.
struct PerRenderValues {
    double centre_x = 0;          // object_size / distance + surface_width * 0.5
    double centre_y = 0;          // object_size / distance + surface_height * 0.5
    double projection_scale = 0;  // focal_distance * object_size
};

PerRenderValues per_render_values(const ViewState& view);

// A point's projection before its screen position is made an integer.
struct Projection {
    double depth = 0;  // -1 where the depth is exactly zero
    double screen_x = 0;
    double screen_y = 0;
};

Projection project(const ViewState& view, const PerRenderValues& values, const RotationTrig& trig, double x,
                   double y, double z);

// Truncation toward zero that saturates at the limits of 32 bits (NaN gives
// the lowest value), so a point far outside the picture stays far outside.
std::int32_t screen_coordinate(double value);

// Projects point p of the scene; writes its depth, screen_x and screen_y.
// A number outside the point table changes nothing.
void project_point(Model& model, const PerRenderValues& values, const RotationTrig& trig, int p);

}  // namespace viewer
