#include "viewer/shell/tune_preview.h"

#include "viewer/export/stereo_pair.h"
#include "viewer/messages.h"
#include "viewer/render/render_view.h"

namespace viewer {

namespace {

// A cube of side 40 about the origin: two squares and four edges.
void make_cube(Scene& scene)
{
    constexpr double corners[8][3] = {{-20, -20, -20}, {20, -20, -20}, {20, 20, -20}, {-20, 20, -20},
                                      {-20, -20, 20},  {20, -20, 20},  {20, 20, 20},  {-20, 20, 20}};
    constexpr int lines[6][5] = {{1, 2, 3, 4, 1}, {5, 6, 7, 8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
    constexpr int counts[6] = {5, 5, 2, 2, 2, 2};
    allocate_scene_tables(scene, 8, 6);
    for (int p = 0; p < 8; ++p) {
        ScenePoint& point = scene.points[static_cast<std::size_t>(p + 1)];
        point.x = corners[p][0];
        point.y = corners[p][1];
        point.z = corners[p][2];
    }
    for (int i = 0; i < 6; ++i) {
        Polyline& line = scene.polylines[static_cast<std::size_t>(i + 1)];
        line.vertex_count = static_cast<std::int16_t>(counts[i]);
        for (int k = 0; k < counts[i]; ++k)
            line.vertices[k + 1] = lines[i][k];
    }
    scene.point_count = 8;
    scene.polyline_count = 6;
    scene.object_count = 1;
}

// One panel: the cube as the view draws it, in these eye colours.
platform::RasterSurface preview_panel(Program& cube, Rgb left, Rgb right)
{
    platform::RasterSurface image(tune_preview_panel, tune_preview_panel);
    cube.active_colours.left = left;
    cube.active_colours.right = right;
    cube.current_surface = &image;
    render_view(cube);
    cube.current_surface = nullptr;
    return image;
}

}  // namespace

platform::RasterSurface draw_tune_preview(const EyeColours& pair, bool black_background)
{
    Program cube;
    make_cube(cube.scene);
    cube.option_flags.value = 0;
    cube.option_flags.set(OptionFlag::black_background, black_background);
    ViewState& view = cube.view;
    view.surface_width = tune_preview_panel;
    view.surface_height = tune_preview_panel;
    view.distance = 200;
    view.focal_distance = 10;
    view.object_size = 35;
    view.shift_up_down = 0;
    view.alpha_rad = 0.45;
    view.gamma_rad = 0.6;
    // Wider apart than in a view, so that each eye's lines are seen on their own.
    view.stereo_angle = 0.06;
    // The colour that changes nothing under the raster operation draws "no" eye.
    const Rgb none = black_background ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    platform::RasterSurface picture(3 * tune_preview_panel, tune_preview_panel);
    place_picture(picture, preview_panel(cube, pair.left, none), 0);
    place_picture(picture, preview_panel(cube, none, pair.right), tune_preview_panel);
    place_picture(picture, preview_panel(cube, pair.left, pair.right), 2 * tune_preview_panel);
    return picture;
}

std::string tune_preview_text(const Program& program)
{
    return std::string(messages::tune_preview_hint.in(is_german(program)));
}

}  // namespace viewer
