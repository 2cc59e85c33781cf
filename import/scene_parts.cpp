/*
 * Turns the parts an importer delivers into the viewer's tables of points and polylines. Counting
 * and the limit check come first, since filling expects parts that fit. Filling then goes over the
 * points twice: once to measure the box of the turned points, once to write them centred and
 * scaled. Parts without lines are passed over in counting, measuring and writing alike, so the
 * three agree. The tables number their entries from 1, the parts from 0.
 */
#include "import/scene_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/utf8.h"

namespace importer {

// Sums in long long, so totals beyond the table limit still come out right and fits_scene can
// refuse them.
SceneCounts count_parts(const std::vector<ScenePart>& parts)
{
    SceneCounts counts;
    for (const ScenePart& part : parts) {
        if (part.line_count() == 0)
            continue;
        counts.points += static_cast<long long>(part.point_count());
        counts.polylines += static_cast<long long>(part.line_count());
        ++counts.objects;
    }
    return counts;
}

bool fits_scene(const SceneCounts& counts)
{
    return counts.points <= viewer::max_scene_count && counts.polylines <= viewer::max_scene_count &&
           counts.objects <= viewer::max_scene_count;
}

namespace {

struct Turned {
    double x, y, z;
};

// As the view first shows a scene (the pointer at the centre of the window),
// x points to the right, y away from the viewer and z up: a right-handed
// frame, so both turns below are rotations and nothing is mirrored.
Turned turn_to_scene(const double* p, UpAxis up)
{
    if (up == UpAxis::z)
        return {p[0], p[1], p[2]};
    // With y up, (1, 2, 3) becomes (1, -3, 2): the height 2 lands in z, and the file's direction
    // of view, -z, becomes +y.
    return {p[0], -p[2], p[1]};
}

}  // namespace

void fill_scene(const std::vector<ScenePart>& parts, UpAxis up, viewer::Scene& scene)
{
    const SceneCounts counts = count_parts(parts);
    // The box starts inside out, so the first point sets both ends. With no point at all the 0.0
    // in the maximum below makes the extent 0.
    double low[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::max()};
    double high[3] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::lowest()};
    for (const ScenePart& part : parts)
        for (std::size_t p = 0; part.line_count() > 0 && p < part.point_count(); ++p) {
            const Turned t = turn_to_scene(&part.positions[p * 3], up);
            const double xyz[3] = {t.x, t.y, t.z};
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], xyz[axis]);
                high[axis] = std::max(high[axis], xyz[axis]);
            }
        }
    const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2], 0.0});
    // One factor for all axes keeps the proportions. A box of 40 by 20 by 10 gets 160 / 40 = 4,
    // and x = 10 between 0 and 40 lands at (10 - 20) * 4 = -40. A single point has extent 0 and
    // would divide by zero, so it takes 1.
    const double scale = extent > 0 && std::isfinite(extent) ? imported_model_size / extent : 1;
    const double centre[3] = {(low[0] + high[0]) / 2, (low[1] + high[1]) / 2, (low[2] + high[2]) / 2};

    const auto points = static_cast<std::size_t>(std::min<long long>(counts.points, viewer::max_scene_count));
    const auto lines =
        static_cast<std::size_t>(std::min<long long>(counts.polylines, viewer::max_scene_count));
    // One entry more than counted, because entry 0 keeps its default and numbering starts at 1.
    // Assigning also clears what an earlier scene left.
    scene.points.assign(points + 1, viewer::ScenePoint{});
    scene.polylines.assign(lines + 1, viewer::Polyline{});
    scene.object_count = 0;
    std::size_t point_base = 0, line_base = 0;
    for (const ScenePart& part : parts) {
        if (part.line_count() == 0)
            continue;
        // A part goes in whole or not at all; the first one that would run past the tables ends
        // the filling.
        if (point_base + part.point_count() > points || line_base + part.line_count() > lines)
            break;
        for (std::size_t p = 0; p < part.point_count(); ++p) {
            const Turned t = turn_to_scene(&part.positions[p * 3], up);
            viewer::ScenePoint& point = scene.points[point_base + p + 1];
            point.x = (t.x - centre[0]) * scale;
            point.y = (t.y - centre[1]) * scale;
            point.z = (t.z - centre[2]) * scale;
            if (p < part.radii.size())
                point.radius = part.radii[p] * scale;
            if (p < part.point_labels.size())
                point.label = part.point_labels[p];
        }
        for (std::size_t l = 0; l < part.line_count(); ++l) {
            viewer::Polyline& line = scene.polylines[line_base + l + 1];
            const std::size_t begin = part.line_starts[l], end = part.line_starts[l + 1];
            const std::size_t count = std::min<std::size_t>(end - begin, viewer::max_polyline_vertices);
            line.vertex_count = static_cast<std::int16_t>(count);
            // Point 0 of a part that follows 10 table points becomes vertex number 11. The
            // vertices are stored from index 1 too, and those beyond max_polyline_vertices are
            // dropped.
            for (std::size_t k = 0; k < count; ++k)
                line.vertices[k + 1] =
                    static_cast<std::int32_t>(point_base + part.line_points[begin + k] + 1);
            line.label =
                part.name + "/" + (l < part.line_labels.size() ? part.line_labels[l] : part.line_label);
        }
        // The bases move on only after the part's lines are written, because their point numbers
        // count from the part's own base.
        point_base += part.point_count();
        line_base += part.line_count();
        ++scene.object_count;
    }
    scene.point_count = static_cast<std::int16_t>(point_base);
    scene.polyline_count = static_cast<std::int16_t>(line_base);
}

// Goes by character, not by byte, so a multi-byte letter is copied whole; "a,b" gives "a;b" and a
// tab gives a blank.
std::string clean_label(std::string_view text)
{
    std::string label;
    label.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const common::Utf8Sequence sequence = common::decode_utf8(text, at);
        if (!sequence.valid)
            label += '?';
        else if (sequence.code == ',')
            label += ';';
        else if (sequence.code < 0x20 || sequence.code == 0x7F)
            label += ' ';
        else
            label.append(text.substr(at, sequence.length));
        // The length must be at least 1 for an invalid sequence too, or the loop would not end.
        at += sequence.length;
    }
    return label;
}

}  // namespace importer
