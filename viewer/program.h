#pragma once
// The program-wide state of the viewer, one instance for the whole run. Tests
// make a fresh one for each case.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "platform/surface/drawing_surface.h"
#include "platform/surface/raster_surface.h"
#include "platform/window.h"
#include "viewer/colours.h"
#include "viewer/dialog_kind.h"
#include "viewer/message_sink.h"
#include "viewer/navigation_state.h"
#include "viewer/option_flags.h"
#include "viewer/scene/scene.h"
#include "viewer/view_state.h"

namespace viewer {

struct Program {
    OptionFlags option_flags;
    bool quit_requested = false;

    std::string current_file_name = "3DLOGO.3DL";
    // A model named on the command line: read at start instead of the
    // settings' current file.
    std::string start_file;
    std::string search_keyword;
    std::string help_file_name;
    std::string info_file_name;
    std::string version_line;

    ColourSettings colours;
    ActiveColours active_colours;

    Scene scene;
    std::vector<std::string> saved_views;  // whole lines of the OPTIONS block, at most 255
    ViewState view;
    NavigationState navigation;

    // Owns message boxes and limits the shift fields: none at start (the
    // screen limits them then), the view window during a view, the panel from
    // the end of the first view, load or save on.
    platform::WindowHandle current_output_window;
    std::array<platform::WindowHandle, dialog_slot_count> dialogs{};  // by DialogKind
    platform::WindowHandle view_window;
    std::unique_ptr<platform::RasterSurface> view_bitmap;
    platform::DrawingSurface* current_surface = nullptr;

    // Receives the messages of the scene, render and export code.
    MessageSink message_sink;

    // How the model file was written, so that a save keeps it.
    common::TextEncoding model_encoding = common::TextEncoding::Windows1252;

    // The text of the model file last read whole (by the loader or the view saver).
    std::string model_text;

    // A settings file that exists but could not be read is never overwritten
    // with what the program holds instead.
    bool settings_file_unreadable = false;
};

inline bool is_german(const Program& program) { return program.option_flags.has(OptionFlag::german); }

}  // namespace viewer
