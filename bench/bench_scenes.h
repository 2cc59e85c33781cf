#pragma once
// The scenes and segment sets the render benchmark draws, all generated from
// fixed seeds so that every run draws exactly the same picture.

#include <cstdint>
#include <vector>

#include "viewer/program.h"

namespace bench {

inline constexpr int frame_width = 1920;
inline constexpr int frame_height = 1080;

// A small deterministic generator (SplitMix64), the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Uniform in [0, n).
    int below(int n) { return static_cast<int>(unit() * n); }

private:
    std::uint64_t state_;
};

enum class Background { Black, White };

// 32,767 points on an undulating sheet in front of the viewer and 32,767
// polylines of 38 vertices, each a random walk between nearby points
// (4.45 pixels per segment on average), seen in stereo over 1920 x 1080.
void make_dense_scene(viewer::Program& program, Background background);

// The same polylines in a seeded random order, so that consecutive polylines
// lie far apart: the case where the frame's memory is touched at random.
void shuffle_polylines(viewer::Scene& scene, std::uint64_t seed);

// The built-in logo in stereo on black, fitted to 1920 x 1080.
void make_logo_scene(viewer::Program& program);

// Segments inside a 1920 x 1080 frame, as x0, y0, x1, y1 quadruples, with
// random directions and lengths close to `length` pixels.
std::vector<int> make_segments(int count, double length, std::uint64_t seed);

// One run of polylines of the same colour, as the renderer issued them.
struct SegmentRun {
    std::uint32_t colour = 0;      // red + 256 * green + 65536 * blue
    std::vector<int> coordinates;  // x0, y0, x1, y1 per segment
};

struct RecordedFrame {
    std::vector<SegmentRun> runs;
    long long segments = 0;        // move/line pairs issued
    long long drawn_segments = 0;  // of them, those with a length (not a single point)
};

// Appends the buffer offsets of the pixels a line from (segment[0],
// segment[1]) to (segment[2], segment[3]) sets in a width x height frame:
// its path without the end point, the pixels outside the frame left out.
void append_path_offsets(const int* segment, int width, int height, std::vector<std::uint32_t>& offsets);

// The segments render_view issues for the program's scene and view.
RecordedFrame record_frame(viewer::Program& program);

}  // namespace bench
