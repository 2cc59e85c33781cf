#pragma once

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle given by its top-left corner and its size, in pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Every captioned top-level window has a 4-pixel frame and a 19-pixel caption,
// whatever the desktop draws, so the client area is the outer size less this.
inline constexpr Size frame_allowance{8, 27};

inline Size client_size_for_outer(Size outer)
{
    return {outer.width - frame_allowance.width, outer.height - frame_allowance.height};
}

}  // namespace platform
