#pragma once

#include <cstdint>

namespace viewer {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// red + 256 * green + 65536 * blue
inline std::uint32_t colour_value(Rgb c)
{
    return c.red | (std::uint32_t{c.green} << 8) | (std::uint32_t{c.blue} << 16);
}

inline Rgb rgb_from_value(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value % 256), static_cast<std::uint8_t>((value % 65536) / 256),
            static_cast<std::uint8_t>((value % 16777216) / 65536)};
}

struct EyeColours {
    Rgb left;
    Rgb right;
    friend bool operator==(const EyeColours&, const EyeColours&) = default;
};

// The colour settings kept in the settings file, with their defaults.
struct ColourSettings {
    Rgb search_colour{128, 0, 128};
    Rgb presentation_colour_black{255, 255, 0};
    Rgb presentation_colour_white{0, 0, 0};
    EyeColours eye_colours_black_red_blue{{64, 32, 0}, {0, 0, 64}};
    EyeColours eye_colours_black_red_green{{64, 32, 0}, {0, 64, 0}};
    EyeColours eye_colours_white_red_blue{{0, 192, 192}, {192, 0, 0}};
    EyeColours eye_colours_white_red_green{{0, 192, 0}, {192, 0, 0}};
};

// The colours of the view being shown, chosen by the view command.
struct ActiveColours {
    Rgb ink_colour;
    Rgb left;
    Rgb right;
};

}  // namespace viewer
