// The side-by-side pair: the renderer's single image, once per eye.

#include "viewer/export/stereo_pair.h"

#include <algorithm>
#include <cstddef>

#include "viewer/render/render_view.h"

namespace viewer {

namespace {

// One eye's image: the single image of the scene turned by `eye_angle`, as
// the anaglyph turns it for that eye.
platform::RasterSurface eye_image(Program& program, double eye_angle)
{
    const ViewState view = program.view;
    platform::DrawingSurface* const previous = program.current_surface;
    platform::RasterSurface image(view.surface_width, view.surface_height);
    program.view.stereo_angle = 0;
    program.view.gamma_rad = view.gamma_rad + eye_angle;
    program.current_surface = &image;
    render_view(program);
    program.current_surface = previous;
    program.view = view;
    return image;
}

}  // namespace

void place_picture(platform::RasterSurface& target, const platform::RasterSurface& image, int left)
{
    if (left < 0 || left >= target.width())
        return;
    const auto width = static_cast<std::size_t>(std::min(image.width(), target.width() - left));
    const int rows = std::min(image.height(), target.height());
    for (int y = 0; y < rows; ++y) {
        const platform::Pixel* from = image.pixels() + static_cast<std::size_t>(y) * image.stride();
        platform::Pixel* to =
            target.pixels() + static_cast<std::size_t>(y) * target.stride() + static_cast<std::size_t>(left);
        std::copy(from, from + width, to);
    }
}

platform::RasterSurface render_stereo_pair(Program& program, PairLayout layout)
{
    const double angle = program.view.stereo_angle != 0 ? program.view.stereo_angle : stereo_angle_on;
    const platform::RasterSurface left = eye_image(program, -angle);
    const platform::RasterSurface right = eye_image(program, angle);
    const int width = std::max(program.view.surface_width, 0);
    platform::RasterSurface pair(2 * width, std::max(program.view.surface_height, 0));
    place_picture(pair, layout == PairLayout::Parallel ? left : right, 0);
    place_picture(pair, layout == PairLayout::Parallel ? right : left, width);
    return pair;
}

}  // namespace viewer
