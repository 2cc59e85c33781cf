#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace viewer {

// The six mouse modes; a mode's number divided by 2 selects its hint.
enum NavigationMode : std::uint8_t {
    mode_distance = 0,
    mode_right_left = 2,
    mode_up_down = 4,
    mode_turn_beta = 6,
    mode_spatial = 8,
    mode_view_menu = 10,
};

struct NavigationState {
    std::uint8_t navigation_mode = mode_distance;
    std::array<std::string, 6> mode_hints;
    // For mode m: [m] is its direction (false: first), [m + 1] records that the
    // left button was down in this mode and has not been seen released since.
    std::array<bool, 12> direction_flags{};
};

// Built in the interface language whenever the scene tables are recreated.
std::array<std::string, 6> build_mode_hints(bool german);

}  // namespace viewer
