#pragma once
// Raster fixtures as text: one string per row, one character per pixel.

#include <map>
#include <string>
#include <vector>

#include "platform/surface/raster_surface.h"

namespace surface_test {

// Pixels of a colour in `legend` become its character, 0 becomes '.', any
// other value '?'.
inline std::vector<std::string> picture(const platform::RasterSurface& surface,
                                        const std::map<platform::Pixel, char>& legend)
{
    std::vector<std::string> rows;
    for (int y = 0; y < surface.height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.width(); ++x) {
            const platform::Pixel p = surface.pixel(x, y);
            const auto found = legend.find(p);
            row += found != legend.end() ? found->second : (p == 0 ? '.' : '?');
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace surface_test
