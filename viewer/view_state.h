#pragma once

#include <cstdint>

namespace viewer {

// Every camera and projection parameter of the viewer.
struct ViewState {
    double object_size = 100;
    double focal_distance = 10;
    double shift_right_left = 0;
    double shift_up_down = -1;
    double distance = 350;
    double penetration_depth = 0;
    double alpha_deg = 0;
    double beta_deg = 0;
    double gamma_deg = 0;
    double alpha_rad = 0;
    double beta_rad = 0;
    double gamma_rad = 0;
    double stereo_angle = 0;
    std::int16_t cursor_x = 0;
    std::int16_t cursor_y = 0;
    // The drawing surface size in pixels: the client area of the current output window.
    int surface_width = 0;
    int surface_height = 0;

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

// 0.5 degree in radians, rounded to eleven decimal places.
inline constexpr double stereo_angle_on = 0.00872664626;

}  // namespace viewer
