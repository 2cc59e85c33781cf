// The stereo renderer: projects every point once per eye image and draws the
// polylines (and, as an option, a filled circle around each point with a
// radius) on the current drawing surface, the left eye first.

#include "viewer/render/render_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/surface/drawing_surface.h"
#include "platform/surface/eye_mask.h"
#include "platform/surface/raster_surface.h"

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

// What the polyline pass needs of a segment end, per entry of the point
// table, in small dense arrays: a screen position and two flags.
struct ScreenPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
static_assert(sizeof(ScreenPosition) == 2 * sizeof(int) && offsetof(platform::Segment, y0) == sizeof(int) &&
              offsetof(platform::Segment, y1) == 3 * sizeof(int));
constexpr std::uint8_t within_bounds = 1;  // -W <= x <= 2W and -H <= y <= 2H
constexpr std::uint8_t drawable_end = 2;   // within the bounds and deeper than the penetration depth

// The projection of one point as the passes read it.
struct Projected {
    double depth = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Below this many vertices in the scene, starting a thread and combining two
// buffers costs more than drawing one eye image saves.
constexpr long long parallel_vertex_threshold = 50'000;

class Renderer {
public:
    // With Projections::Own the projections go to the renderer's own table
    // (which starts as a copy of the scene's) instead of the scene's points:
    // for an eye image drawn beside the other one on another thread.
    enum class Projections { InScene, Own };

    // The tables of one renderer, kept from frame to frame so that no frame
    // allocates (and faults in) new ones.
    struct Tables {
        std::vector<ScreenPosition> positions;
        std::vector<std::uint8_t> flags;
        std::vector<Projected> own;
    };

    Renderer(Model& program, DrawingSurface& surface, Projections projections = Projections::InScene)
        : Renderer(program, surface, projections == Projections::Own ? kept_tables(1) : kept_tables(0),
                   projections)
    {
    }

