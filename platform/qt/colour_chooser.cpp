// The colour chooser: Qt's colour dialog, which has exactly 16 custom colours.

#include <QColorDialog>
#include <QTimer>

#include "platform/colour_chooser.h"
#include "platform/colour_preview.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

namespace {

QColor to_colour(ColourValue value)
{
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

ColourValue from_colour(const QColor& colour)
{
    return static_cast<ColourValue>(colour.red()) | (static_cast<ColourValue>(colour.green()) << 8) |
           (static_cast<ColourValue>(colour.blue()) << 16);
}

// The preview is a tool window of the chooser. Closed only after the chooser,
// it could be given the focus for a moment as the chooser goes, and the focus
// then went nowhere instead of back to the window the chooser came from.
class PreviewedChooser : public QColorDialog {
public:
    using QColorDialog::QColorDialog;
    void done(int result) override
    {
        close_colour_preview();
        QColorDialog::done(result);
    }
};

}  // namespace

ColourChoice choose_colour(WindowHandle owner, ColourValue initial,
                           std::array<ColourValue, 16>& custom_colours, unsigned flags,
                           const CurrentColourWatch& watch)
{
    application();
    // The custom colours are the program's: set on every call, read back after.
    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
        QColorDialog::setCustomColor(i, to_colour(custom_colours[static_cast<std::size_t>(i)]));

    PreviewedChooser chooser(owner_window(owner));
    chooser.setWindowModality(Qt::ApplicationModal);
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    // Without colour_flag_rgb_init the chooser starts at black. The custom
    // colours are always shown, so colour_flag_full_open changes nothing.
    chooser.setCurrentColor((flags & colour_flag_rgb_init) ? to_colour(initial) : QColor(Qt::black));
    if (watch) {
        QObject::connect(&chooser, &QColorDialog::currentColorChanged,
                         [&watch](const QColor& colour) { watch(from_colour(colour)); });
        // Once the chooser is on the screen, so that what the watch opens can stand beside it.
        QTimer::singleShot(0, &chooser, [&chooser, &watch] { watch(from_colour(chooser.currentColor())); });
    }
    const ActiveChooser active(&chooser);
    const bool confirmed = chooser.exec() == QDialog::Accepted;

    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
        custom_colours[static_cast<std::size_t>(i)] = from_colour(QColorDialog::customColor(i));
    if (!confirmed)
        return {false, initial};
    return {true, from_colour(chooser.selectedColor())};
}

}  // namespace platform
