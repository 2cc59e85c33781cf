#pragma once
// The installer's own window services: a main window painted by the program,
// dialogs that live inside it, and a pause that keeps the windows answering.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/colour_chooser.h"
#include "platform/geometry.h"
#include "platform/window.h"

namespace platform {

// What the paint handler may draw with. Coordinates are client pixels.
class SetupPainter {
public:
    virtual ~SetupPainter() = default;
    // A solid line of `width` pixels drawn inside its frame: for a horizontal
    // line the band from y - width / 2 to y + width / 2, end point excluded.
    virtual void line(Point from, Point to, ColourValue colour, int width) = 0;
    // Text in the large italic title font, its top-left corner at `at`, on a
    // transparent background.
    virtual void title_text(Point at, std::string_view text, ColourValue colour) = 0;
};

using SetupPaintHandler = std::function<void(SetupPainter& painter, Size client)>;

// A visible top-level window with caption and close box whose client area
// `paint` draws whenever it needs it. Its close box sends a CloseRequest.
WindowHandle create_setup_window(int number, std::string_view title, Rect outer, SetupPaintHandler paint);

// Makes the dialog `child` live inside `parent`: its outer rectangle, as it
// was given, now counts from the top-left corner of the parent's client area,
// and it stays in front of the parent.
void set_parent(WindowHandle child, WindowHandle parent);

// Waits about `microseconds` without using the processor, while the windows
// keep repainting; what the user does meanwhile stays queued for the program.
void pause_with_messages(std::int64_t microseconds);

}  // namespace platform
