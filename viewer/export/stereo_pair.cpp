// The side-by-side pair: the renderer's single image, once per eye.

#include "viewer/export/stereo_pair.h"

#include <algorithm>
#include <cstddef>

#include "viewer/render/render_view.h"

namespace viewer {

double pair_eye_angle(const ViewState& view)
{
    // Only an exact 0 picks the default; a negative angle passes through unchanged.
    return view.stereo_angle != 0 ? view.stereo_angle : stereo_angle_on;
}

void render_eye_image(Model& model, double eye_angle, platform::DrawingSurface& surface)
{
    // The whole view is copied because the angle and the turn are both overwritten below; the copy
    // also supplies the unturned gamma_rad, so a second eye's turn never adds to the first.
    const ViewState view = model.view;
    platform::DrawingSurface* const previous = model.current_surface;
    // With the angle at 0 the renderer draws one image; the eye's turn comes from gamma_rad alone.
    model.view.stereo_angle = 0;
    model.view.gamma_rad = view.gamma_rad + eye_angle;
    model.current_surface = &surface;
    render_view(model);
    model.current_surface = previous;
    model.view = view;
}

namespace {

platform::RasterSurface eye_image(Model& model, double eye_angle)
{
    platform::RasterSurface image(model.view.surface_width, model.view.surface_height);
    render_eye_image(model, eye_angle, image);
    return image;
}

}  // namespace

void place_picture(platform::RasterSurface& target, const platform::RasterSurface& image, int left)
{
    // This check keeps target.width() - left above 0, so the cast below cannot wrap to a huge
    // count.
    if (left < 0 || left >= target.width())
        return;
    // An image 150 wide placed at column 100 of a target 200 wide gives min(150, 100) = 100
    // columns.
    const auto width = static_cast<std::size_t>(std::min(image.width(), target.width() - left));
    const int rows = std::min(image.height(), target.height());
    for (int y = 0; y < rows; ++y) {
        // Strides count pixels, not bytes, and may differ between the two surfaces.
        const platform::Pixel* from = image.pixels() + static_cast<std::size_t>(y) * image.stride();
        platform::Pixel* to =
            target.pixels() + static_cast<std::size_t>(y) * target.stride() + static_cast<std::size_t>(left);
        std::copy(from, from + width, to);
    }
}

platform::RasterSurface render_stereo_pair(Model& model, PairLayout layout)
{
    const double angle = pair_eye_angle(model.view);
    const platform::RasterSurface left = eye_image(model, -angle);
    const platform::RasterSurface right = eye_image(model, angle);
    const int width = std::max(model.view.surface_width, 0);
    platform::RasterSurface pair(2 * width, std::max(model.view.surface_height, 0));
    place_picture(pair, layout == PairLayout::Parallel ? left : right, 0);
    // For a view 400 wide, the second image fills columns 400 to 799.
    place_picture(pair, layout == PairLayout::Parallel ? right : left, width);
    return pair;
}

}  // namespace viewer
