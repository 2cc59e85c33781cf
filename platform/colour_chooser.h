#pragma once

#include <array>
#include <cstdint>
#include <functional>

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

// Told the chooser's current colour while it is open: once when it opens
// and again whenever the user changes it, before any OK or Cancel.
using CurrentColourWatch = std::function<void(ColourValue current)>;

ColourChoice choose_colour(WindowHandle owner, ColourValue initial,
                           std::array<ColourValue, 16>& custom_colours, unsigned flags,
                           const CurrentColourWatch& watch = {});

}  // namespace platform
