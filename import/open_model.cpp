/*
 * Opens a model file by name and puts its scene into the viewer. 3DL files go straight to the
 * viewer's own loaders; the other kinds are read, built into a scene and installed, with a
 * simplified build as the fallback when the full one is too large. Once the busy pointer is
 * requested, each way out passes through end_import, which restores the arrow.
 */
#include "import/open_model.h"

#include "viewer/render/fit_view.h"
#include "viewer/report.h"
#include "viewer/scene/allocate_scene.h"
#include "viewer/scene/builtin_logo.h"
#include "viewer/scene/model_reader.h"

namespace importer {

namespace {

void report_message(viewer::Model& model, const ImportMessage& message, const char* english_title,
                    const char* german_title)
{
    viewer::report(model, message.english, english_title, message.german, german_title);
}

void end_import(viewer::Model& model)
{
    viewer::load_builtin_logo(model);
    viewer::request_pointer_shape(model, viewer::PointerShapeRequest::arrow);
}

void install_scene(viewer::Model& model, viewer::Scene&& scene)
{
    // Recreates the navigation state for the new scene as every load does.
    viewer::allocate_scene(model, scene.point_count, scene.polyline_count);
    // Moved only after allocate_scene has taken its counts from the scene, and before the view is
    // fitted, which needs the new scene in place.
    model.scene = std::move(scene);
    model.model_encoding = common::TextEncoding::Windows1252;
    viewer::fit_view_to_scene(model);
}

}  // namespace

void open_model_file(viewer::Model& model, const std::string& file_name, const OpenRequest& request)
{
    const ModelKind kind = file_name.empty() ? ModelKind::model_3dl : model_kind(file_name);
    if (kind == ModelKind::model_3dl) {
        if (request.named_from_outside)
            viewer::load_named_model_file(model, file_name);
        else
            viewer::load_model_file(model, file_name);
        return;
    }

    // The old scene's counts, views and text go before the read; a failed or declined import does
    // not bring them back.
    model.scene.point_count = model.scene.polyline_count = model.scene.object_count = 0;
    model.current_file_name = file_name;
    model.saved_views.clear();
    model.model_text.clear();
    viewer::request_pointer_shape(model, viewer::PointerShapeRequest::busy);
    const ReadOutcome read = read_model_file(file_name, kind);
    if (!read.ok) {
        report_message(model, read.failure, "Error", "Fehler");
        end_import(model);
        return;
    }
    ImportResult result = build_model_scene(read.content, request.options);
    if (result.status == ImportStatus::too_large) {
        const bool simplify = result.simplified.fits && request.load_simplified &&
                              request.load_simplified(model, result.message);
        if (!simplify) {
            // A user who was asked and declined has already been given the message, so it is
            // reported only when no question could be put.
            if (!result.simplified.fits || !request.load_simplified)
                report_message(model, result.message, "Error", "Fehler");
            end_import(model);
            return;
        }
        // The request's own options stay unchanged, so the notice below is not shown to a user who
        // has just agreed to simplify. The content already read is built again, without a second
        // read of the file.
        ImportOptions simpler = request.options;
        simpler.simplify = true;
        result = build_model_scene(read.content, simpler);
    }
    // Asked for beforehand (orbelo-render's --simplify): what was left out is said.
    if (result.was_simplified && request.options.simplify)
        report_message(model, result.message, "Information", "Information");
    install_scene(model, std::move(result.scene));
    end_import(model);
}

}  // namespace importer
