// Frames of the view bitmap reach the view window in one piece, at most one
// per display refresh.

#include <chrono>
#include <cmath>
#include <memory>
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
    static std::int64_t due = 0;
    std::int64_t now = monotonic_microseconds();
    if (now < due) {
        std::this_thread::sleep_for(std::chrono::microseconds(due - now));
        now = monotonic_microseconds();
    }
    due = next_frame_due(due, now, interval);
}

using SharedPixels = std::shared_ptr<const Pixel[]>;

void release_share(void* share) { delete static_cast<SharedPixels*>(share); }

// The window's image over the frame's own buffer, holding a share of it. The
// image is only ever read, so Qt never copies the pixels; the top byte that
// RGB32 leaves unused stays 0, as the surface keeps it.
void show_frame(const RasterSurface& frame, QWidget& view, QImage& image)
{
    image = QImage();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    auto* share = new SharedPixels(frame.shared_pixels());
    image = QImage(reinterpret_cast<const uchar*>(share->get()), frame.width(), frame.height(),
                   static_cast<qsizetype>(frame.stride()) * static_cast<qsizetype>(sizeof(Pixel)),
                   QImage::Format_RGB32, release_share, share);
    // Device pixels, drawn one to one.
    image.setDevicePixelRatio(view.devicePixelRatioF());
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
    show_frame(frame, *view, view->frame());
    // Painted now, from the finished frame, so no half-drawn frame is shown.
    view->repaint();
    flush_window_system();
}

Size frame_size(WindowHandle window)
{
    application();
    const Size client = client_size(window);
    const QWidget* widget = widget_of(window);
    if (!widget)
        return client;
    const double ratio = widget->devicePixelRatioF();
    return {static_cast<int>(std::lround(client.width * ratio)),
            static_cast<int>(std::lround(client.height * ratio))};
}

}  // namespace platform
