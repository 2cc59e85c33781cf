/*
 * Generates the scenes and segment lists the render benchmark draws, and captures the lines the
 * renderer issues for a scene. A scene builder first puts the program into a stereo view of the
 * frame size and then fills the scene; record_frame renders that into a surface which notes
 * segments instead of drawing them. append_path_offsets works on one segment at a time and needs
 * no program. Random draws come from a locally seeded generator, so their number and order belong
 * to the result: one extra draw changes everything after it.
 */
#include "bench/bench_scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/surface/drawing_surface.h"
#include "viewer/render/render_view.h"
#include "viewer/scene/builtin_logo.h"

namespace bench {

// The state advances by a fixed odd step and only a copy of it is scrambled, so the mixing never
// feeds back into the sequence. The unsigned arithmetic is meant to wrap modulo 2^64.
std::uint64_t Random::next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

namespace {

void stereo_view(viewer::Program& program, Background background)
{
    const bool black = background == Background::Black;
    // Assigned as a whole, not merged: flags set earlier are cleared, so a scene is drawn with the
    // same options whatever the program did before.
    program.option_flags.value = viewer::flag_bit(viewer::OptionFlag::stereo_on) |
                                 (black ? viewer::flag_bit(viewer::OptionFlag::black_background) : 0);
    program.view.surface_width = frame_width;
    program.view.surface_height = frame_height;
    program.view.stereo_angle = viewer::stereo_angle_on;
    const viewer::EyeColours& eyes =
        black ? program.colours.eye_colours_black_red_blue : program.colours.eye_colours_white_red_blue;
    program.active_colours.left = eyes.left;
    program.active_colours.right = eyes.right;
    program.active_colours.ink_colour =
        black ? program.colours.presentation_colour_black : program.colours.presentation_colour_white;
}

}  // namespace

void make_dense_scene(viewer::Program& program, Background background)
{
    constexpr int count = viewer::max_scene_count;
    constexpr double half_width = 330;   // model units; about 943 pixels at distance 350
    constexpr double half_height = 185;  // about 529 pixels
    constexpr double half_depth = 30;
    constexpr double cell = 5;  // the nearest neighbours lie within one cell of it
    constexpr std::size_t neighbours = 6;
    // 660 / 5 + 1 = 133 columns and 370 / 5 + 1 = 75 rows. The extra one keeps a point on the far
    // edge inside the grid: x = 330 falls in column 132.
    constexpr int columns = static_cast<int>(2 * half_width / cell) + 1;
    constexpr int rows = static_cast<int>(2 * half_height / cell) + 1;

    stereo_view(program, background);
    viewer::Scene& scene = program.scene;
    // Points and polylines are numbered from 1 to count, so the tables must exist up to index
    // count before the loops below write to them.
    viewer::allocate_scene_tables(scene, count, count);
    scene.point_count = count;
    scene.polyline_count = count;
    scene.object_count = 1;

    Random random(20240611);
    // 9,975 cells for 32,767 points, a little over three in each, so the walk compares about
    // thirty points per step instead of the whole table.
    std::vector<std::vector<int>> cells(static_cast<std::size_t>(columns * rows));
    const auto cell_of = [&](const viewer::ScenePoint& p) {
        const int c = static_cast<int>((p.x + half_width) / cell);
        const int r = static_cast<int>((p.z + half_height) / cell);
        return std::pair{c, r};
    };
    for (int p = 1; p <= count; ++p) {
        viewer::ScenePoint& point = scene.points[static_cast<std::size_t>(p)];
        point.x = (random.unit() * 2 - 1) * half_width;
        point.z = (random.unit() * 2 - 1) * half_height;
        // An undulating sheet, so that neighbours on the screen are neighbours in depth too.
        point.y = half_depth * std::sin(point.x / 40) * std::cos(point.z / 30) + (random.unit() * 2 - 1);
        const auto [c, r] = cell_of(point);
        cells[static_cast<std::size_t>(r * columns + c)].push_back(p);
    }

    // One long walk, cut into polylines that each start where the previous one
    // ended, the way the curves of a model follow one another.
    std::vector<int> candidates;
    int current = 1 + random.below(count);
    for (int i = 1; i <= count; ++i) {
        viewer::Polyline& line = scene.polylines[static_cast<std::size_t>(i)];
        line.vertex_count = viewer::max_polyline_vertices;
        line.label = "DENSE/" + std::to_string(i % 100);
        for (int k = 1; k <= viewer::max_polyline_vertices; ++k) {
            line.vertices[k] = current;
            const auto [c, r] = cell_of(scene.points[static_cast<std::size_t>(current)]);
            candidates.clear();
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int cc = c + dc;
                    const int rr = r + dr;
                    if (cc < 0 || rr < 0 || cc >= columns || rr >= rows)
                        continue;
                    for (int p : cells[static_cast<std::size_t>(rr * columns + cc)])
                        if (p != current)
                            candidates.push_back(p);
                }
            // Like the edges of a mesh: the next vertex is one of the nearest.
            const viewer::ScenePoint& here = scene.points[static_cast<std::size_t>(current)];
            // Squared distance across the sheet, with y left out; for ordering the square root
            // makes no difference.
            const auto distance = [&](int p) {
                const viewer::ScenePoint& there = scene.points[static_cast<std::size_t>(p)];
                return (there.x - here.x) * (there.x - here.x) + (there.z - here.z) * (there.z - here.z);
            };
            const std::size_t nearest = std::min<std::size_t>(candidates.size(), neighbours);
            std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(nearest),
                              candidates.end(), [&](int a, int b) {
                                  // Ties go to the lower point number. Without this, partial_sort
                                  // could order equal distances differently from one standard
                                  // library to another, and the seeded pick below would take
                                  // another path.
                                  return distance(a) < distance(b) || (distance(a) == distance(b) && a < b);
                              });
            candidates.resize(nearest);
            // No step follows the last vertex, so current stays on it and becomes vertex 1 of the
            // next polyline. Where the surrounding cells hold no other point, the walk stays put
            // and repeats the vertex.
            if (!candidates.empty() && k < viewer::max_polyline_vertices)
                current =
                    candidates[static_cast<std::size_t>(random.below(static_cast<int>(candidates.size())))];
        }
    }
}

