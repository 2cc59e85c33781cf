#include "batch/scene_json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "common/format_number.h"

namespace batch {

namespace {

using Json = nlohmann::ordered_json;

// A number as the model files write it (15 significant digits), integral
// values as integers; JSON has no infinity, so a coordinate that overflowed
// is null.
Json json_number(double value)
{
    if (!std::isfinite(value))
        return nullptr;
    const double rounded = std::strtod(common::format_number(value).c_str(), nullptr);
    if (std::trunc(rounded) == rounded && std::fabs(rounded) < 1e15)
        return static_cast<std::int64_t>(rounded);
    return rounded;
}

// The texts are UTF-8 inside the program, but a path comes from the command
// line as it is and a message may quote one: a byte that is not UTF-8
// becomes U+FFFD, so the line is always valid JSON.
std::string dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string scene_json(const std::string& model, const viewer::Model& program,
                       const std::vector<std::string>& messages, bool failed)
{
    const viewer::Scene& scene = program.scene;
    Json out;
    out["model"] = model;
    out["loaded"] = !failed;
    out["point_count"] = scene.point_count;
    out["polyline_count"] = scene.polyline_count;
    out["object_count"] = scene.object_count;
    out["search_keyword"] = program.search_keyword;
    out["saved_views"] = program.saved_views;
    out["messages"] = messages;
    Json& points = out["points"] = Json::array();
    const int point_count = std::min<int>(scene.point_count, static_cast<int>(scene.points.size()) - 1);
    for (int p = 1; p <= point_count; ++p) {
        const viewer::ScenePoint& point = scene.points[static_cast<std::size_t>(p)];
        points.push_back({{"label", point.label},
                          {"x", json_number(point.x)},
                          {"y", json_number(point.y)},
                          {"z", json_number(point.z)},
                          {"radius", json_number(point.radius)}});
    }
    Json& polylines = out["polylines"] = Json::array();
    const int line_count = std::min<int>(scene.polyline_count, static_cast<int>(scene.polylines.size()) - 1);
    for (int i = 1; i <= line_count; ++i) {
        const viewer::Polyline& line = scene.polylines[static_cast<std::size_t>(i)];
        Json vertices = Json::array();
        const int count = std::clamp<int>(line.vertex_count, 0, viewer::max_polyline_vertices);
        for (int k = 1; k <= count; ++k)
            vertices.push_back(line.vertices[k]);
        polylines.push_back({{"label", line.label}, {"vertices", std::move(vertices)}});
    }
    return dump(out);
}

}  // namespace batch
