// Loading and drawing one model of a batch.

#include "batch/render_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/file_exists.h"
#include "platform/headless/headless.h"
#include "platform/surface/metafile_surface.h"
#include "viewer/export/bmp_file.h"
#include "viewer/export/png_file.h"
#include "viewer/export/stereo_pair.h"
#include "viewer/export/svg_export.h"
#include "viewer/render/render_view.h"
#include "viewer/scene/model_reader.h"
#include "viewer/scene/saved_views.h"
#include "viewer/shell/run_viewer.h"

namespace batch {

namespace {

namespace hl = platform::headless;
using viewer::Program;

constexpr double pi = std::numbers::pi;

// The built-in logo stands in for a model that did not load; its first line
// carries no object name, unlike every line read from a file.
bool shows_logo(const Program& program)
{
    const viewer::Scene& scene = program.scene;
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

void apply_options(Program& program, const BatchOptions& options)
{
    if (options.glasses)
        program.option_flags.set(viewer::OptionFlag::red_blue_glasses, *options.glasses == Glasses::RedBlue);
    if (options.background)
        program.option_flags.set(viewer::OptionFlag::black_background,
                                 *options.background == Background::Black);
    if (options.mono)
        program.option_flags.set(viewer::OptionFlag::stereo_on, false);
    if (options.german)
        program.option_flags.set(viewer::OptionFlag::german, *options.german);
}

}  // namespace

void load_for_view(LoadedModel& model, const std::string& path, const Program& settings,
                   const BatchOptions& options)
{
    Program& program = model.program;
    program.option_flags = settings.option_flags;
    program.colours = settings.colours;
    program.view = settings.view;
    program.search_keyword = settings.search_keyword;
    apply_options(program, options);
    program.view.surface_width = options.width;
    program.view.surface_height = options.height;

    if (!common::file_exists(path)) {
        model.failed = true;
        model.failure = "no such model file";
        return;
    }
    hl::reset();
    // The reader's messages, in the interface language, as they come.
    program.message_sink = [&model](Program& from, const viewer::Message& message) {
        const bool de = viewer::is_german(from);
        model.messages.push_back(std::string(de ? message.german_title : message.english_title) + ": " +
                                 one_line(std::string(de ? message.german_text : message.english_text)));
    };
    // The load fits the view to the scene; a failed load leaves it unfitted.
    program.view.distance = std::numeric_limits<double>::quiet_NaN();
    viewer::load_model_file(program, path);
    if (shows_logo(program) || std::isnan(program.view.distance)) {
        model.failed = true;
        if (model.messages.empty())
            model.failure = "not loaded";
        hl::reset();
        return;
    }

    // As the view command starts a view.
    program.view.stereo_angle =
        program.option_flags.has(viewer::OptionFlag::stereo_on) ? viewer::stereo_angle_on : 0.0;
    viewer::select_active_colours(program);
    if (options.view_keyword)
        program.search_keyword = *options.view_keyword;
    hl::set_screen_size({options.width + 2, options.height + 21});
    viewer::apply_saved_view(program);
    viewer::ViewState& view = program.view;
    view.alpha_rad = view.alpha_deg * pi / 180;
    view.beta_rad = view.beta_deg * pi / 180;
    view.gamma_rad = view.gamma_deg * pi / 180;
    // A saved view placed the pointer; in the view the pointer turns the
    // model at once, one full turn across the client area.
    if (!hl::pointer_moves().empty()) {
        const int x = std::clamp<int>(view.cursor_x, 0, view.surface_width);
        const int y = std::clamp<int>(view.cursor_y, 0, view.surface_height);
        view.gamma_rad = 2 * pi * (view.surface_width - x) / view.surface_width;
        view.alpha_rad = 2 * pi * y / view.surface_height;
    }
    hl::reset();
}

bool write_picture(LoadedModel& model, const std::string& picture_path, const BatchOptions& options)
{
    Program& program = model.program;
    const PictureFormat format = format_of(picture_path).value_or(PictureFormat::Png);
    const viewer::PairLayout pair =
        options.layout == Layout::Cross ? viewer::PairLayout::Cross : viewer::PairLayout::Parallel;
    if (format == PictureFormat::Svg)
        return options.layout == Layout::Anaglyph ? viewer::write_svg_file(program, picture_path)
                                                  : viewer::write_svg_pair_file(program, picture_path, pair);
    if (format == PictureFormat::Wmf) {
        const std::unique_ptr<platform::MetafileRecorder> recorder = platform::create_metafile(picture_path);
        if (!recorder)
            return false;
        program.current_surface = &recorder->surface;
        viewer::render_view(program);
        program.current_surface = nullptr;
        return platform::close_metafile(*recorder);
    }
    platform::RasterSurface picture(0, 0);
    if (options.layout == Layout::Anaglyph) {
        picture = platform::RasterSurface(program.view.surface_width, program.view.surface_height);
        program.current_surface = &picture;
        viewer::render_view(program);
        program.current_surface = nullptr;
    } else {
        picture = viewer::render_stereo_pair(program, options.layout == Layout::Cross
                                                          ? viewer::PairLayout::Cross
                                                          : viewer::PairLayout::Parallel);
    }
    if (format == PictureFormat::Bmp)
        return viewer::write_bmp_file(picture_path, picture) == viewer::BmpError::written;
    return viewer::write_png_file(picture_path, picture);
}

}  // namespace batch