// A Fisher-Yates shuffle from the back: slot i swaps with one of slots 1 to i, possibly itself,
// and slot 0 is never touched. Points and vertex lists stay as they are; only the drawing order
// changes.
void shuffle_polylines(viewer::Scene& scene, std::uint64_t seed)
{
    Random random(seed);
    for (int i = scene.polyline_count; i > 1; --i)
        std::swap(scene.polylines[static_cast<std::size_t>(i)],
                  scene.polylines[static_cast<std::size_t>(1 + random.below(i))]);
}

void make_logo_scene(viewer::Program& program)
{
    stereo_view(program, Background::Black);
    // Drops what an earlier builder left, so that no dense points or polylines remain beside the
    // logo.
    program.scene = {};
    viewer::load_builtin_logo(program);
}

std::vector<int> make_segments(int count, double length, std::uint64_t seed)
{
    Random random(seed);
    std::vector<int> coordinates;
    coordinates.reserve(static_cast<std::size_t>(count) * 4);
    const int margin = static_cast<int>(length) + 2;
    for (int i = 0; i < count; ++i) {
        const int x0 = margin + random.below(frame_width - 2 * margin);
        const int y0 = margin + random.below(frame_height - 2 * margin);
        const double angle = random.unit() * 2 * std::numbers::pi;
        // The factor runs from 0.8 up to 1.2: a length of 10 gives segments of 8 to 12 pixels
        // before the ends are rounded.
        const double l = length * (0.8 + 0.4 * random.unit());
        coordinates.insert(coordinates.end(),
                           {x0, y0, x0 + static_cast<int>(std::lround(l * std::cos(angle))),
                            y0 + static_cast<int>(std::lround(l * std::sin(angle)))});
    }
    return coordinates;
}

namespace {

// Keeps only pen colours and lines; the other drawing calls are accepted and ignored. A pen has to
// be selected before the first line with a length, since coordinates go into the latest run.
class SegmentRecorder final : public platform::DrawingSurface {
public:
    RecordedFrame frame;

    void set_raster_op(platform::RasterOp) override {}
    void set_background_mode(platform::BackgroundMode) override {}
    void fill_background(platform::BackgroundFill, int, int) override {}
    void select_pen(platform::ColourValue colour) override
    {
        // Selecting the current colour again continues the run, so a run ends only where the
        // colour really changes.
        if (frame.runs.empty() || frame.runs.back().colour != colour)
            frame.runs.push_back({colour, {}});
    }
    void set_text_colour(platform::ColourValue) override {}
    void set_background_colour(platform::ColourValue) override {}
    void select_pattern_brush(const platform::PatternRows&) override {}
    void move_to(int x, int y) override
    {
        x_ = x;
        y_ = y;
    }
    void line_to(int x, int y) override
    {
        // Counted before the length test: after move_to(5, 5), lines to (5, 5) and (8, 5) give two
        // segments but one drawn segment, stored as 5, 5, 8, 5.
        ++frame.segments;
        if (x != x_ || y != y_) {
            ++frame.drawn_segments;
            frame.runs.back().coordinates.insert(frame.runs.back().coordinates.end(), {x_, y_, x, y});
        }
        x_ = x;
        y_ = y;
    }
    void ellipse(int, int, int, int) override {}

private:
    int x_ = 0;
    int y_ = 0;
};

}  // namespace

void append_path_offsets(const int* segment, int width, int height, std::vector<std::uint32_t>& offsets)
{
    const int dx = segment[2] - segment[0];
    const int dy = segment[3] - segment[1];
    const bool x_major = std::abs(dx) >= std::abs(dy);
    const long long major = std::max(std::abs(dx), std::abs(dy));
    const long long minor = std::min(std::abs(dx), std::abs(dy));
    // From (0, 0) to (4, 2), major is 4 and minor 2, so across runs 0, 1, 1, 2 and the pixels are
    // (0, 0), (1, 1), (2, 1), (3, 2). A single point has major 0: the loop is skipped and nothing
    // divides by zero.
    for (long long i = 0; i < major; ++i) {
        // The nearest minor position, halves towards the end point.
        const long long across = (2 * i * minor + major) / (2 * major);
        const long long x = segment[0] + (x_major ? i : across) * (dx < 0 ? -1 : 1);
        const long long y = segment[1] + (x_major ? across : i) * (dy < 0 ? -1 : 1);
        if (x >= 0 && y >= 0 && x < width && y < height)
            offsets.push_back(static_cast<std::uint32_t>(y * width + x));
    }
}

RecordedFrame record_frame(viewer::Program& program)
{
    SegmentRecorder recorder;
    platform::DrawingSurface* previous = program.current_surface;
    // The recorder lives only in this call, so the previous surface must be put back before
    // returning or the program would keep a dangling pointer.
    program.current_surface = &recorder;
    viewer::render_view(program);
    program.current_surface = previous;
    return recorder.frame;
}

}  // namespace bench
