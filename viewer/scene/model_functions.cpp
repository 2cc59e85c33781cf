// The copy block and the function lines of a 3DL object.
//
// Every command first makes room in the tables for all it will add (which
// fails when the model would pass 32,767 points or polylines), then writes;
// so a failure never leaves a half-written entry, and no number computed from
// the file is used as an index without passing that check.

#include "viewer/scene/model_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/parse_number.h"
#include "common/quoted.h"
#include "viewer/report.h"

namespace viewer {

namespace {

using common::quoted;

// Takes a number in the whole scene's table, that is point_base plus the object's own number from
// 1. There is no range check here, so callers must have reserved the entry first.
ScenePoint& point_at(Model& model, long long number)
{
    return model.scene.points[static_cast<std::size_t>(number)];
}

Polyline& polyline_at(Model& model, long long number)
{
    return model.scene.polylines[static_cast<std::size_t>(number)];
}

// `source` with `offset` added to each vertex it uses.
void copy_polyline_vertices(const Polyline& source, Polyline& target, long long offset)
{
    target.vertex_count = source.vertex_count;
    // The count is taken over unchanged, but the loop is held to the slots that exist, so an odd
    // count cannot lead it outside the array.
    const int used = std::clamp<int>(source.vertex_count, 0, max_polyline_vertices);
    for (int k = 1; k <= used; ++k)
        target.vertices[k] = vertex_number(source.vertices[k] + offset);
}

// Angles t = start + step, start + 2 step, ... accumulated in double precision
// while t has not passed `end`.
// Points 1 to p of the object again `offset` numbers further on, moved by
// `move`; each copy is labelled `label`, or like its source when there is none.
LoadResult copy_points_moved(Model& model, ModelReader& reader, long long offset, PointXyz move,
                             const std::string* label)
{
    // Reads the point count from the reader, so callers must not raise `object_points` until all
    // their copies are made; otherwise copies would be copied again.
    for (int g = 1; g <= reader.object_points; ++g) {
        const ScenePoint& source = point_at(model, reader.point_base + g);
        ScenePoint& target = point_at(model, reader.point_base + g + offset);
        std::string copy_label = label ? *label : source.label;
        target = ScenePoint{};
        target.x = source.x + move.x;
        target.y = source.y + move.y;
        target.z = source.z + move.z;
        if (auto failure = store_label(reader, target.label, std::move(copy_label)))
            return failure;
    }
    return {};
}

// The end itself still counts. A negative step runs downwards, so the comparison turns round: from
// 90 to 0 by -30 accepts 60, 30 and 0.
bool angle_within(double t, double end, double step) { return step < 0 ? t >= end : t <= end; }

// The number of rotated copies, counted no further than one past the table limit.
long long rotation_steps(double start, double end, double step)
{
    // The start is not counted, since the original stands there: 0 to 90 by 30 gives 3 copies, at
    // 30, 60 and 90. An end on the wrong side of the start gives 0. Stopping one past the limit
    // lets the caller detect an excessive count without a tiny step looping on and on.
    long long steps = 0;
    for (double t = start + step; angle_within(t, end, step) && steps <= max_scene_count; t += step)
        ++steps;
    return steps;
}

// Steps of the sweep from `start` to the accumulated angle t. With steps not
// exact in binary (0.1, 0.3, 0.7) t falls a rounding error short of or beyond
// a whole number of steps; truncating 2.9999999996 would skip a vertex slot,
// leaving point 0 in it. A value that close to a whole step is that step.
double steps_along(double t, double start, double step)
{
    // The tolerance grows with the distance because accumulated rounding errors do too: 1e-9 up to
    // one step, 1e-6 at a thousand steps.
    const double along = (t - start) / step;
    const double whole = std::round(along);
    return std::abs(along - whole) <= 1e-9 * std::max(1.0, std::abs(whole)) ? whole : along;
}

enum class Axis { X, Y, Z };

// Sweeps the object round one axis from angle `a` to `b` in steps of `c`. Each step adds a turned
// copy of the points and polylines, then every original point gets a line through its copies. With
// 4 points, 2 polylines and 0 to 90 by 30, the object ends with 4 + 3 * 4 = 16 points and 2 + 3 *
// 2 + 4 = 12 polylines.
LoadResult run_rotation(Model& model, ModelReader& reader, Axis axis, double a, double b, double c)
{
    if (c == 0)
        return division_by_zero_in_rotation(reader.object_name);
    const int p = reader.object_points;
    const int lc = reader.object_polylines;
    if (p == 0 && lc == 0)
        return {};  // nothing to copy and no point to sweep
    const long long steps = rotation_steps(a, b, c);
    if (steps > max_scene_count)
        return model_too_large();
    if (auto failure = reserve_points(model, reader.point_base + p + steps * p))
        return failure;
    // The extra `p` is room for the sweep lines, one for each original point.
    if (auto failure = reserve_polylines(model, reader.polyline_base + lc + steps * lc + p))
        return failure;

    // Counts copied points across all steps and is not reset between them, so p + j is the next
    // free point of the object.
    int j = 0;
    int next_polyline = reader.polyline_base + lc;
    double t = a + c;
    for (long long step = 0; step < steps; ++step, t += c) {
        const double alpha = axis == Axis::X ? t : 0;
        const double beta = axis == Axis::Y ? t : 0;
        const double gamma = axis == Axis::Z ? t : 0;
        for (int g = 1; g <= p; ++g) {
            ++j;
            const ScenePoint& source = point_at(model, reader.point_base + g);
            ScenePoint& target = point_at(model, reader.point_base + p + j);
            const PointXyz turned = rotate_point(source.x, source.y, source.z, alpha, beta, gamma);
            std::string label = source.label;
            target = ScenePoint{};
            target.x = turned.x;
            target.y = turned.y;
            target.z = turned.z;
            if (auto failure = store_label(reader, target.label, std::move(label)))
                return failure;
        }
        for (int h = 1; h <= lc; ++h) {
            const Polyline& source = polyline_at(model, reader.polyline_base + h);
            Polyline& target = polyline_at(model, ++next_polyline);
            target = Polyline{};
            // The points of this step are already written, so `j` is now a whole multiple of `p`
            // and exactly the distance from an original point to its copy. With 4 points, the
            // second step has j = 8, and vertex 3 becomes 11.
            copy_polyline_vertices(source, target, j);
            if (auto failure = store_label(reader, target.label,
                                           reader.object_name + "/" + point_label(model, source.vertices[1])))
                return failure;
        }
    }
    int swept = 0;
    if (auto failure = add_sweep_polylines(model, reader, p, next_polyline, a, b, c, swept))
        return failure;
    // The counts change only after everything is stored: the loops and the sweep number their
    // entries from the original object, and an early return leaves the counts as they were.
    reader.object_points += j;
    reader.object_polylines = next_polyline - reader.polyline_base + swept;
    return {};
}

// Turns the object's points in place, with the three angles in degrees. Nothing is added to the
// tables and the polylines keep their point numbers, so this cannot fail.
void run_turn(Model& model, const ModelReader& reader, double a, double b, double c)
{
    for (int g = 1; g <= reader.object_points; ++g) {
        ScenePoint& point = point_at(model, reader.point_base + g);
        const PointXyz turned = rotate_point(point.x, point.y, point.z, a, b, c);
        point.x = turned.x;
        point.y = turned.y;
        point.z = turned.z;
    }
}

// Extrudes the object: a copy moved by (a, b, c), plus one line from each point to its copy. A
// square with 4 points and 1 polyline becomes 8 points and 1 + 1 + 4 = 6 polylines.
LoadResult run_drag(Model& model, ModelReader& reader, double a, double b, double c)
{
    const int p = reader.object_points;
    const int lc = reader.object_polylines;
    if (auto failure = reserve_points(model, reader.point_base + 2LL * p))
        return failure;
    if (auto failure = reserve_polylines(model, reader.polyline_base + 2LL * lc + p))
        return failure;
    if (auto failure = copy_points_moved(model, reader, p, {a, b, c}, nullptr))
        return failure;
    for (int h = 1; h <= lc; ++h) {
        const Polyline& source = polyline_at(model, reader.polyline_base + h);
        Polyline& target = polyline_at(model, reader.polyline_base + h + lc);
        std::string label = source.label;
        target = Polyline{};
        copy_polyline_vertices(source, target, p);
        if (auto failure = store_label(reader, target.label, std::move(label)))
            return failure;
    }
    // The connectors follow both sets of polylines, in entries 2 * lc + 1 to 2 * lc + p of the
    // object.
    for (int q = 1; q <= p; ++q) {
        Polyline& connector = polyline_at(model, reader.polyline_base + 2LL * lc + q);
        connector = Polyline{};
        connector.vertex_count = 2;
        connector.vertices[1] = reader.point_base + q;
        connector.vertices[2] = reader.point_base + q + p;
    }
    reader.object_polylines = 2 * lc + p;
    reader.object_points = 2 * p;
    return {};
}

// Shifts the object so that the mean of its points lies at the origin. It is the mean, not the
// middle of the extent: x values 0, 0 and 9 have the mean 3 and become -3, -3 and 6. An object
// without points fails the load, which also keeps the division by `p` away from zero.
LoadResult run_center(Model& model, const ModelReader& reader)
{
    const int p = reader.object_points;
    if (p == 0)
        return load_failure(messages::centre_without_points, {quoted(reader.object_name)});
    double sum_x = 0;
    double sum_y = 0;
    double sum_z = 0;
    for (int g = 1; g <= p; ++g) {
        const ScenePoint& point = point_at(model, reader.point_base + g);
        sum_x += point.x;
        sum_y += point.y;
        sum_z += point.z;
    }
    const double mean_x = sum_x / p;
    const double mean_y = sum_y / p;
    const double mean_z = sum_z / p;
    for (int g = 1; g <= p; ++g) {
        ScenePoint& point = point_at(model, reader.point_base + g);
        point.x -= mean_x;
        point.y -= mean_y;
        point.z -= mean_z;
    }
    return {};
}

}  // namespace

// Turns about x by alpha, then y by beta, then z by gamma, in degrees. Each turn works on the
// result of the one before, so changing the order changes the picture. (1, 0, 0) goes to (0, 1, 0)
// with gamma = 90 and to (0, 0, 1) with beta = 90.
PointXyz rotate_point(double x, double y, double z, double alpha, double beta, double gamma)
{
    constexpr double to_radians = std::numbers::pi / 180;
    const double a = alpha * to_radians;
    const double b = beta * to_radians;
    const double g = gamma * to_radians;
    const double y1 = y * std::cos(a) - z * std::sin(a);
    const double z1 = y * std::sin(a) + z * std::cos(a);
    const double x2 = x * std::cos(b) - z1 * std::sin(b);
    const double z2 = x * std::sin(b) + z1 * std::cos(b);
    const double x3 = x2 * std::cos(g) - y1 * std::sin(g);
    const double y3 = x2 * std::sin(g) + y1 * std::cos(g);
    return {x3, y3, z2};
}

// Capitalises ASCII letters and the accented letters that UTF-8 writes as C3 plus one byte,
// independent of the locale. Other bytes pass through unchanged, and the length stays the same.
std::string function_name_upper(std::string_view name)
{
    std::string upper(name);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const auto byte = static_cast<unsigned char>(upper[i]);
        if (byte >= 'a' && byte <= 'z') {
            upper[i] = static_cast<char>(byte - 0x20);
        } else if (byte == 0xC3 && i + 1 < upper.size()) {
            // U+00E0..U+00FE are the bytes C3 A0..C3 BE; their capitals C3 80..C3 9E.
            const auto next = static_cast<unsigned char>(upper[i + 1]);
            // For example "ä", C3 A4, becomes "Ä", C3 84. The sharp s (C3 9F) and ÿ (C3 BF) lie
            // outside the range and stay as they are.
            if (next >= 0xA0 && next <= 0xBE)
                upper[i + 1] = static_cast<char>(next - 0x20);
            // Steps over the second byte, which belongs to the letter just handled.
            ++i;
        }
    }
    return upper;
}

