/*
 * Turns recorded segments into Qt types ahead of time, so that drawing a frame only clears the
 * image, sets pens and draws lines. A frame made once can be drawn repeatedly, while
 * draw_qpainter_segments adds to whatever the image already holds.
 */
#include "bench/qpainter_peer.h"

#include <QPen>

namespace bench {

// Red sits in the lowest byte, the reverse of QRgb, so the channels are taken apart: 0x0000FF is
// pure red.
QColor qcolor_from_value(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

std::vector<QLine> qlines(const std::vector<int>& coordinates)
{
    std::vector<QLine> lines;
    lines.reserve(coordinates.size() / 4);
    for (std::size_t i = 0; i + 3 < coordinates.size(); i += 4)
        lines.emplace_back(coordinates[i], coordinates[i + 1], coordinates[i + 2], coordinates[i + 3]);
    return lines;
}

QPainterFrame make_qpainter_frame(const RecordedFrame& recorded, Background background)
{
    QPainterFrame frame;
    frame.image = QImage(frame_width, frame_height, QImage::Format_RGB32);
    const bool black = background == Background::Black;
    // Black leaves an OR unchanged and white an AND; swapped, the lines would vanish into the
    // background.
    frame.mode = black ? QPainter::RasterOp_SourceOrDestination : QPainter::RasterOp_SourceAndDestination;
    frame.background = black ? 0xFF000000u : 0xFFFFFFFFu;
    for (const SegmentRun& run : recorded.runs)
        if (!run.coordinates.empty())
            frame.runs.push_back({qcolor_from_value(run.colour), qlines(run.coordinates)});
    return frame;
}

void draw_qpainter_frame(QPainterFrame& frame)
{
    // Without the clear, the bits of the previous frame would stay and be combined again.
    frame.image.fill(frame.background);
    QPainter painter(&frame.image);
    painter.setCompositionMode(frame.mode);
    for (const QPainterRun& run : frame.runs) {
        painter.setPen(QPen(run.colour, 1));
        painter.drawLines(run.lines.data(), static_cast<int>(run.lines.size()));
    }
}

void draw_qpainter_segments(QImage& image, const std::vector<QLine>& lines, QColor colour)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.setPen(QPen(colour, 1));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

}  // namespace bench
