// The SVG export: the renderer's own operations, kept as vector elements.

#include "viewer/export/svg_export.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "common/replace_file.h"
#include "viewer/render/render_view.h"

namespace viewer {

namespace {

constexpr platform::ColourValue black_value = 0;
constexpr platform::ColourValue white_value = 0xFFFFFF;

std::string colour_text(platform::ColourValue colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(colour & 0xFF),
                  static_cast<unsigned>((colour >> 8) & 0xFF), static_cast<unsigned>((colour >> 16) & 0xFF));
    return text;
}

// A pixel's centre, where the raster surface sets it.
std::string centre(long long coordinate) { return std::to_string(coordinate) + ".5"; }

std::string svg_header(int width, int height)
{
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "version=\"1.1\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\" shape-rendering=\"crispEdges\">\n";
}

}  // namespace

SvgSurface::SvgSurface(int polylines_per_pass, bool two_eyes)
    : polylines_per_pass_(std::max(polylines_per_pass, 1)), two_eyes_(two_eyes)
{
}

void SvgSurface::fill_background(platform::BackgroundFill fill, int width, int height)
{
    black_ = fill == platform::BackgroundFill::Black;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

SvgSurface::Group& SvgSurface::current_group()
{
    if (!two_eyes_)
        return groups_[0];
    // A path belongs to the pass of its own pen; a circle comes before the
    // polylines of its eye.
    const int pens_before = path_open_ ? polyline_pens_ - 1 : polyline_pens_;
    return groups_[std::min(pens_before / polylines_per_pass_, 1)];
}

void SvgSurface::end_path()
{
    if (path_open_ && !path_.empty())
        current_group().elements.push_back({pen_, path_, false});
    path_.clear();
    path_open_ = false;
}

void SvgSurface::select_pen(platform::ColourValue colour)
{
    end_path();
    pen_ = colour & white_value;
    ++polyline_pens_;
    path_open_ = true;
}

void SvgSurface::set_background_colour(platform::ColourValue colour)
{
    // Only the circle pass sets it, right after its own pen.
    if (path_open_ && path_.empty()) {
        --polyline_pens_;
        path_open_ = false;
    }
    fill_ = colour & white_value;
}

void SvgSurface::move_to(int x, int y)
{
    position_x_ = x;
    position_y_ = y;
}

void SvgSurface::line_to(int x, int y)
{
    // A zero-length segment sets no pixel.
    if (path_open_ && (x != position_x_ || y != position_y_)) {
        if (path_.empty() || position_x_ != path_end_x_ || position_y_ != path_end_y_)
            path_ += "M" + centre(position_x_) + " " + centre(position_y_);
        path_ += "L" + centre(x) + " " + centre(y);
        path_end_x_ = x;
        path_end_y_ = y;
    }
    position_x_ = x;
    position_y_ = y;
}

void SvgSurface::ellipse(int left, int top, int right, int bottom)
{
    end_path();
    // The box holds the pixels left .. right - 1 and top .. bottom - 1.
    const long long width = static_cast<long long>(right) - left;
    const long long height = static_cast<long long>(bottom) - top;
    if (width <= 0 || height <= 0)
        return;
    // The renderer's boxes are square: a circle about the middle pixel's centre.
    char markup[160];
    if (width == height)
        std::snprintf(markup, sizeof markup, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\"",
                      (static_cast<double>(left) + right) / 2, (static_cast<double>(top) + bottom) / 2,
                      static_cast<double>(width) / 2);
    else
        std::snprintf(markup, sizeof markup, "<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"%.1f\" ry=\"%.1f\"",
                      (static_cast<double>(left) + right) / 2, (static_cast<double>(top) + bottom) / 2,
                      static_cast<double>(width) / 2, static_cast<double>(height) / 2);
    current_group().elements.push_back({fill_, markup, true});
}

std::string SvgSurface::group_markup(const Group& group, const char* id, const char* filter) const
{
    // Within one group the raster operation is order-free only for one colour
    // and the colour that absorbs it: black under AND, white under OR. The
    // neutral colour (black under OR, white under AND) changes nothing and is
    // left out; the absorbing one goes on top.
    const platform::ColourValue neutral = black_ ? black_value : white_value;
    const platform::ColourValue absorbing = black_ ? white_value : black_value;
    std::vector<const Element*> ordered;
    for (const Element& element : group.elements)
        if (element.colour != neutral)
            ordered.push_back(&element);
    std::stable_partition(ordered.begin(), ordered.end(),
                          [&](const Element* element) { return element->colour != absorbing; });

    std::string out = "<g";
    if (id != nullptr)
        out += std::string(" id=\"") + id + "\"";
    if (filter != nullptr)
        out += std::string(" filter=\"url(#") + filter + ")\"";
    out += " fill=\"none\" stroke-width=\"1\">\n";
    out += "<rect width=\"" + std::to_string(width_) + "\" height=\"" + std::to_string(height_) +
           "\" fill=\"" + colour_text(black_ ? black_value : white_value) + "\"/>\n";
    for (const Element* element : ordered) {
        if (element->circle)
            out += element->markup + " fill=\"" + colour_text(element->colour) + "\"/>\n";
        else
            out += "<path d=\"" + element->markup + "\" stroke=\"" + colour_text(element->colour) + "\"/>\n";
    }
    out += "</g>\n";
    return out;
}

std::string SvgSurface::picture_group(const char* id)
{
    end_path();
    return group_markup(groups_[0], id, nullptr);
}

std::string SvgSurface::document()
{
    end_path();
    const std::string w = std::to_string(width_);
    const std::string h = std::to_string(height_);
    std::string out = svg_header(width_, height_);
    if (!two_eyes_) {
        out += group_markup(groups_[0], "picture", nullptr);
        return out + "</svg>\n";
    }
    // Each eye group is opaque (its own background). On black the eyes add
    // up; on white, linear burn: left + right - 1. Colour arithmetic in sRGB,
    // as the raster picture combines its bytes.
    out += "<defs>\n";
    out += group_markup(groups_[0], "left-eye", nullptr);
    out += "<filter id=\"combine-eyes\" filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" + w +
           "\" height=\"" + h + "\" color-interpolation-filters=\"sRGB\">\n";
    out += "<feImage xlink:href=\"#left-eye\" href=\"#left-eye\" x=\"0\" y=\"0\" width=\"" + w +
           "\" height=\"" + h + "\" result=\"left\"/>\n";
    out += std::string("<feComposite in=\"SourceGraphic\" in2=\"left\" operator=\"arithmetic\" k1=\"0\" "
                       "k2=\"1\" k3=\"1\" k4=\"") +
           (black_ ? "0" : "-1") + "\"/>\n";
    out += "</filter>\n</defs>\n";
    out += group_markup(groups_[1], "right-eye", "combine-eyes");
    return out + "</svg>\n";
}

namespace {

int polylines_per_pass(const Scene& scene)
{
    return std::min<int>(scene.polyline_count, static_cast<int>(scene.polylines.size()) - 1);
}

}  // namespace

std::string render_svg_pair(Model& model, PairLayout layout)
{
    const double angle = pair_eye_angle(model.view);
    SvgSurface left(polylines_per_pass(model.scene), false);
    SvgSurface right(polylines_per_pass(model.scene), false);
    render_eye_image(model, -angle, left);
    render_eye_image(model, angle, right);
    const int width = std::max(model.view.surface_width, 0);
    const bool cross = layout == PairLayout::Cross;
    const int height = std::max(model.view.surface_height, 0);
    std::string out = svg_header(2 * width, height);
    // Each image ends at its own edges, as a picture of the view's size does.
    out += "<defs><clipPath id=\"eye-area\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"/></clipPath></defs>\n";
    const auto place = [&](SvgSurface& eye, const char* id, int left) {
        out += "<g transform=\"translate(" + std::to_string(left) + ",0)\" clip-path=\"url(#eye-area)\">\n" +
               eye.picture_group(id) + "</g>\n";
    };
    place(left, "left-eye", cross ? width : 0);
    place(right, "right-eye", cross ? 0 : width);
    return out + "</svg>\n";
}

std::string render_svg(Model& model)
{
    SvgSurface surface(polylines_per_pass(model.scene), model.view.stereo_angle != 0);
    platform::DrawingSurface* const previous = model.current_surface;
    model.current_surface = &surface;
    render_view(model);
    model.current_surface = previous;
    return surface.document();
}

bool write_svg_file(Model& model, const std::string& path)
{
    return common::replace_file(path, render_svg(model)).ok();
}

bool write_svg_pair_file(Model& model, const std::string& path, PairLayout layout)
{
    return common::replace_file(path, render_svg_pair(model, layout)).ok();
}

}  // namespace viewer
