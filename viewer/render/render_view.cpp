// The stereo renderer: projects every point once per eye image and draws the
// polylines (and, as an option, a filled circle around each point with a
// radius) on the current drawing surface, the left eye first.

#include "viewer/render/render_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/surface/drawing_surface.h"

namespace viewer {

namespace {

using platform::ColourValue;
using platform::DrawingSurface;

// Eight rows of the radius circles' fill; drawn with pen and background colour
// set alike, so the fill is solid.
constexpr platform::PatternRows radius_pattern{0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11};
constexpr ColourValue white_value = 0xFFFFFF;
constexpr ColourValue black_value = 0;
// A circle this large around a point inside the picture covers all of it,
// so larger radii are drawn as this one and box coordinates cannot overflow.
constexpr std::int64_t largest_radius = std::int64_t{1} << 29;

// What the polyline pass needs of a segment end, packed per entry of the
// point table so that the pass reads one small record per vertex.
struct SegmentEnd {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t flags = 0;
};
constexpr std::uint8_t within_bounds = 1;  // -W <= x <= 2W and -H <= y <= 2H
constexpr std::uint8_t drawable_end = 2;   // within the bounds and deeper than the penetration depth

class Renderer {
public:
    Renderer(Program& program, DrawingSurface& surface)
        : program_(program), scene_(program.scene), view_(program.view), surface_(surface),
          values_(per_render_values(program.view)), width_(program.view.surface_width),
          height_(program.view.surface_height), black_(program.option_flags.has(black_background)),
          radii_(program.option_flags.has(show_radii)), ends_(scene_.points.size())
    {
    }

    void single_image()
    {
        trig_ = set_eye_rotation(view_, 0);
        drawing_setup();
        if (radii_) {
            surface_.select_pattern_brush(radius_pattern);
            set_pen_and_background(black_ ? white_value : black_value);
            circle_pass();
        } else {
            project_all();
        }
        polyline_pass(colour_value(program_.active_colours.ink_colour),
                      colour_value(program_.colours.search_colour));
    }

    void two_eye_images()
    {
        const ColourValue left = colour_value(program_.active_colours.left);
        const ColourValue right = colour_value(program_.active_colours.right);
        trig_ = set_eye_rotation(view_, -view_.stereo_angle);
        drawing_setup();
        if (radii_) {
            surface_.select_pattern_brush(radius_pattern);
            set_pen_and_background(left);
            circle_pass();
            polyline_pass(left, black_value);
            set_pen_and_background(right);
            trig_ = set_eye_rotation(view_, view_.stereo_angle);
            circle_pass();
            polyline_pass(right, black_value);
        } else {
            project_all();
            polyline_pass(left, black_value);
            trig_ = set_eye_rotation(view_, view_.stereo_angle);
            project_all();
            polyline_pass(right, black_value);
        }
    }

private:
    int last_point() const { return std::min<int>(scene_.point_count, static_cast<int>(scene_.points.size()) - 1); }

    void drawing_setup()
    {
        surface_.set_raster_op(black_ ? platform::RasterOp::MergePen : platform::RasterOp::MaskPen);
        surface_.set_background_mode(platform::BackgroundMode::Transparent);
        surface_.fill_background(black_ ? platform::BackgroundFill::Black : platform::BackgroundFill::White, width_,
                                 height_);
    }

    void set_pen(ColourValue colour)
    {
        surface_.select_pen(colour);
        surface_.set_text_colour(colour);
    }

    void set_pen_and_background(ColourValue colour)
    {
        set_pen(colour);
        surface_.set_background_colour(colour);
    }

    void project_one(int p) { project_point(program_, values_, trig_, p); }

    // Segment ends of every table entry, from the stored projection: entries
    // the passes do not project (point 0, entries beyond point_count) keep
    // whatever they hold.
    void collect_ends()
    {
        const std::int64_t w = width_;
        const std::int64_t h = height_;
        const double penetration = view_.penetration_depth;
        for (std::size_t p = 0; p < ends_.size(); ++p) {
            const ScenePoint& point = scene_.points[p];
            const std::int64_t x = point.screen_x;
            const std::int64_t y = point.screen_y;
            const bool within = x >= -w && x <= 2 * w && y >= -h && y <= 2 * h;
            const bool deep = point.depth > penetration;
            ends_[p] = {point.screen_x, point.screen_y,
                        static_cast<std::uint8_t>((within ? within_bounds : 0) | (within && deep ? drawable_end : 0))};
        }
    }

    void project_all()
    {
        const int last = last_point();
        for (int p = 1; p <= last; ++p)
            project_one(p);
        collect_ends();
    }

