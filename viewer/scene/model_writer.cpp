// The 3DL writer: the whole scene as one object "STANDARD" in the plain
// Cartesian form, after the saved views. Reading the file again gives the same
// points and polylines (radii are not written).

#include "viewer/scene/model_writer.h"

#include <string>

#include "common/cp1252.h"
#include "common/format_number.h"
#include "common/text_file.h"
#include "viewer/report.h"

namespace viewer {

namespace {

constexpr const char* crlf = "\r\n";

// An empty label would leave the line starting with its comma; "." stands in.
const std::string& written_label(const std::string& label)
{
    static const std::string dot = ".";
    return label.empty() ? dot : label;
}

// The file text, byte for byte as the format has it. The last line,
// "ENDOBJECT", has no line end.
std::string model_file_text(const Model& model)
{
    const Scene& scene = model.scene;
    std::string text;
    if (!model.saved_views.empty()) {
        text += "OPTIONS\r\n";
        for (const std::string& view : model.saved_views)
            text.append(view).append(crlf);
        text += "ENDOPTIONS\r\n";
    }
    // Bare headers: the reader counts the lines itself.
    text += "BEGINOBJECT,STANDARD\r\nBEGINPLOT\r\n";
    for (int i = 1; i <= scene.point_count && is_point_in_table(scene, i); ++i) {
        const ScenePoint& p = scene.points[static_cast<std::size_t>(i)];
        text.append(written_label(p.label))
            .append(",")
            .append(common::format_number(p.x))
            .append(",")
            .append(common::format_number(p.y))
            .append(",")
            .append(common::format_number(p.z))
            .append(crlf);
    }
    text += "ENDPLOT\r\nBEGINLINE\r\n";
    // One object: global point numbers are also the numbers within it.
    for (int i = 1; i <= scene.polyline_count && is_polyline_in_table(scene, i); ++i) {
        const Polyline& line = scene.polylines[static_cast<std::size_t>(i)];
        text.append(written_label(line.label)).append(",").append(common::format_integer(line.vertex_count));
        for (int k = 1; k <= line.vertex_count && k <= max_polyline_vertices; ++k)
            text.append(",").append(common::format_integer(line.vertices[k]));
        text.append(crlf);
    }
    text += "ENDLINE\r\nENDOBJECT";
    return text;
}

// The labels as written: from now on the scene carries "." for every empty one.
void mark_empty_labels(Scene& scene)
{
    for (int i = 1; i <= scene.point_count && is_point_in_table(scene, i); ++i)
        if (scene.points[static_cast<std::size_t>(i)].label.empty())
            scene.points[static_cast<std::size_t>(i)].label = ".";
    for (int i = 1; i <= scene.polyline_count && is_polyline_in_table(scene, i); ++i)
        if (scene.polylines[static_cast<std::size_t>(i)].label.empty())
            scene.polylines[static_cast<std::size_t>(i)].label = ".";
}

void report_not_written(Model& model, const std::string& name, const common::WriteResult& written)
{
    if (written.damaged())  // written in place, and the old content could not go back either
        report(model, messages::model_may_be_damaged, {name, written.reason(), written.kept_copy});
    else
        report(model, messages::model_not_written, {name, written.reason()});
}

}  // namespace

void save_model_file(Model& model, const std::string& chosen_name)
{
    const std::string previous_name = model.current_file_name;
    model.current_file_name = chosen_name;
    const std::string& name = model.current_file_name;
    if (name.empty()) {
        report(model, messages::saving_stopped);
        return;
    }

    const std::string text = model_file_text(model);
    // The limit counts file bytes, and labels may hold characters of two or more UTF-8 bytes.
    const bool too_long =
        common::encode_file_text(text, model.model_encoding).size() > common::max_text_bytes;
    // The user's file is replaced only once the new content is complete.
    const common::WriteResult written =
        too_long ? common::WriteResult{} : common::write_text_file(name, text, model.model_encoding);
    if (too_long || !written.ok()) {
        const std::string chosen = name;
        // Nothing changes: the model file stays the one it was.
        model.current_file_name = previous_name;
        if (too_long)
            report(model, messages::model_would_be_too_long, {chosen});
        else
            report_not_written(model, chosen, written);
        return;
    }
    mark_empty_labels(model.scene);
    report(model, messages::model_saved, {name});
}

}  // namespace viewer
