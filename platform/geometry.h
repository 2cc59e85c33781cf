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

// The frame a captioned top-level window is taken to have, whatever the
// desktop draws: a dialog has a 4-pixel frame and a 19-pixel caption, the view
// window a 1-pixel border and the caption (saved views restore the pointer
// relying on its client area starting at screen (1, 20)).
struct FrameInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline constexpr FrameInsets dialog_frame{4, 23, 4, 4};
inline constexpr FrameInsets view_window_frame{1, 20, 1, 1};

inline Size client_size_for_outer(Size outer, FrameInsets frame = dialog_frame)
{
    return {outer.width - frame.left - frame.right, outer.height - frame.top - frame.bottom};
}

}  // namespace platform
