// Frames of the view bitmap reach the view window in one piece, at most one
// per display refresh.

#include <algorithm>
#include <chrono>
#include <thread>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "platform/clock.h"
#include "platform/present_frame.h"
#include "platform/qt/backend.h"
#include "platform/qt/widgets.h"

namespace platform {

using namespace qt;

namespace {

std::int64_t refresh_interval_microseconds(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 60.0;
    // A screen that reports nothing sensible is taken as an ordinary 60 Hz one.
    if (!(rate >= 20.0 && rate <= 1000.0))
        return 16667;
    return static_cast<std::int64_t>(1'000'000.0 / rate);
}

// Sleeps (the thread, not the processor) until the next refresh is due.
void wait_for_refresh(std::int64_t interval)
{
    static std::int64_t next_due = 0;
    std::int64_t now = monotonic_microseconds();
    if (now < next_due) {
        std::this_thread::sleep_for(std::chrono::microseconds(next_due - now));
        now = monotonic_microseconds();
    }
    next_due = std::max(now, next_due) + interval;
}

// The surface holds 0x00RRGGBB; the image wants the top byte set.
void copy_frame(const RasterSurface& frame, QImage& image)
{
    if (image.width() != frame.width() || image.height() != frame.height() ||
        image.format() != QImage::Format_RGB32)
        image = QImage(frame.width(), frame.height(), QImage::Format_RGB32);
    const Pixel* source = frame.pixels();
    for (int y = 0; y < frame.height(); ++y) {
        auto* row = reinterpret_cast<Pixel*>(image.scanLine(y));
        const Pixel* from = source + static_cast<std::ptrdiff_t>(y) * frame.stride();
        for (int x = 0; x < frame.width(); ++x)
            row[x] = from[x] | 0xFF000000u;
    }
}

}  // namespace

void present_frame(WindowHandle window, const RasterSurface& frame)
{
    application();
    Entry* entry = find_entry(window);
    auto* view = entry && entry->top_level ? static_cast<TopLevelWindow*>(entry->widget.data()) : nullptr;
    wait_for_refresh(refresh_interval_microseconds(view));
    if (!view)
        return;
    copy_frame(frame, view->frame());
    // Painted now, from the finished copy, so no half-drawn frame is shown.
    view->repaint();
    flush_window_system();
}

}  // namespace platform
