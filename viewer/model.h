#pragma once
// The state of the model core: the scene read from a model file, the view it
// is drawn with and the settings that view starts from. The core (scene,
// render, export, the view preparation and the settings file) works on this
// record alone and asks the user nothing; what it needs from the program
// around it goes through the sinks below. Every front end holds one: the
// viewer's Program is one with windows added, the batch renderer keeps one
// per model.

#include <string>
#include <vector>

#include "common/cp1252.h"
#include "platform/surface/drawing_surface.h"
#include "viewer/colours.h"
#include "viewer/message_sink.h"
#include "viewer/navigation_state.h"
#include "viewer/option_flags.h"
#include "viewer/scene/scene.h"
#include "viewer/view_state.h"

namespace viewer {

struct Model {
    OptionFlags option_flags;

    std::string current_file_name = "3DLOGO.3DL";
    std::string search_keyword;

    ColourSettings colours;
    ActiveColours active_colours;

    Scene scene;
    std::vector<std::string> saved_views;  // whole lines of the OPTIONS block, at most 255
    ViewState view;
    NavigationState navigation;

    platform::DrawingSurface* current_surface = nullptr;

    // Receives the messages of the core; without a sink they are dropped.
    MessageSink message_sink;
    // The pointer shape a load asks for, and where a saved view puts the
    // pointer; without them nothing happens.
    PointerShapeSink pointer_shape_sink;
    PointerPlacer pointer_placer;

    // How the model file was written, so that a save keeps it.
    common::TextEncoding model_encoding = common::TextEncoding::Windows1252;

    // The text of the model file last read whole (by the loader or the view saver).
    std::string model_text;

    // Where the settings file is read and written: "3d_ini.dat" in the current
    // folder, unless the viewer runs installed (platform/shipped_files.h).
    std::string settings_file = "3d_ini.dat";

    // A settings file that exists but could not be read is never overwritten
    // with what the program holds instead.
    bool settings_file_unreadable = false;
};

inline bool is_german(const Model& model) { return model.option_flags.has(OptionFlag::german); }

}  // namespace viewer
