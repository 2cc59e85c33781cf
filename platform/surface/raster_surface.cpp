#include "platform/surface/raster_surface.h"

#include <algorithm>

#include "platform/surface/raster_combine.h"

namespace platform {

RasterSurface::RasterSurface(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
      short_lines_(short_line_offsets(width_))
{
    for (unsigned octant = 0; octant < octants_.size(); ++octant) {
        const std::ptrdiff_t x_step = (octant & 1) != 0 ? -1 : 1;
        const std::ptrdiff_t y_step = (octant & 2) != 0 ? -std::ptrdiff_t{width_} : width_;
        octants_[octant] = {(octant & 4) != 0 ? y_step : x_step, x_step + y_step};
    }
}

Pixel RasterSurface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void RasterSurface::fill_background(BackgroundFill fill, int width, int height)
{
    const int columns = std::clamp(width, 0, width_);
    const int rows = std::clamp(height, 0, height_);
    const Pixel colour = fill == BackgroundFill::White ? 0xFFFFFFu : 0u;
    if (columns == width_) {
        std::fill_n(pixels_.begin(), static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows),
                    colour);
        return;
    }
    for (int y = 0; y < rows; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, columns, colour);
}

void RasterSurface::combine(const RasterSurface& other)
{
    if (other.width_ != width_ || other.height_ != height_)
        return;
    const std::size_t count = pixels_.size();
    Pixel* const to = pixels_.data();
    const Pixel* const from = other.pixels_.data();
    raster::with_combine(raster_op_, [&](auto combine) {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = decltype(combine)::apply(to[i], from[i]);
    });
}

}  // namespace platform