    void circle_pass()
    {
        const int last = last_point();
        for (int p = 1; p <= last; ++p) {
            project_one(p);
            const ScenePoint& point = scene_.points[static_cast<std::size_t>(p)];
            if (!(point.radius > 0) || !(point.depth > view_.penetration_depth))
                continue;
            if (point.screen_x < 0 || point.screen_x > width_ || point.screen_y < 0 || point.screen_y > height_)
                continue;
            const double radius = std::trunc(point.radius * view_.focal_distance / point.depth + 1);
            if (std::isnan(radius))
                continue;
            const auto r = static_cast<std::int64_t>(
                std::clamp(radius, -static_cast<double>(largest_radius), static_cast<double>(largest_radius)));
            const std::int64_t x = point.screen_x;
            const std::int64_t y = point.screen_y;
            surface_.ellipse(clamp_int(x - r), clamp_int(y - r), clamp_int(x + r + 1), clamp_int(y + r + 1));
        }
        collect_ends();
    }

    static int clamp_int(std::int64_t value)
    {
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    }

    SegmentEnd end_of(std::int32_t vertex) const
    {
        // A number outside the table is no drawable end.
        if (vertex < 0 || static_cast<std::size_t>(vertex) >= ends_.size())
            return {};
        return ends_[static_cast<std::size_t>(vertex)];
    }

    void polyline_pass(ColourValue colour, ColourValue hit_colour)
    {
        const std::string& keyword = program_.search_keyword;
        const int last = std::min<int>(scene_.polyline_count, static_cast<int>(scene_.polylines.size()) - 1);
        for (int i = 1; i <= last; ++i) {
            const Polyline& line = scene_.polylines[static_cast<std::size_t>(i)];
            // An empty search word is never found.
            const bool hit = !keyword.empty() && line.label.find(keyword) != std::string::npos;
            set_pen(hit ? hit_colour : colour);
            const int count = std::clamp<int>(line.vertex_count, 0, max_polyline_vertices);
            if (count == 0)
                continue;
            SegmentEnd start = end_of(line.vertices[1]);
            for (int k = 1; k <= count; ++k) {
                const SegmentEnd end = end_of(line.vertices[k]);
                // Only the second vertex's depth counts.
                if ((start.flags & within_bounds) != 0 && (end.flags & drawable_end) != 0) {
                    surface_.move_to(start.x, start.y);
                    surface_.line_to(end.x, end.y);
                }
                start = end;
            }
        }
    }

    Program& program_;
    Scene& scene_;
    const ViewState& view_;
    DrawingSurface& surface_;
    const PerRenderValues values_;
    const int width_;
    const int height_;
    const bool black_;
    const bool radii_;
    RotationTrig trig_;
    std::vector<SegmentEnd> ends_;
};

}  // namespace

RotationTrig set_eye_rotation(const ViewState& view, double eye_angle)
{
    const double gamma = view.gamma_rad + eye_angle;
    return {std::cos(view.alpha_rad), std::sin(view.alpha_rad), std::cos(view.beta_rad),
            std::sin(view.beta_rad),  std::cos(gamma),          std::sin(gamma)};
}

PerRenderValues per_render_values(const ViewState& view)
{
    const double offset = view.object_size / view.distance;
    return {offset + view.surface_width * 0.5, offset + view.surface_height * 0.5,
            view.focal_distance * view.object_size};
}

Projection project(const ViewState& view, const PerRenderValues& values, const RotationTrig& trig, double x,
                   double y, double z)
{
    // About x by alpha, about the turned y by beta, about the vertical by gamma.
    const double t1 = y * trig.cos_alpha - z * trig.sin_alpha;
    const double t2 = y * trig.sin_alpha + z * trig.cos_alpha;
    const double t3 = x * trig.cos_beta - t2 * trig.sin_beta;
    const double v = x * trig.sin_beta + t2 * trig.cos_beta;
    const double h = t3 * trig.cos_gamma - t1 * trig.sin_gamma;
    const double d0 = t3 * trig.sin_gamma + t1 * trig.cos_gamma + view.distance;
    const double depth = d0 == 0 ? -1 : d0;
    return {depth, values.centre_x - (h + view.shift_right_left) * values.projection_scale / depth,
            values.centre_y + (v + view.shift_up_down) * values.projection_scale / depth};
}

std::int32_t screen_coordinate(double value)
{
    constexpr double low = -2147483648.0;
    constexpr double high = 2147483648.0;
    if (!(value >= low))  // NaN included
        return std::numeric_limits<std::int32_t>::min();
    if (value >= high)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

void project_point(Program& program, const PerRenderValues& values, const RotationTrig& trig, int p)
{
    if (!is_point_in_table(program.scene, p))
        return;
    ScenePoint& point = program.scene.points[static_cast<std::size_t>(p)];
    const Projection projected = project(program.view, values, trig, point.x, point.y, point.z);
    point.depth = projected.depth;
    point.screen_x = screen_coordinate(projected.screen_x);
    point.screen_y = screen_coordinate(projected.screen_y);
}

void render_view(Program& program)
{
    if (program.current_surface == nullptr)
        return;
    Renderer renderer(program, *program.current_surface);
    if (program.view.stereo_angle == 0)
        renderer.single_image();
    else
        renderer.two_eye_images();
}

}  // namespace viewer
