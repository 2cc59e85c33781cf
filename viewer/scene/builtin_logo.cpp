// The built-in logo: a double rectangular frame around the characters "3",
// "-" and "D", shown whenever no model could be loaded.

#include "viewer/scene/builtin_logo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "viewer/render/fit_view.h"
#include "viewer/scene/allocate_scene.h"

namespace viewer {

namespace {

struct LogoPoint {
    double x, y, z;
};

// Points 1 to 16: the frame, four rectangles (outer at +-65 by +-40, inner at
// +-60 by +-35, each at z = 17 and z = -17). Points 17 to 53: the characters
// in the plane z = 7.
constexpr LogoPoint logo_points[] = {
    {-65, -40, 17},  {-65, 40, 17},  {65, 40, 17},    {65, -40, 17},  {-60, -35, 17}, {-60, 35, 17},
    {60, 35, 17},    {60, -35, 17},  {-65, -40, -17}, {-65, 40, -17}, {65, 40, -17},  {65, -40, -17},
    {-60, -35, -17}, {-60, 35, -17}, {60, 35, -17},   {60, -35, -17}, {-50, 10, 7},   {-50, 20, 7},
    {-45, 25, 7},    {-20, 25, 7},   {-15, 20, 7},    {-15, 5, 7},    {-20, 0, 7},    {-15, -5, 7},
    {-15, -20, 7},   {-20, -25, 7},  {-45, -25, 7},   {-50, -20, 7},  {-50, -10, 7},  {-35, -10, 7},
    {-35, -15, 7},   {-30, -15, 7},  {-30, -5, 7},    {-42, -5, 7},   {-42, 5, 7},    {-30, 5, 7},
    {-30, 15, 7},    {-35, 15, 7},   {-35, 10, 7},    {-10, -5, 7},   {-10, 5, 7},    {10, 5, 7},
    {10, -5, 7},     {15, -25, 7},   {15, 25, 7},     {45, 25, 7},    {50, 20, 7},    {50, -20, 7},
    {45, -25, 7},    {30, -15, 7},   {30, 15, 7},     {35, 15, 7},    {35, -15, 7},
};

// One line of the logo as point numbers counted from 1, the way the scene counts them. Slots past
// `vertex_count` are filler and are not copied into the scene.
struct LogoPolyline {
    std::int16_t vertex_count;
    std::int16_t vertices[5];
};

// A polyline that closes repeats its first point.
constexpr LogoPolyline logo_polylines[] = {
    {5, {1, 2, 3, 4, 1}},
    {5, {5, 6, 7, 8, 5}},
    {5, {9, 10, 11, 12, 9}},
    {5, {13, 14, 15, 16, 13}},
    {2, {9, 1}},
    {2, {13, 5}},
    {2, {14, 6}},
    {2, {10, 2}},
    {2, {11, 3}},
    {2, {15, 7}},
    {2, {16, 8}},
    {2, {12, 4}},
    {5, {17, 18, 19, 20, 21}},
    {5, {21, 22, 23, 24, 25}},
    {5, {25, 26, 27, 28, 29}},
    {5, {29, 30, 31, 32, 33}},
    {5, {33, 34, 35, 36, 37}},
    {4, {37, 38, 39, 17}},
    {5, {40, 41, 42, 43, 40}},
    {5, {44, 45, 46, 47, 48}},
    {3, {48, 49, 44}},
    {5, {50, 51, 52, 53, 50}},
};

struct LabelRange {
    int first, last;
    const char* text;
};

// The logo's labels carry no object name in front.
constexpr LabelRange label_ranges[] = {{1, 12, "Rahmen"}, {13, 18, "3"}, {19, 19, "-"}, {20, 22, "D"}};

constexpr int logo_point_count = sizeof logo_points / sizeof logo_points[0];
constexpr int logo_polyline_count = sizeof logo_polylines / sizeof logo_polylines[0];
// Stops the build when a table changes size, because the label ranges are written for exactly
// these 22 lines and would otherwise drift from the shapes they name.
static_assert(logo_point_count == 53 && logo_polyline_count == 22);

}  // namespace

void load_builtin_logo(Model& model)
{
    Scene& scene = model.scene;
    // One count at zero is enough to bring in the logo: a scene with points but no lines is
    // replaced as well.
    if (scene.point_count != 0 && scene.polyline_count != 0)
        return;
    // The counts have to be set here, since allocate_scene creates the tables but leaves the
    // counts alone.
    scene.point_count = logo_point_count;
    scene.polyline_count = logo_polyline_count;
    scene.object_count = 1;
    allocate_scene(model, logo_point_count, logo_polyline_count);

    // Scene entries are used from index 1 while the logo's arrays start at 0, hence the shift by
    // one: scene point 53 comes from logo_points[52].
    for (int p = 1; p <= logo_point_count; ++p) {
        ScenePoint& point = scene.points[static_cast<std::size_t>(p)];
        const LogoPoint& source = logo_points[p - 1];
        point.x = source.x;
        point.y = source.y;
        point.z = source.z;
    }
    // Runs only once the coordinates are in place, because the distance is derived from the
    // scene's points.
    fit_view_to_scene(model);

    // The vertices need no renumbering: the logo is the only object, so its point numbers are also
    // the scene's point numbers.
    for (int i = 1; i <= logo_polyline_count; ++i) {
        Polyline& line = scene.polylines[static_cast<std::size_t>(i)];
        const LogoPolyline& source = logo_polylines[i - 1];
        line.vertex_count = source.vertex_count;
        for (int k = 1; k <= source.vertex_count; ++k)
            line.vertices[k] = source.vertices[k - 1];
    }
    for (const LabelRange& range : label_ranges)
        for (int i = range.first; i <= range.last; ++i)
            scene.polylines[static_cast<std::size_t>(i)].label = range.text;
}

}  // namespace viewer
