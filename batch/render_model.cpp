// Loading one model of a batch and preparing its view.

#include "batch/render_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/file_exists.h"
#include "import/open_model.h"
#include "viewer/render/prepare_view.h"
#include "viewer/scene/model_reader.h"

namespace batch {

namespace {

using viewer::Model;

// The built-in logo stands in for a model that did not load; its first line
// carries no object name, unlike every line read from a file.
bool shows_logo(const Model& model)
{
    const viewer::Scene& scene = model.scene;
    return scene.polyline_count == 22 && scene.point_count == 53 && scene.polylines.size() > 1 &&
           scene.polylines[1].label == "Rahmen";
}

std::string one_line(std::string text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i] == '\n' ? ' ' : text[i];
    }
    return line;
}

void apply_options(Model& model, const BatchOptions& options)
{
    if (options.glasses)
        model.option_flags.set(viewer::OptionFlag::red_blue_glasses, *options.glasses == Glasses::RedBlue);
    if (options.background)
        model.option_flags.set(viewer::OptionFlag::black_background,
                               *options.background == Background::Black);
    if (options.mono)
        model.option_flags.set(viewer::OptionFlag::stereo_on, false);
    if (options.german)
        model.option_flags.set(viewer::OptionFlag::german, *options.german);
}

}  // namespace

void load_for_view(LoadedModel& loaded, const std::string& path, const Model& settings,
                   const BatchOptions& options)
{
    Model& model = loaded.model;
    model.option_flags = settings.option_flags;
    model.colours = settings.colours;
    model.view = settings.view;
    model.search_keyword = settings.search_keyword;
    apply_options(model, options);
    model.view.surface_width = options.width;
    model.view.surface_height = options.height;

    if (!common::file_exists(path)) {
        loaded.failed = true;
        loaded.missing = common::unreadable_file_reason(path);
        return;
    }
    // The reader's messages, in the interface language, as they come.
    model.message_sink = [&loaded](Model& from, const viewer::Message& message) {
        const bool de = viewer::is_german(from);
        loaded.messages.push_back(std::string(de ? message.german_title : message.english_title) + ": " +
                                  one_line(std::string(de ? message.german_text : message.english_text)));
    };
    // The load fits the view to the scene; a failed load leaves it unfitted.
    model.view.distance = std::numeric_limits<double>::quiet_NaN();
    importer::OpenRequest request;
    request.named_from_outside = true;
    request.options = options.import;
    importer::open_model_file(model, path, request);
    if (shows_logo(model) || std::isnan(model.view.distance)) {
        loaded.failed = true;
        return;
    }

    if (options.view_keyword)
        model.search_keyword = *options.view_keyword;
    // As the view shows its first frame, with the pointer where a saved view
    // places it or else at the centre of the client area.
    viewer::prepare_view(model, viewer::client_centre(model.view));
    // --pointer: the user moved the pointer there, also after a saved view.
    if (options.pointer)
        viewer::turn_by_pointer(model.view, {options.pointer->x, options.pointer->y});
}

}  // namespace batch