// Reads a copy count `m` from the command, then one line for each copy with its label and
// displacement. Displacements are measured from the original, not from the previous copy, and the
// original stays as the first of m + 1 instances.
LoadResult run_copy_block(Model& model, ModelReader& reader, std::string_view command_line)
{
    const long long m = common::truncate_to_integer(field_number(command_line, 2));
    const int p = reader.object_points;
    const int lc = reader.object_polylines;
    if (m > 0 && (p > 0 || lc > 0)) {
        // Checked before the multiplications below, so a huge count from the file cannot overflow
        // them.
        if (m > max_scene_count)
            return model_too_large();
        if (auto failure = reserve_points(model, reader.point_base + p * (m + 1)))
            return failure;
        if (auto failure = reserve_polylines(model, reader.polyline_base + lc * (m + 1)))
            return failure;
    }
    for (long long k = 1; k <= m; ++k) {
        // An empty object copies nothing: only the copy lines are taken.
        if (p == 0 && lc == 0 && reader.model_text.empty())
            break;
        const std::string line = take_line(reader);
        const std::string label(line_field(line, 1));
        const double dx = field_number(line, 2);
        const double dy = field_number(line, 3);
        const double dz = field_number(line, 4);
        if (auto failure = copy_points_moved(model, reader, k * p, {dx, dy, dz}, &label))
            return failure;
        for (int h = 1; h <= lc; ++h) {
            const Polyline& source = polyline_at(model, reader.polyline_base + h);
            // Copy `k` occupies the block after k earlier ones: with 3 polylines, the second copy
            // fills entries 7 to 9 of the object.
            Polyline& target = polyline_at(model, reader.polyline_base + h + k * lc);
            target = Polyline{};
            copy_polyline_vertices(source, target, k * p);
            if (auto failure = store_label(reader, target.label,
                                           reader.object_name + "/" + point_label(model, target.vertices[1])))
                return failure;
        }
    }
    if (p > 0 || lc > 0) {
        // A copy count below 0 would make the counts negative; the object is then empty.
        const long long copies = std::max(m, -1LL);
        // With 4 points, m = 3 gives 16, m = 0 leaves 4, and every m below 0 gives 0.
        reader.object_points = static_cast<int>(p * (copies + 1));
        reader.object_polylines = static_cast<int>(lc * (copies + 1));
    }

    expect_block_end(model, reader, "ENDCOPY");
    return {};
}

