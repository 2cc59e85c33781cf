// The installer's window services on the desktop backend (offscreen
// platform): the program paints the main window, a dialog placed inside it,
// the pause that lets time pass without spinning.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/clock.h"
#include "platform/setup_window.h"
#include "platform/window.h"
#include "tests/platform/qt/qt_user.h"

namespace {

using namespace platform;

TEST(QtSetupWindow, PaintsWhatTheHandlerDraws)
{
    // The paint handler captures this by reference, so it is declared before the window and is
    // still alive when destroy_window runs.
    Size painted;
    const WindowHandle main =
        create_setup_window(1, "Orbelo - Setup", {0, 0, 400, 300}, [&](SetupPainter& painter, Size client) {
            painted = client;
            painter.line({0, 200}, {client.width, 200}, 0xFF0000, 4);
            painter.title_text({10, 10}, "Orbelo", 0xFFFFFF);
        });
    QWidget* widget = qt_test::widget(main);
    ASSERT_NE(widget, nullptr);
    // Grabbing renders the widget at once, which runs the handler without the window being shown;
    // only after this do painted and the image hold results.
    const QImage image = widget->grab().toImage();
    EXPECT_EQ(painted, client_size(main));
    // The band covers y 198 to 201, in the colour value's blue (red + 256 green + 65536 blue).
    EXPECT_EQ(image.pixelColor(100, 198), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(100, 201), QColor(0, 0, 255));
    EXPECT_NE(image.pixelColor(100, 203), QColor(0, 0, 255));
    // Glyph shapes and edge smoothing depend on the font, so one pure white pixel anywhere in the
    // title's area is enough.
    bool white = false;
    for (int y = 10; y < 100 && !white; ++y)
        for (int x = 10; x < 120 && !white; ++x)
            white = image.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_TRUE(white) << "the title text is drawn";
    destroy_window(main);
}

TEST(QtSetupWindow, DialogLivesInsideTheMainWindow)
{
    const WindowHandle main =
        create_setup_window(1, "Orbelo - Setup", {0, 0, 400, 300}, [](SetupPainter&, Size) {});
    qt_test::show_and_activate(main);
    const WindowHandle dialog = create_window(2, WindowStyle::Dialog, "List", {30, 40, 108, 77});
    set_parent(dialog, main);
    show_window(dialog);
    QWidget* d = qt_test::widget(dialog);
    QWidget* m = qt_test::widget(main);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parentWidget(), m);
    EXPECT_TRUE(d->isWindow()) << "it keeps its caption and close box";
    // The dialog is a top-level window, so its geometry is in screen coordinates and leaves out
    // the frame. The given position is the frame's corner inside the main window; the client area
    // starts 4 right and 23 down, at (34, 63).
    EXPECT_EQ(d->geometry().topLeft(), m->mapToGlobal(QPoint(30 + 4, 40 + 23)));
    // The given size includes the frame: 108 - 2 * 4 = 100 wide, 77 - 23 - 4 = 50 high.
    EXPECT_EQ(client_size(dialog), (Size{100, 50}));
    destroy_window(dialog);
    EXPECT_TRUE(window_exists(main));
    destroy_window(main);
}

TEST(QtSetupWindow, PauseLetsTimePass)
{
    const std::int64_t start = monotonic_microseconds();
    pause_with_messages(50'000);
    // The 5 ms of slack allows for timer rounding; with no upper limit, a slow machine cannot fail
    // this.
    EXPECT_GE(monotonic_microseconds() - start, 45'000);
}

}  // namespace
