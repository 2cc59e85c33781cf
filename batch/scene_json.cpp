#include "batch/scene_json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/format_number.h"

namespace batch {

std::string json_string(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;  // the texts are UTF-8 already
        }
    }
    return out + "\"";
}

namespace {

// Numbers in the model files' own text form, which JSON reads as it is
// ("1.0E-007" included); JSON has no infinity, so a coordinate that
// overflowed is null.
std::string json_number(double value) { return std::isfinite(value) ? common::format_number(value) : "null"; }

}  // namespace

std::string scene_json(const std::string& model, const viewer::Model& program,
                       const std::vector<std::string>& messages, bool failed)
{
    const viewer::Scene& scene = program.scene;
    std::string out = "{\"model\":" + json_string(model) + ",\"loaded\":" + (failed ? "false" : "true");
    out += ",\"point_count\":" + std::to_string(scene.point_count);
    out += ",\"polyline_count\":" + std::to_string(scene.polyline_count);
    out += ",\"object_count\":" + std::to_string(scene.object_count);
    out += ",\"search_keyword\":" + json_string(program.search_keyword);
    out += ",\"saved_views\":[";
    for (std::size_t i = 0; i < program.saved_views.size(); ++i)
        out += (i ? "," : "") + json_string(program.saved_views[i]);
    out += "],\"messages\":[";
    for (std::size_t i = 0; i < messages.size(); ++i)
        out += (i ? "," : "") + json_string(messages[i]);
    out += "],\"points\":[";
    const int points = std::min<int>(scene.point_count, static_cast<int>(scene.points.size()) - 1);
    for (int p = 1; p <= points; ++p) {
        const viewer::ScenePoint& point = scene.points[static_cast<std::size_t>(p)];
        out += (p > 1 ? "," : "");
        out += "{\"label\":" + json_string(point.label) + ",\"x\":" + json_number(point.x) +
               ",\"y\":" + json_number(point.y) + ",\"z\":" + json_number(point.z) +
               ",\"radius\":" + json_number(point.radius) + "}";
    }
    out += "],\"polylines\":[";
    const int lines = std::min<int>(scene.polyline_count, static_cast<int>(scene.polylines.size()) - 1);
    for (int i = 1; i <= lines; ++i) {
        const viewer::Polyline& line = scene.polylines[static_cast<std::size_t>(i)];
        out += (i > 1 ? "," : "");
        out += "{\"label\":" + json_string(line.label) + ",\"vertices\":[";
        const int count = std::clamp<int>(line.vertex_count, 0, viewer::max_polyline_vertices);
        for (int k = 1; k <= count; ++k)
            out += (k > 1 ? "," : "") + std::to_string(line.vertices[k]);
        out += "]}";
    }
    return out + "]}";
}

}  // namespace batch