// Runs one "=" line on the object read so far. The line must not be empty, since its first
// character is cut off unseen. The three numbers mean different things by function: start, end and
// step for the rotations, angles for TURN, x, y and z amounts for DRAG, MOVE and SCALE; CENTER
// ignores them.
LoadResult run_function_line(Model& model, ModelReader& reader, std::string_view command_line)
{
    const std::string_view body = command_line.substr(1);  // after "="
    const std::string name = function_name_upper(line_field(body, 1));
    const double a = field_number(body, 2);
    const double b = field_number(body, 3);
    const double c = field_number(body, 4);

    if (name == "ALPHA ROTATE")
        return run_rotation(model, reader, Axis::X, a, b, c);
    if (name == "BETA ROTATE")
        return run_rotation(model, reader, Axis::Y, a, b, c);
    if (name == "GAMMA ROTATE")
        return run_rotation(model, reader, Axis::Z, a, b, c);
    if (name == "TURN") {
        run_turn(model, reader, a, b, c);
        return {};
    }
    if (name == "DRAG")
        return run_drag(model, reader, a, b, c);
    if (name == "CENTER")
        return run_center(model, reader);
    if (name == "MOVE" || name == "SCALE") {
        const bool move = name == "MOVE";
        for (int g = 1; g <= reader.object_points; ++g) {
            ScenePoint& point = point_at(model, reader.point_base + g);
            // SCALE multiplies about the origin, not the object's centre, so an object standing
            // away from the origin also changes its place.
            point.x = move ? point.x + a : point.x * a;
            point.y = move ? point.y + b : point.y * b;
            point.z = move ? point.z + c : point.z * c;
        }
        return {};
    }
    // An unknown name is reported but does not end the load; the object stays unchanged.
    report_error(model, messages::unknown_function, {name, quoted(reader.object_name)});
    return {};
}

