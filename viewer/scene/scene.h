#pragma once
// The one scene of the viewer: flat tables of points and polylines indexed by
// global numbers, 1-based (entry 0 of each table exists and is never filled).

#include <cstdint>
#include <string>
#include <vector>

namespace viewer {

inline constexpr int max_scene_count = 32767;  // counts and point numbers are signed 16-bit
inline constexpr int max_polyline_vertices = 38;

struct ScenePoint {
    double x = 0;
    double y = 0;  // the depth axis of the renderer
    double z = 0;
    double radius = 0;
    std::string label;
    // Projection results of the eye image drawn last, written by the renderer.
    // Screen positions are kept wider than 16 bits so that a point far outside
    // the picture can never wrap around into it.
    double depth = 0;
    std::int32_t screen_x = 0;
    std::int32_t screen_y = 0;
};

struct Polyline {
    std::int16_t vertex_count = 0;  // below 1: no vertices
    // Slots 1 .. vertex_count hold global point numbers; slot 0 is unused.
    // Kept as 32-bit so that a number computed beyond the table stays beyond it.
    std::int32_t vertices[max_polyline_vertices + 1] = {};
    std::string label;
};

struct Scene {
    std::int16_t point_count = 0;
    std::int16_t polyline_count = 0;
    std::int16_t object_count = 0;
    std::vector<ScenePoint> points;   // index 0 .. point capacity
    std::vector<Polyline> polylines;  // index 0 .. polyline capacity
};

inline int point_capacity(const Scene& scene) { return static_cast<int>(scene.points.size()) - 1; }
inline int polyline_capacity(const Scene& scene) { return static_cast<int>(scene.polylines.size()) - 1; }

// True when `number` names an entry of the point table (0 included: it is the
// origin). Every access by a number read from a file or computed goes through this.
inline bool is_point_in_table(const Scene& scene, long long number)
{
    return number >= 0 && number < static_cast<long long>(scene.points.size());
}
inline bool is_polyline_in_table(const Scene& scene, long long number)
{
    return number >= 0 && number < static_cast<long long>(scene.polylines.size());
}

// Replaces the tables by empty ones of the given capacities (negative ones are
// taken as 0). The counts are left to the caller.
void allocate_scene_tables(Scene& scene, int point_capacity, int polyline_capacity);

}  // namespace viewer
