#pragma once
// The picture as an SVG drawing: the renderer runs once more with a surface
// that keeps its lines and circles as paths and circles. Each eye image is a
// group; the two are combined by an arithmetic composite, added on a black
// background and by linear burn on a white one. That equals the raster
// picture's OR (AND) wherever, in each colour channel, the two colours share
// no bits (on white also: together they set all eight bits), which holds for
// the four default pairs.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/surface/drawing_surface.h"
#include "viewer/export/stereo_pair.h"
#include "viewer/model.h"

namespace viewer {

// Records one rendering as SVG elements. The renderer draws the left eye
// first; each polyline pass selects one pen per polyline, and the circle
// pass sets the background colour after its pen, so counting polyline pens
// tells the eyes apart.
class SvgSurface final : public platform::DrawingSurface {
public:
    // `polylines_per_pass`: the polylines the renderer draws per eye image.
    SvgSurface(int polylines_per_pass, bool two_eyes);

    void set_raster_op(platform::RasterOp op) override { raster_op_ = op; }
    void set_background_mode(platform::BackgroundMode) override {}
    void fill_background(platform::BackgroundFill fill, int width, int height) override;
    void select_pen(platform::ColourValue colour) override;
    void set_text_colour(platform::ColourValue) override {}
    void set_background_colour(platform::ColourValue colour) override;
    void select_pattern_brush(const platform::PatternRows&) override {}
    void move_to(int x, int y) override;
    void line_to(int x, int y) override;
    void ellipse(int left, int top, int right, int bottom) override;

    // The whole document; ends the path being built.
    std::string document();
    // A single image's group alone, for a document of several pictures.
    std::string picture_group(const char* id);

private:
    struct Element {
        platform::ColourValue colour = 0;
        std::string markup;  // a path's "d", or a circle's element up to its fill
        bool circle = false;
    };
    struct Group {
        std::vector<Element> elements;
    };
    Group& current_group();
    void end_path();
    std::string group_markup(const Group& group, const char* id, const char* filter) const;

    const int polylines_per_pass_;
    const bool two_eyes_;
    platform::RasterOp raster_op_ = platform::RasterOp::CopyPen;
    bool black_ = true;
    int width_ = 0;
    int height_ = 0;
    int polyline_pens_ = 0;  // pens of polylines so far, both eyes
    platform::ColourValue pen_ = 0;
    platform::ColourValue fill_ = 0;
    Group groups_[2];
    std::string path_;  // the path being built for the current polyline
    bool path_open_ = false;
    int position_x_ = 0;
    int position_y_ = 0;
    int path_end_x_ = 0;
    int path_end_y_ = 0;
};

// The SVG of the current view at model.view's surface size.
std::string render_svg(Model& model);

// A side-by-side pair: each eye's single image, twice the view's width.
std::string render_svg_pair(Model& model, PairLayout layout);

// Writes render_svg to `path`, replacing an existing file only once the new
// one is complete. False on any failure.
bool write_svg_file(Model& model, const std::string& path);
bool write_svg_pair_file(Model& model, const std::string& path, PairLayout layout);

}  // namespace viewer
