#pragma once

#include <array>
#include <cstdint>

#include "platform/window.h"

namespace platform {

// A colour value as the files and the chooser know it: red + 256 * green + 65536 * blue.
using ColourValue = std::uint32_t;

inline constexpr unsigned colour_flag_rgb_init = 1;   // start with the given colour
inline constexpr unsigned colour_flag_full_open = 2;  // show the custom-colour part

struct ColourChoice {
    bool confirmed = false;
    ColourValue colour = 0;
};

ColourChoice choose_colour(WindowHandle owner, ColourValue initial,
                           std::array<ColourValue, 16>& custom_colours, unsigned flags);

}  // namespace platform
