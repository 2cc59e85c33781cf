#pragma once
// How a source pixel meets the buffer under each raster operation; the one
// place where the operations are defined. Internal to the raster surface.

#include "platform/surface/raster_surface.h"

namespace platform::raster {

// On pixels, and on the one-byte codes of an eye mask (mask_surface.h).
struct CopyPen {
    template <class T>
    static T apply(T, T source)
    {
        return source;
    }
};
struct MergePen {
    template <class T>
    static T apply(T destination, T source)
    {
        return static_cast<T>(destination | source);
    }
};
struct MaskPen {
    template <class T>
    static T apply(T destination, T source)
    {
        return static_cast<T>(destination & source);
    }
};

// Calls draw with the combine type of op, so that the pixel loops are
// compiled once per operation with nothing left to decide per pixel.
template <class Draw>
void with_combine(RasterOp op, Draw&& draw)
{
    switch (op) {
    case RasterOp::MergePen: draw(MergePen{}); return;
    case RasterOp::MaskPen: draw(MaskPen{}); return;
    case RasterOp::CopyPen: break;
    }
    draw(CopyPen{});
}

}  // namespace platform::raster
