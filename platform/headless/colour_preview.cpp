// The headless colour preview and button swatches: kept for the tests to look at.

#include "platform/colour_preview.h"
#include "platform/button_swatch.h"
#include "platform/headless/state.h"

namespace platform::headless {

using detail::state;

// Each call queues one whole walk, so several calls script several walks in order.
void walk_colour_chooser(std::vector<ColourValue> colours)
{
    state().chooser_colour_walks.push_back(std::move(colours));
}

const std::vector<ColourPreviewRecord>& colour_previews() { return state().colour_previews; }
bool colour_preview_open() { return state().colour_preview_open; }

}  // namespace platform::headless

namespace platform {

using headless::detail::state;

void show_colour_preview(const RasterSurface& picture, std::string_view text)
{
    auto& s = state();
    // The number of open choosers is noted at this moment, which lets a test tell a preview shown
    // during a choice from one shown outside it.
    s.colour_previews.push_back({picture, std::string(text), s.choosers_open});
    s.colour_preview_open = true;
}

// Just the open flag falls; the recorded previews stay for the test.
void close_colour_preview() { state().colour_preview_open = false; }

void set_button_swatch(WindowHandle button, ColourValue colour)
{
    const headless::detail::Location at = headless::detail::locate(button);
    if (at.control == nullptr)
        return;
    const ControlKind kind = at.control->definition.kind;
    // Other kinds of control are left without a swatch. The mask keeps the low 24 bits: 0x01204060
    // is stored as 0x204060.
    if (kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton ||
        kind == ControlKind::OwnerDrawnButton)
        at.control->swatch = colour & 0xFFFFFFu;
}

}  // namespace platform
