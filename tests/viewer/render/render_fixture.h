#pragma once
// Small scenes for the renderer tests. The "flat" view maps a point straight
// to the screen: with object_size, focal_distance and distance 1, no shifts and
// no turns, a point (x, y, z) has depth d = y + 1 and lands at
// (1 + W / 2 - x / d, 1 + H / 2 + z / d), so place() can put a point exactly
// where a case needs it.

#include <initializer_list>
#include <string>

#include "viewer/model.h"
#include "viewer/scene/scene.h"

namespace render_test {

constexpr int flat_width = 8;
constexpr int flat_height = 6;

// Any record built on the model core: the core's own, or the viewer's Program.
template <class Record = viewer::Model>
Record flat_program(int point_capacity, int polyline_capacity)
{
    Record program;
    program.option_flags.value = viewer::flag_bit(viewer::OptionFlag::black_background);
    viewer::ViewState& view = program.view;
    view.object_size = 1;
    view.focal_distance = 1;
    view.distance = 1;
    view.shift_right_left = 0;
    view.shift_up_down = 0;
    view.surface_width = flat_width;
    view.surface_height = flat_height;
    program.active_colours.ink_colour = {0xAA, 0xBB, 0xCC};
    program.active_colours.left = {64, 32, 0};
    program.active_colours.right = {0, 0, 64};
    program.colours.search_colour = {128, 0, 128};
    viewer::allocate_scene_tables(program.scene, point_capacity, polyline_capacity);
    return program;
}

// Puts point p where the flat view shows it at (screen_x, screen_y) with this depth.
inline void place(viewer::Model& program, int p, double screen_x, double screen_y, double depth = 1)
{
    viewer::ScenePoint& point = program.scene.points[static_cast<std::size_t>(p)];
    point.x = (1 + flat_width / 2 - screen_x) * depth;
    point.y = depth - 1;
    point.z = (screen_y - 1 - flat_height / 2) * depth;
    if (p > program.scene.point_count)
        program.scene.point_count = static_cast<std::int16_t>(p);
}

inline void add_polyline(viewer::Model& program, int i, std::initializer_list<int> vertices,
                         std::string label = "")
{
    viewer::Polyline& line = program.scene.polylines[static_cast<std::size_t>(i)];
    line.vertex_count = static_cast<std::int16_t>(vertices.size());
    int k = 1;
    for (int v : vertices)
        line.vertices[k++] = v;
    line.label = std::move(label);
    if (i > program.scene.polyline_count)
        program.scene.polyline_count = static_cast<std::int16_t>(i);
}

}  // namespace render_test
