#pragma once
// A small square of a colour beside a push button's caption.

#include "platform/colour_chooser.h"
#include "platform/window.h"

namespace platform {

// Shows (or changes) the swatch of a push or owner-drawn button; other
// controls ignore it.
void set_button_swatch(WindowHandle button, ColourValue colour);

}  // namespace platform