// Adds one line for each original point, leading from it through its rotated copies, which must
// already be stored in step order behind the originals. `first_polyline` is the last entry in use,
// so writing begins one after it. `added` is the number of lines completed, also when a failure
// ends the work early.
LoadResult add_sweep_polylines(Model& model, ModelReader& reader, int original_points, int first_polyline,
                               double a, double b, double c, int& added)
{
    added = 0;
    if (original_points <= 0)
        return {};
    if (c == 0)
        return division_by_zero_in_rotation(reader.object_name);
    if (auto failure = reserve_polylines(model, static_cast<long long>(first_polyline) + original_points))
        return failure;
    const double p = original_points;
    const double span = (b - a) / c;
    // Clamped before the 1 is added and the value narrowed to 16 bits. 0 to 90 by 30 spans 3 steps
    // and so has 4 vertices, the original point included.
    const long long counted =
        std::clamp<long long>(common::truncate_to_integer(span), -max_scene_count, max_scene_count) + 1;
    const auto vertex_count = static_cast<std::int16_t>(std::min<long long>(max_polyline_vertices, counted));
    for (int i = 1; i <= original_points; ++i) {
        const long long g = reader.point_base + i;
        Polyline& sweep = polyline_at(model, first_polyline + i);
        sweep = Polyline{};
        sweep.vertex_count = vertex_count;
        long long steps = 0;
        // Starts at `a` itself, unlike rotation_steps, because the original point is the line's
        // first vertex.
        for (double t = a; angle_within(t, b, c) && steps <= max_scene_count; t += c, ++steps) {
            const double along = steps_along(t, a, c);
            // Slots count from 1, so the original (along = 0) goes into slot 1. Steps beyond the
            // last slot all write to that slot, so a sweep that is too long still ends at its
            // final copy.
            const int k = static_cast<int>(
                std::clamp<long long>(common::truncate_to_integer(along + 1), 1, max_polyline_vertices));
            // Copies of one point lie `p` numbers apart: with 4 points, point 2 of the object
            // after 3 steps is point 2 + 4 * 3 = 14.
            sweep.vertices[k] = vertex_number(common::truncate_to_integer(g + p * along));
        }
        const long long last_copy = common::truncate_to_integer(g + p * span);
        if (auto failure =
                store_label(reader, sweep.label, reader.object_name + "/" + point_label(model, last_copy)))
            return failure;
        ++added;
    }
    return {};
}

}  // namespace viewer
