#pragma once
// The program-wide state of the viewer, one instance for the whole run. Tests
// make a fresh one for each case. The model core's part (the scene, the view,
// the settings) is the Model it extends; the shell adds its windows.

#include <array>
#include <memory>
#include <string>

#include "platform/surface/raster_surface.h"
#include "platform/window.h"
#include "viewer/dialog_kind.h"
#include "viewer/model.h"

namespace viewer {

struct Program : Model {
    bool quit_requested = false;

    // A model named on the command line: read at start instead of the
    // settings' current file.
    std::string start_file;
    // Copies left by saves in place that did not end are offered once, at start.
    bool kept_copies_offered = false;
    std::string help_file_name;
    std::string info_file_name;
    std::string version_line;

    // Owns message boxes and limits the shift fields: none at start (the
    // screen limits them then), the view window during a view, the panel from
    // the end of the first view, load or save on.
    platform::WindowHandle current_output_window;
    std::array<platform::WindowHandle, dialog_slot_count> dialogs{};  // by DialogKind
    platform::WindowHandle view_window;
    std::unique_ptr<platform::RasterSurface> view_bitmap;
};

}  // namespace viewer
