#pragma once
// The peer the renderer is measured against: the same segments drawn by
// QPainter's raster engine on a 32-bit RGB QImage, with the raster operation a
// Qt developer would choose for an anaglyph (OR of the colour bits on black,
// AND on white).

#include <QImage>
#include <QLine>
#include <QPainter>
#include <vector>

#include "bench/bench_scenes.h"

namespace bench {

struct QPainterRun {
    QColor colour;
    std::vector<QLine> lines;
};

struct QPainterFrame {
    QImage image;
    QPainter::CompositionMode mode = QPainter::RasterOp_SourceOrDestination;
    QRgb background = 0xFF000000u;
    std::vector<QPainterRun> runs;
};

QColor qcolor_from_value(std::uint32_t colour);

// The recorded segments, one run per pen colour, ready for drawLines.
QPainterFrame make_qpainter_frame(const RecordedFrame& recorded, Background background);

// One frame: clear the image, then draw every run with its pen.
void draw_qpainter_frame(QPainterFrame& frame);

// Segments given as x0, y0, x1, y1 quadruples.
std::vector<QLine> qlines(const std::vector<int>& coordinates);

// The segments in one colour with OR, without clearing.
void draw_qpainter_segments(QImage& image, const std::vector<QLine>& lines, QColor colour);

}  // namespace bench