    Renderer(Model& program, DrawingSurface& surface, Tables& tables, Projections projections)
        : program_(program), scene_(program.scene), view_(program.view), surface_(surface),
          raster_(dynamic_cast<platform::RasterSurface*>(&surface)),
          mask_(dynamic_cast<platform::EyeMask*>(&surface)), values_(per_render_values(program.view)),
          width_(program.view.surface_width), height_(program.view.surface_height),
          black_(program.option_flags.has(OptionFlag::black_background)),
          radii_(program.option_flags.has(OptionFlag::show_radii)), positions_(tables.positions),
          flags_(tables.flags), own_projection_(projections == Projections::Own), own_(tables.own)
    {
        positions_.assign(scene_.points.size() + 1, {});
        flags_.assign(scene_.points.size() + 1, 0);
        own_.clear();
        if (own_projection_) {
            own_.reserve(scene_.points.size());
            for (const ScenePoint& point : scene_.points)
                own_.push_back({point.depth, point.screen_x, point.screen_y});
        }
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

    // The background and what both eye images share.
    void eye_setup()
    {
        drawing_setup();
        if (radii_)
            surface_.select_pattern_brush(radius_pattern);
    }

    enum class Eye { Left, Right };

    void eye_image(Eye eye)
    {
        const ColourValue colour =
            colour_value(eye == Eye::Left ? program_.active_colours.left : program_.active_colours.right);
        trig_ = set_eye_rotation(view_, eye == Eye::Left ? -view_.stereo_angle : view_.stereo_angle);
        if (radii_) {
            set_pen_and_background(colour);
            circle_pass();
        } else {
            project_all();
        }
        polyline_pass(colour, black_value);
    }

    void two_eye_images()
    {
        eye_setup();
        eye_image(Eye::Left);
        eye_image(Eye::Right);
    }

private:
    int last_point() const
    {
        return std::min<int>(scene_.point_count, static_cast<int>(scene_.points.size()) - 1);
    }

    void drawing_setup()
    {
        surface_.set_raster_op(black_ ? platform::RasterOp::MergePen : platform::RasterOp::MaskPen);
        surface_.set_background_mode(platform::BackgroundMode::Transparent);
        surface_.fill_background(black_ ? platform::BackgroundFill::Black : platform::BackgroundFill::White,
                                 width_, height_);
    }

    void set_pen_and_background(ColourValue colour)
    {
        surface_.select_pen(colour);
        surface_.set_text_colour(colour);
        surface_.set_background_colour(colour);
    }

    void project_one(int p)
    {
        if (!own_projection_) {
            project_point(program_, values_, trig_, p);
            return;
        }
        if (!is_point_in_table(scene_, p))
            return;
        const ScenePoint& point = scene_.points[static_cast<std::size_t>(p)];
        const Projection projection = project(view_, values_, trig_, point.x, point.y, point.z);
        own_[static_cast<std::size_t>(p)] = {projection.depth, screen_coordinate(projection.screen_x),
                                             screen_coordinate(projection.screen_y)};
    }

    Projected projected(std::size_t p) const
    {
        if (own_projection_)
            return own_[p];
        const ScenePoint& point = scene_.points[p];
        return {point.depth, point.screen_x, point.screen_y};
    }

    // Segment ends of every table entry, from the stored projection: entries
    // the passes do not project (entries beyond point_count) keep
    // whatever they hold. One more entry, never drawable, stands for every
    // vertex number outside the table.
    void collect_ends()
    {
        const std::int64_t w = width_;
        const std::int64_t h = height_;
        const double penetration = view_.penetration_depth;
        const std::size_t count = scene_.points.size();
        for (std::size_t p = 0; p < count; ++p) {
            const Projected point = projected(p);
            const std::int64_t x = point.x;
            const std::int64_t y = point.y;
            const bool within = x >= -w && x <= 2 * w && y >= -h && y <= 2 * h;
            const bool deep = point.depth > penetration;
            positions_[p] = {point.x, point.y};
            flags_[p] =
                static_cast<std::uint8_t>((within ? within_bounds : 0) | (within && deep ? drawable_end : 0));
        }
    }

    void project_all()
    {
        const int last = last_point();
        // Point 0 lies at the origin: a vertex 0 is drawn there, not at pixel (0, 0).
        for (int p = 0; p <= last; ++p)
            project_one(p);
        collect_ends();
    }

    void circle_pass()
    {
        const int last = last_point();
        // Point 0 is projected for its vertices; it never has a radius.
        for (int p = 0; p <= last; ++p) {
            project_one(p);
            const double point_radius = scene_.points[static_cast<std::size_t>(p)].radius;
            const Projected point = projected(static_cast<std::size_t>(p));
            if (!(point_radius > 0) || !(point.depth > view_.penetration_depth))
                continue;
            if (point.x < 0 || point.x > width_ || point.y < 0 || point.y > height_)
                continue;
            const double radius = std::trunc(point_radius * view_.focal_distance / point.depth + 1);
            if (std::isnan(radius))
                continue;
            const auto r = static_cast<std::int64_t>(std::clamp(radius, -static_cast<double>(largest_radius),
                                                                static_cast<double>(largest_radius)));
            const std::int64_t x = point.x;
            const std::int64_t y = point.y;
            surface_.ellipse(clamp_int(x - r), clamp_int(y - r), clamp_int(x + r + 1), clamp_int(y + r + 1));
        }
        collect_ends();
    }

    static int clamp_int(std::int64_t value)
    {
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }

    void polyline_pass(ColourValue colour, ColourValue hit_colour)
    {
        // The same calls either way; on the raster surface they are direct,
        // which matters at a million segments per eye image.
        if (raster_ != nullptr)
            draw_polylines(*raster_, colour, hit_colour);
        else if (mask_ != nullptr)
            draw_polylines(*mask_, colour, hit_colour);
        else
            draw_polylines(surface_, colour, hit_colour);
    }

    template <class Surface>
    void draw_polylines(Surface& surface, ColourValue colour, ColourValue hit_colour)
    {
        constexpr bool batched =
            std::is_same_v<Surface, platform::RasterSurface> || std::is_same_v<Surface, platform::EyeMask>;
        const std::string& keyword = program_.search_keyword;
        const ScreenPosition* const positions = positions_.data();
        const std::uint8_t* const flags = flags_.data();
        const auto outside = static_cast<std::uint32_t>(positions_.size() - 1);
        const int last = std::min<int>(scene_.polyline_count, static_cast<int>(scene_.polylines.size()) - 1);
        for (int i = 1; i <= last; ++i) {
            const Polyline& line = scene_.polylines[static_cast<std::size_t>(i)];
            // An empty search word is never found.
            const bool hit = !keyword.empty() && line.label.find(keyword) != std::string::npos;
            const ColourValue pen = hit ? hit_colour : colour;
            surface.select_pen(pen);
            surface.set_text_colour(pen);
            const int count = std::clamp<int>(line.vertex_count, 0, max_polyline_vertices);
            if (count == 0)
                continue;
            // The raster surface takes a polyline's segments in one call; the
            // array has room for one written past the last drawn.
            [[maybe_unused]] platform::Segment segments[max_polyline_vertices + 1];
            [[maybe_unused]] std::size_t segment_count = 0;
            // A vertex number outside the point table is no drawable end.
            const auto entry = [&](std::int32_t vertex) {
                return static_cast<std::uint32_t>(vertex) < outside ? static_cast<std::uint32_t>(vertex)
                                                                    : outside;
            };
            std::uint32_t start = entry(line.vertices[1]);
            // The first segment runs from vertex 1 to itself: the raster
            // surface would draw nothing for it, a recorder records it.
            for (int k = batched ? 2 : 1; k <= count; ++k) {
                const std::uint32_t end = entry(line.vertices[k]);
                // Only the second vertex's depth counts.
                const bool draw = (flags[start] & within_bounds) != 0 && (flags[end] & drawable_end) != 0;
                if constexpr (batched) {
                    // Each end is one 8-byte move: (x, y) lies in a segment as in a position.
                    std::memcpy(&segments[segment_count].x0, &positions[start], sizeof(ScreenPosition));
                    std::memcpy(&segments[segment_count].x1, &positions[end], sizeof(ScreenPosition));
                    segment_count += draw ? 1 : 0;
                } else if (draw) {
                    surface.move_to(positions[start].x, positions[start].y);
                    surface.line_to(positions[end].x, positions[end].y);
                }
                start = end;
            }
            if constexpr (batched)
                surface.draw_segments(segments, segment_count);
        }
    }

    Model& program_;
    Scene& scene_;
    const ViewState& view_;
    DrawingSurface& surface_;
    platform::RasterSurface* const raster_;
    platform::EyeMask* const mask_;
    const PerRenderValues values_;
    const int width_;
    const int height_;
    const bool black_;
    const bool radii_;
    RotationTrig trig_;
    // Two sets per thread that constructs renderers: one for a renderer with
    // projections in the scene, one for one with its own.
    static Tables& kept_tables(int which)
    {
        thread_local Tables kept[2];
        return kept[which];
    }

    std::vector<ScreenPosition>& positions_;
    std::vector<std::uint8_t>& flags_;
    const bool own_projection_;
    std::vector<Projected>& own_;
};

long long vertex_total(const Scene& scene)
{
    long long total = 0;
    const int last = std::min<int>(scene.polyline_count, static_cast<int>(scene.polylines.size()) - 1);
    for (int i = 1; i <= last; ++i)
        total += std::clamp<int>(scene.polylines[static_cast<std::size_t>(i)].vertex_count, 0,
                                 max_polyline_vertices);
    return total;
}

bool parallel_eyes(const Model& program, EyeThreads threads)
{
    if (threads != EyeThreads::Automatic)
        return threads == EyeThreads::Two;
    static const unsigned cores = std::thread::hardware_concurrency();
    return cores >= 2 && vertex_total(program.scene) >= parallel_vertex_threshold;
}

// The left eye's buffer beside the frame, kept from frame to frame (one per
// drawing thread) so that no frame pays for a new one.
platform::RasterSurface& left_eye_buffer(int width, int height)
{
    thread_local std::unique_ptr<platform::RasterSurface> buffer;
    if (!buffer || buffer->width() != width || buffer->height() != height)
        buffer = std::make_unique<platform::RasterSurface>(width, height);
    return *buffer;
}

// Whether the picture has a radius circle: shown, around a point that has a
// radius (the circle pass draws none around the others).
bool draws_circles(const Model& program)
{
    if (!program.option_flags.has(OptionFlag::show_radii))
        return false;
    const Scene& scene = program.scene;
    const int last = std::min<int>(scene.point_count, static_cast<int>(scene.points.size()) - 1);
    for (int p = 1; p <= last; ++p)
        if (scene.points[static_cast<std::size_t>(p)].radius > 0)
            return true;
    return false;
}

// The two eye masks beside the frame, kept from frame to frame (one pair per
// drawing thread) so that no frame pays for new ones.
struct EyeMasks {
    platform::EyeMask left;
    platform::EyeMask right;
};

EyeMasks& eye_masks(int width, int height)
{
    thread_local std::unique_ptr<EyeMasks> masks;
    if (!masks || masks->left.width() != width || masks->left.height() != height)
        masks = std::make_unique<EyeMasks>(EyeMasks{{width, height}, {width, height}});
    return *masks;
}

// Draws the left renderer's eye image on a second thread while the right
// renderer draws its own.
void draw_both_eyes(Renderer& left, Renderer& right)
{
    const auto draw_left = [&left] {
        left.eye_setup();
        left.eye_image(Renderer::Eye::Left);
    };
    std::thread worker;
    try {
        worker = std::thread(draw_left);
    } catch (const std::system_error&) {
        draw_left();  // no thread to be had: one after the other, the same picture
    }
    right.eye_setup();
    right.eye_image(Renderer::Eye::Right);
    if (worker.joinable())
        worker.join();
}

// Each eye image into its own buffer at the same time, the left one on a
// second thread with projections of its own (the right one's stay in the
// scene, as after the one-thread path); then both become the frame. OR on
// black and AND on white are commutative and the background is their
// neutral value, so the frame is the one-thread frame, pixel for pixel.
//
// Without a radius circle each eye image is drawn as an eye mask (one byte
// per pixel: its pens are its eye colour and black), and one pass on both
// threads makes the frame from the two masks and clears them for the next
// frame: the frame is neither filled nor read. With circles (drawn with a
// pattern brush) the left image is drawn into a buffer of pixels beside the
// frame and combined into it.
void draw_eyes_in_parallel(Model& program, platform::RasterSurface& frame)
{
    const int width = program.view.surface_width;
    const int height = program.view.surface_height;
    if (frame.width() != width || frame.height() != height) {
        // The renderer clips to the frame, the combination needs equal buffers.
        Renderer(program, frame).two_eye_images();
        return;
    }
    const bool black = program.option_flags.has(OptionFlag::black_background);
    const platform::BackgroundFill fill =
        black ? platform::BackgroundFill::Black : platform::BackgroundFill::White;
    if (!draws_circles(program)) {
        EyeMasks& masks = eye_masks(width, height);
        masks.left.set_ink(colour_value(program.active_colours.left));
        masks.right.set_ink(colour_value(program.active_colours.right));
        Renderer left(program, masks.left, Renderer::Projections::Own);
        Renderer right(program, masks.right);
        draw_both_eyes(left, right);
        platform::merge_eye_masks(frame, masks.left, masks.right, fill,
                                  platform::RasterSurface::Threads::Two);
        frame.set_background_mode(platform::BackgroundMode::Transparent);
        return;
    }
    platform::RasterSurface& left_buffer = left_eye_buffer(width, height);
    Renderer left(program, left_buffer, Renderer::Projections::Own);
    Renderer right(program, frame);
    draw_both_eyes(left, right);
    // The left buffer gets its background back in the same pass, so that the
    // next frame need not fill it; both threads share the pass.
    frame.combine_and_fill(left_buffer, fill, platform::RasterSurface::Threads::Two);
}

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

void project_point(Model& program, const PerRenderValues& values, const RotationTrig& trig, int p)
{
    if (!is_point_in_table(program.scene, p))
        return;
    ScenePoint& point = program.scene.points[static_cast<std::size_t>(p)];
    const Projection projected = project(program.view, values, trig, point.x, point.y, point.z);
    point.depth = projected.depth;
    point.screen_x = screen_coordinate(projected.screen_x);
    point.screen_y = screen_coordinate(projected.screen_y);
}

void render_view(Model& program, EyeThreads threads)
{
    if (program.current_surface == nullptr)
        return;
    if (program.view.stereo_angle == 0) {
        Renderer(program, *program.current_surface).single_image();
        return;
    }
    auto* const raster = dynamic_cast<platform::RasterSurface*>(program.current_surface);
    if (raster != nullptr && parallel_eyes(program, threads)) {
        draw_eyes_in_parallel(program, *raster);
        return;
    }
    Renderer(program, *program.current_surface).two_eye_images();
}

}  // namespace viewer
