#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace viewer {

// The six mouse modes; a mode's number divided by 2 selects its hint.
enum class NavigationMode : std::uint8_t {
    distance = 0,
    right_left = 2,
    up_down = 4,
    turn_beta = 6,
    spatial = 8,
    view_menu = 10,
};

inline constexpr int navigation_mode_count = 6;

// The number of a mode, which is also the index of its direction flag.
constexpr std::size_t mode_number(NavigationMode mode) { return static_cast<std::size_t>(mode); }

// One of the six modes for any stored number, so that the mode and its
// direction flags always stay within their tables.
constexpr NavigationMode valid_mode(NavigationMode mode)
{
    return static_cast<NavigationMode>(mode_number(mode) % (2 * navigation_mode_count) / 2 * 2);
}

// The mode the right button selects after `mode`: the next one, after the
// last the first.
constexpr NavigationMode next_mode(NavigationMode mode)
{
    return static_cast<NavigationMode>((mode_number(valid_mode(mode)) + 2) % (2 * navigation_mode_count));
}

struct NavigationState {
    NavigationMode navigation_mode = NavigationMode::distance;
    std::array<std::string, 6> mode_hints;
    // For mode m: [m] is its direction (false: first), [m + 1] records that the
    // left button was down in this mode and has not been seen released since.
    std::array<bool, 12> direction_flags{};
};

// Built in the interface language whenever the scene tables are recreated.
std::array<std::string, 6> build_mode_hints(bool german);

}  // namespace viewer
