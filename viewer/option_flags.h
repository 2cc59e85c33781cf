#pragma once

#include <cstdint>

namespace viewer {

// Bits of the 32-bit option word; every other bit is kept as it was read.
enum class OptionFlag : std::int32_t {
    stereo_on = 1,
    black_background = 2,
    red_blue_glasses = 4,
    show_radii = 8,
    german = 16,
};

// The bit of a flag within the option word.
constexpr std::int32_t flag_bit(OptionFlag flag) { return static_cast<std::int32_t>(flag); }

struct OptionFlags {
    std::int32_t value = 10;  // before any settings: black background, radii shown

    bool has(OptionFlag flag) const { return (value & flag_bit(flag)) != 0; }
    void set(OptionFlag flag, bool on) { value = on ? (value | flag_bit(flag)) : (value & ~flag_bit(flag)); }
};

}  // namespace viewer
