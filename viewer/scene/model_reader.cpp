// The 3DL reader.
//
// Sections of this file:
//   1. Messages        the reader's failures (the texts stand in viewer/messages.h)
//   2. Lines, fields   taking lines from the text, blanks, comma fields
//   3. Tables          growth within the 16-bit limit, labels, vertex numbers
//   4. Pre-pass        prepare_model_text: header normal form, counts, estimates
//   5. OPTIONS block   search word and saved views
//   6. Blocks          point lists (Cartesian, spherical, astronomical), polylines
//   7. Object loop     objects, command lines, the missing-ENDOBJECT rule
//   8. Label check     labels that look like 3DL commands
//   9. Load sequence   load_model_file, load_model_bytes and the failure path
//
// Text is UTF-8 in memory; every keyword and separator of the format is ASCII,
// so positions and searches work on the bytes unchanged.

#include "viewer/scene/model_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/file_exists.h"
#include "common/message_table.h"
#include "common/parse_number.h"
#include "common/quoted.h"
#include "common/saturate.h"
#include "common/text_file.h"
#include "common/trim.h"
#include "viewer/render/fit_view.h"
#include "viewer/report.h"
#include "viewer/scene/allocate_scene.h"
#include "viewer/scene/builtin_logo.h"
#include "viewer/scene/model_functions.h"

namespace viewer {

namespace {

constexpr std::string_view crlf = "\r\n";
constexpr auto npos = std::string_view::npos;
constexpr std::string_view options_line = "OPTIONS\r\n";
constexpr std::string_view end_options_line = "ENDOPTIONS\r\n";

// ---------------------------------------------------------------------------
// 1. Messages

using common::quoted;

// ---------------------------------------------------------------------------
// 2. Lines, fields

bool starts_with(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

std::string_view trim_leading_blanks(std::string_view text) { return common::trim_leading(text); }

// The second field of a "BEGINOBJECT" line: after the first comma up to the
// next one; the whole line when it has no comma.
std::string object_name_of(std::string_view line)
{
    const auto comma = line.find(',');
    if (comma == npos)
        return std::string(line);
    const std::string_view rest = line.substr(comma + 1);
    return std::string(rest.substr(0, rest.find(',')));
}

// Returns long long so that callers can compare the value with their limits before they narrow it
// to a table index or a 16-bit count.
long long truncated_field(std::string_view line, int index)
{
    return common::truncate_to_integer(field_number(line, index));
}

// ---------------------------------------------------------------------------
// 4. Pre-pass

// "BEGINPLOT," n "," type becomes "BEGINPLOT,0," type; a header without a
// further comma on its line gets "0," inserted.
std::string normalise_comma_headers(std::string_view text, std::string_view key)
{
    // The number written in the file is dropped, since prepare_object counts the lines itself.
    // "BEGINPLOT,12,SPHER" becomes "BEGINPLOT,0,SPHER", "BEGINPLOT,SPHER" becomes
    // "BEGINPLOT,0,SPHER", and "BEGINLINE,5" becomes "BEGINLINE,0,5", where the 5 has moved to a
    // field that run_line_block does not read.
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t pos = 0;
    for (std::size_t found; (found = text.find(key, pos)) != npos;) {
        const std::size_t after = found + key.size();
        out.append(text.substr(pos, after - pos));
        // The last line may lack its CR LF; find then gives npos, and min turns that into the end
        // of the text.
        const std::size_t line_end = std::min(text.find(crlf, after), text.size());
        const std::size_t comma = text.find(',', after);
        if (comma == npos || comma >= line_end) {
            out += "0,";
            pos = after;
        } else {
            out += "0";
            // Copying resumes at the comma itself, so the separator after the new "0" comes from
            // the source text.
            pos = comma;
        }
    }
    out.append(text.substr(pos));
    return out;
}

// The search goes on behind the match in the source, not in the output, so a replacement that
// contains the searched text is not replaced again. The searched text must not be empty, or the
// position would not advance.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t pos = 0;
    for (std::size_t found; (found = text.find(from, pos)) != npos; pos = found + from.size()) {
        out.append(text.substr(pos, found - pos));
        out.append(to);
    }
    out.append(text.substr(pos));
    return out;
}

// Field `index` of the numbers that follow the first comma after a keyword
// ending at `after`, wherever in the object that comma lies: an object named
// "ROTATE" takes its numbers from the header below its name. 0 when no comma
// follows.
double number_after_keyword(std::string_view text, std::size_t after, int index)
{
    const std::size_t comma = text.find(',', after);
    if (comma == npos)
        return 0;
    return field_number(text.substr(comma + 1), index);
}

// The estimate only sizes the tables, which grow on demand: one above the
// 16-bit limit (names such as "DRAGON" count as "DRAG" in every label that
// carries them) sizes them at the limit, and only what the object loop
// generates can make a model too large. An estimate that overflowed on the way
// (infinite, or infinite times 0) lies above the limit as well.
std::optional<int> table_estimate(double value)
{
    if (std::isnan(value) || value > max_scene_count)
        return max_scene_count;
    if (value < std::numeric_limits<std::int16_t>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

// Positions are relative to the object's own text, not to the whole file.
struct BlockHeader {
    std::size_t count_at;  // position of the header's "0"
    long long count;
};

// One object of the pre-pass: counts the lines of its blocks into their
// headers (appended to `out`), then adds its share to the estimates, reading
// the numbers of its generators from the counted text.
LoadResult prepare_object(std::string_view object, std::string& out, double& points, double& polylines)
{
    std::vector<std::size_t> line_starts;
    for (std::size_t p = object.find(crlf); p != npos; p = object.find(crlf, p + 2))
        line_starts.push_back(p + 2);
    const auto lines_from_to = [&](std::size_t from, std::size_t to) -> long long {
        const auto first = std::lower_bound(line_starts.begin(), line_starts.end(), from);
        const auto last = std::lower_bound(line_starts.begin(), line_starts.end(), to);
        return last > first ? last - first : 0;
    };

    std::vector<BlockHeader> headers;
    const auto count_blocks = [&](std::string_view key, std::string_view end_key) {
        std::vector<std::size_t> ends;
        for (std::size_t p = object.find(end_key); p != npos; p = object.find(end_key, p + 1))
            ends.push_back(p);
        double total = 0;
        for (std::size_t at = object.find(key); at != npos; at = object.find(key, at + 1)) {
            const std::size_t after = at + key.size();
            const auto end = std::lower_bound(ends.begin(), ends.end(), after);
            const std::size_t header_end = object.find(crlf, at);
            long long count = 0;
            if (end != ends.end() && header_end != npos)
                count = lines_from_to(header_end + 2, *end);
            headers.push_back({after, count});
            total += static_cast<double>(count);
        }
        return total;
    };
    double p = count_blocks("BEGINPLOT,", "ENDPLOT");
    double lc = count_blocks("BEGINLINE,", "ENDLINE");

    std::sort(headers.begin(), headers.end(),
              [](const BlockHeader& l, const BlockHeader& r) { return l.count_at < r.count_at; });
    std::string counted;
    counted.reserve(object.size() + 8 * headers.size());
    std::size_t pos = 0;
    for (const BlockHeader& header : headers) {
        counted.append(object.substr(pos, header.count_at - pos));
        counted += std::to_string(header.count);
        pos = header.count_at;
        if (pos < object.size() && object[pos] == '0')
            ++pos;
    }
    counted.append(object.substr(pos));
    out += counted;

    const std::string_view text = counted;
    const std::string name = object_name_of(text.substr(0, text.find(crlf)));
    for (std::size_t at = text.find("ROTATE"); at != npos; at = text.find("ROTATE", at + 1)) {
        const double a = number_after_keyword(text, at + 6, 1);
        const double b = number_after_keyword(text, at + 6, 2);
        const double c = number_after_keyword(text, at + 6, 3);
        if (c == 0)
            return division_by_zero_in_rotation(name);
        const double q = (b - a) / c + 1;
        lc = std::trunc(lc * q + p);
        p = std::trunc(p * q);
    }
    for (std::size_t at = text.find("DRAG"); at != npos; at = text.find("DRAG", at + 1)) {
        lc = 2 * lc + p;
        p = 2 * p;
    }
    for (std::size_t at = text.find("BEGINCOPY"); at != npos; at = text.find("BEGINCOPY", at + 1)) {
        const double m = number_after_keyword(text, at + 9, 1);
        lc = std::trunc(lc * m + lc);
        p = std::trunc(p * m + p);
    }
    points += p;
    polylines += lc;
    return {};
}

// ---------------------------------------------------------------------------
// 5. OPTIONS block

// Calls `visit` with each line of the OPTIONS block that begins at `start`:
// the lines whose CR LF lies at or before the first "ENDOPTIONS" line, or up
// to the end of the text when there is none.
template <class Visit>
void for_each_options_line(std::string_view text, std::size_t start, std::size_t end, Visit visit)
{
    std::size_t pos = start + options_line.size();
    while (pos < text.size()) {
        const std::size_t line_end = text.find(crlf, pos);
        if (end != npos && (line_end == npos || line_end > end))
            break;
        visit(text.substr(pos, line_end == npos ? npos : line_end - pos));
        if (line_end == npos)
            break;
        pos = line_end + 2;
    }
}

void read_options_block(Model& model, std::string& text)
{
    const std::size_t start = text.find(options_line);
    model.saved_views.clear();
    if (start == npos)
        return;
    // Without its "ENDOPTIONS" line the block runs to the end of the text.
    const std::size_t end = text.find(end_options_line);
    for_each_options_line(text, start, end, [&](std::string_view line) {
        if (starts_with(line, "FIND,"))
            model.search_keyword = std::string(line.substr(5));
        else if (model.saved_views.size() < max_saved_views)
            model.saved_views.emplace_back(line);
    });
    if (end == npos)
        text.erase(start);
    else if (end + end_options_line.size() > start)
        text.erase(start, end + end_options_line.size() - start);
}

// ---------------------------------------------------------------------------
// 6. Blocks

enum class PlotKind { Cartesian, Spherical, Astronomical };

// The radius is the fifth field, 0 when the line has fewer than four commas.
double radius_field(std::string_view line) { return has_more_commas(line, 3) ? field_number(line, 5) : 0.0; }

// One point line; on a failure the point is left as it was.
LoadResult read_point(ModelReader& reader, ScenePoint& point, PlotKind kind, std::string_view line)
{
    ScenePoint read;
    read.radius = radius_field(line);
    if (kind == PlotKind::Cartesian) {
        read.x = field_number(line, 2);
        read.y = field_number(line, 3);
        read.z = field_number(line, 4);
    } else {
        double longitude = field_number(line, 2);
        const double latitude = field_number(line, 3);
        double distance = field_number(line, 4);
        if (kind == PlotKind::Astronomical) {
            if (distance < 0)
                return load_failure(messages::negative_astro_distance, {quoted(reader.object_name)});
            longitude = convert_right_ascension(longitude);
            distance = std::sqrt(distance) / 10;
        }
        constexpr double to_radians = std::numbers::pi / 180;
        const double lon = longitude * to_radians;
        const double lat = latitude * to_radians;
        read.x = std::cos(lat) * distance * std::cos(lon);
        read.y = std::cos(lat) * distance * std::sin(lon);
        read.z = std::sin(lat) * distance;
    }
    if (auto failure = store_label(reader, read.label, std::string(line_field(line, 1))))
        return failure;
    point = std::move(read);
    return {};
}

LoadResult run_plot_block(Model& model, ModelReader& reader, std::string_view command)
{
    const long long count = truncated_field(command, 2);
    const std::string_view type = line_field(command, 3);
    const PlotKind kind = starts_with(type, "SPHER")   ? PlotKind::Spherical
                          : starts_with(type, "ASTRO") ? PlotKind::Astronomical
                                                       : PlotKind::Cartesian;
    const int first = reader.point_base + reader.object_points;
    if (count > 0) {
        if (count > max_scene_count)
            return model_too_large();
        if (auto failure = reserve_points(model, first + count))
            return failure;
    }
    for (long long i = 1; i <= count; ++i) {
        const std::string line = take_line(reader);
        ScenePoint& point = model.scene.points[static_cast<std::size_t>(first + i)];
        if (auto failure = read_point(reader, point, kind, line))
            return failure;
    }
    reader.object_points = static_cast<int>(std::max(0LL, reader.object_points + count));

    expect_block_end(model, reader, "ENDPLOT", messages::missing_endplot, {quoted(reader.object_name)});
    return {};
}

void read_polyline(Model& model, ModelReader& reader, Polyline& polyline, long long line_number,
                   std::string_view line)
{
    const std::string& name = reader.object_name;
    const std::string line_text = std::to_string(line_number);
    long long n = truncated_field(line, 2);
    if (n > max_polyline_vertices) {
        report_error(model, messages::line_counter_too_high, {quoted(name), line_text});
        n = 2;
    }
    polyline.vertex_count =
        static_cast<std::int16_t>(std::max<long long>(n, std::numeric_limits<std::int16_t>::min()));
    for (int k = 1; k <= n; ++k) {
        long long number = common::truncate_to_integer(field_number(line, k + 2) + reader.point_base);
        if (number > model.scene.point_count) {
            report_error(model, messages::unknown_point, {quoted(name), line_text, std::to_string(number)});
            number = 1;
        }
        polyline.vertices[k] = vertex_number(number);
    }
}

LoadResult run_line_block(Model& model, ModelReader& reader, std::string_view command)
{
    const long long count = truncated_field(command, 2);
    const int first = reader.polyline_base + reader.object_polylines;
    if (count > 0) {
        if (count > max_scene_count)
            return model_too_large();
        if (auto failure = reserve_polylines(model, first + count))
            return failure;
    }
    for (long long i = 1; i <= count; ++i) {
        const std::string line = take_line(reader);
        Polyline& polyline = model.scene.polylines[static_cast<std::size_t>(first + i)];
        polyline = Polyline{};
        if (auto failure = store_label(reader, polyline.label,
                                       reader.object_name + "/" + std::string(line_field(line, 1))))
            return failure;
        read_polyline(model, reader, polyline, i, line);
    }
    reader.object_polylines = static_cast<int>(std::max(0LL, reader.object_polylines + count));

    expect_block_end(model, reader, "ENDLINE");
    return {};
}

// ---------------------------------------------------------------------------
// 7. Object loop

LoadResult run_command_line(Model& model, ModelReader& reader, std::string_view command)
{
    if (starts_with(command, "BEGINPLOT"))
        return run_plot_block(model, reader, command);
    if (starts_with(command, "BEGINLINE"))
        return run_line_block(model, reader, command);
    if (starts_with(command, "BEGINCOPY"))
        return run_copy_block(model, reader, command);
    if (starts_with(command, "="))
        return run_function_line(model, reader, command);
    return {};  // any other line, a stray "BEGINOBJECT" or "ENDOBJECT" among them
}

LoadResult run_object_loop(Model& model, ModelReader& reader)
{
    for (;;) {
        const std::size_t begin = reader.model_text.find("BEGINOBJECT");
        if (begin == npos)
            return {};
        reader.model_text.remove_prefix(begin);
        ++model.scene.object_count;
        // The opening line is no command line: its blanks belong to the name.
        reader.object_name = object_name_of(take_line(reader));

        for (;;) {
            const std::string command(trim_blanks(take_line(reader)));
            if (auto failure = run_command_line(model, reader, command))
                return failure;
            const std::string_view rest = trim_leading_blanks(reader.model_text);
            if (starts_with(rest, "BEGIN") || starts_with(rest, "="))
                continue;
            if (starts_with(rest, "ENDOBJECT")) {
                reader.point_base += reader.object_points;
                reader.polyline_base += reader.object_polylines;
                reader.object_points = 0;
                reader.object_polylines = 0;
                take_line(reader);
            } else {
                // The object stays open: the next one is appended to it. "fpr"
                // is kept as written (as the format requires).
                report_error(model, messages::missing_endobject, {quoted(reader.object_name)});
            }
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// 8. Label check

bool is_command_label(std::string_view label)
{
    constexpr std::string_view keywords = " BEGINOBJECT BEGINLINE BEGINPLOT ENDPLOT ENDLINE ENDOBJECT ";
    const std::string_view trimmed = trim_blanks(label);
    // Every keyword begins with B or E: most labels end here, without building a text.
    if (trimmed.empty() || (trimmed[0] != 'B' && trimmed[0] != 'E'))
        return false;
    return keywords.find(" " + std::string(trimmed) + " ") != npos;
}

void check_labels(Model& model)
{
    const Scene& scene = model.scene;
    for (int i = 1; i <= scene.point_count; ++i) {
        const bool has_polyline = i <= scene.polyline_count && is_polyline_in_table(scene, i);
        if (is_command_label(point_label(model, i)) ||
            (has_polyline && is_command_label(scene.polylines[static_cast<std::size_t>(i)].label))) {
            report(model, messages::labels_look_like_commands);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// 9. Load sequence

// Reads the loaded text: skips leading control characters and blanks, turns
// away texts of a later revision and texts that are not 3DL, reads the OPTIONS
// block, runs the pre-pass, allocates the estimated tables, reads the objects,
// sets the final counts, fits the view and checks the labels. A failure stops
// at once.
LoadResult read_model_text(Model& model, std::string text)
{
    std::size_t skipped = 0;
    while (skipped < text.size() && static_cast<unsigned char>(text[skipped]) < 0x21)
        ++skipped;
    text = std::string(trim_blanks(std::string_view(text).substr(skipped)));

    if (text.find("BEGINPLANE") != npos || text.find("MIRROR") != npos || starts_with(text, "3DL REV")) {
        report_error(model, messages::future_revision);
        return {};
    }
    if (!starts_with(text, "BEGIN") && !starts_with(text, "OPTIO")) {
        report_error(model, messages::not_a_3dl_file);
        return {};
    }
    read_options_block(model, text);

    ModelReader reader;
    reader.text = std::move(text);
    reader.model_text = reader.text;
    if (auto failure = prepare_model_text(reader))
        return failure;

    allocate_scene(model, reader.estimated_points, reader.estimated_polylines);
    model.scene.point_count = static_cast<std::int16_t>(reader.estimated_points);
    model.scene.polyline_count = static_cast<std::int16_t>(reader.estimated_polylines);

    if (auto failure = run_object_loop(model, reader))
        return failure;
    model.scene.point_count = static_cast<std::int16_t>(reader.point_base + reader.object_points);
    model.scene.polyline_count = static_cast<std::int16_t>(reader.polyline_base + reader.object_polylines);
    fit_view_to_scene(model);
    check_labels(model);
    return {};
}

void end_load(Model& model)
{
    load_builtin_logo(model);
    request_pointer_shape(model, PointerShapeRequest::arrow);
}

// The failure path: the message, then the logo when the scene is empty; no
// fitting and no label check.
void fail_load(Model& model, const LoadFailure& failure)
{
    report(model, failure.english_text, messages::error_title.english, failure.german_text,
           messages::error_title.german);
    // A negative estimate cannot stand as a count: such a scene is empty.
    Scene& scene = model.scene;
    scene.point_count = std::max<std::int16_t>(scene.point_count, 0);
    scene.polyline_count = std::max<std::int16_t>(scene.polyline_count, 0);
    end_load(model);
}

void load_text(Model& model, std::string text)
{
    model.model_text = text;
    LoadResult failure;
    try {
        failure = read_model_text(model, std::move(text));
    } catch (const std::bad_alloc&) {
        failure = load_failure(messages::model_out_of_memory);
    }
    if (failure)
        fail_load(model, *failure);
    else
        end_load(model);
}

void clear_counts(Model& model)
{
    model.scene.point_count = 0;
    model.scene.polyline_count = 0;
    model.scene.object_count = 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared pieces (sections 2 and 3)

const std::string& take_line(ModelReader& reader)
{
    const std::size_t end = reader.model_text.find(crlf);
    if (end == npos) {
        reader.current_line = std::string(reader.model_text);
        reader.model_text = {};
    } else {
        reader.current_line = std::string(reader.model_text.substr(0, end));
        reader.model_text.remove_prefix(end + 2);
    }
    return reader.current_line;
}

std::string_view peek_line(const ModelReader& reader)
{
    return reader.model_text.substr(0, reader.model_text.find(crlf));
}

std::string_view trim_blanks(std::string_view text) { return common::trim(text); }

// Fields count from 1. An index past the end gives the last field, not an empty one: in "A,1,,3"
// field 3 is empty and field 9 is "3". Callers that must know whether a field exists ask
// has_more_commas first.
std::string_view line_field(std::string_view line, int index)
{
    std::size_t start = 0;
    for (int i = 1;; ++i) {
        const std::size_t comma = line.find(',', start);
        if (i >= index || comma == npos)
            return line.substr(start, comma == npos ? npos : comma - start);
        start = comma + 1;
    }
}

double field_number(std::string_view line, int index)
{
    return common::parse_number(line_field(line, index));
}

// Strictly more: "A,1,2,3" with 3 gives false, a fourth comma gives true.
bool has_more_commas(std::string_view line, int commas)
{
    int seen = 0;
    for (std::size_t p = line.find(','); p != npos; p = line.find(',', p + 1))
        if (++seen > commas)
            return true;
    return false;
}

LoadResult reserve_points(Model& model, long long highest)
{
    if (highest > max_scene_count)
        return model_too_large();
    if (highest > point_capacity(model.scene))
        model.scene.points.resize(static_cast<std::size_t>(highest) + 1);
    return {};
}

LoadResult reserve_polylines(Model& model, long long highest)
{
    if (highest > max_scene_count)
        return model_too_large();
    if (highest > polyline_capacity(model.scene))
        model.scene.polylines.resize(static_cast<std::size_t>(highest) + 1);
    return {};
}

LoadResult store_label(ModelReader& reader, std::string& target, std::string label)
{
    reader.label_bytes += label.size();
    if (reader.label_bytes > label_byte_budget)
        return load_failure(messages::model_out_of_memory);
    target = std::move(label);
    return {};
}

const std::string& point_label(const Model& model, long long number)
{
    static const std::string none;
    return is_point_in_table(model.scene, number) ? model.scene.points[static_cast<std::size_t>(number)].label
                                                  : none;
}

std::int32_t vertex_number(long long number) { return common::saturate_to_int32(number); }

LoadFailure load_failure(const Text& text, std::initializer_list<std::string_view> values)
{
    return {common::fill_places(text.english, values), common::fill_places(text.german, values)};
}

LoadFailure model_too_large() { return load_failure(messages::model_too_large); }

LoadFailure division_by_zero_in_rotation(std::string_view object_name)
{
    return load_failure(messages::zero_rotation_step, {quoted(object_name)});
}

void report_error(Model& model, const Text& text, std::initializer_list<std::string_view> values)
{
    report(model, MessageText{text, messages::error_title}, values);
    request_pointer_shape(model, PointerShapeRequest::busy);
}

void expect_block_end(Model& model, ModelReader& reader, std::string_view keyword, const Text& missing,
                      std::initializer_list<std::string_view> values)
{
    if (starts_with(trim_blanks(peek_line(reader)), keyword))
        take_line(reader);
    else
        report_error(model, missing, values);
}

void expect_block_end(Model& model, ModelReader& reader, std::string_view keyword)
{
    expect_block_end(model, reader, keyword, messages::missing_block_end,
                     {keyword, quoted(reader.object_name)});
}

// ---------------------------------------------------------------------------
// Pre-pass (section 4)

LoadResult prepare_model_text(ModelReader& reader)
{
    std::string text = normalise_comma_headers(trim_blanks(reader.model_text), "BEGINPLOT,");
    text = normalise_comma_headers(text, "BEGINLINE,");
    text = replace_all(text, "BEGINPLOT\r\n", "BEGINPLOT,0,STANDARD\r\n");
    text = replace_all(text, "BEGINLINE\r\n", "BEGINLINE,0\r\n");

    const std::string_view all = text;
    std::string out;
    out.reserve(all.size() + 256);
    double points = 0;
    double polylines = 0;
    std::size_t begin = all.find("BEGINOBJECT");
    out.append(all.substr(0, begin));
    while (begin != npos) {
        const std::size_t next = all.find("BEGINOBJECT", begin + 1);
        const std::string_view object = all.substr(begin, next == npos ? npos : next - begin);
        if (auto failure = prepare_object(object, out, points, polylines))
            return failure;
        begin = next;
    }
    const std::optional<int> estimated_points = table_estimate(points);
    const std::optional<int> estimated_polylines = table_estimate(polylines);
    if (!estimated_points || !estimated_polylines)
        return model_too_large();

    reader.text = std::move(out);
    reader.model_text = reader.text;
    reader.estimated_points = *estimated_points;
    reader.estimated_polylines = *estimated_polylines;
    return {};
}

// Takes hours packed as h.mmss and returns degrees packed in the same way as d.mmss, using 15
// degrees per hour. For 1.50, which is 1 h 50 min, t is 110 * 60 * 15 = 99000 arc seconds; that is
// 27 degrees and 1800 seconds left, so the result is 27.30.
double convert_right_ascension(double packed_hours)
{
    const double v = packed_hours;
    const double h = std::floor(v);
    const double m = std::floor((v - h) * 100);
    const double s = (v * 100 - std::floor(v * 100)) * 100;
    double t = ((h * 60 + m) * 60 + s) * 15;
    const double d = std::floor(t / 3600);
    t -= 3600 * d;
    const double m2 = std::floor(t / 60);
    const double s2 = t - 60 * m2;
    return d + m2 / 100 + s2 / 10000;
}

std::size_t saved_view_count(std::string_view text)
{
    const std::size_t start = text.find(options_line);
    if (start == npos)
        return 0;
    std::size_t count = 0;
    for_each_options_line(text, start, text.find(end_options_line), [&](std::string_view line) {
        if (!starts_with(line, "FIND,"))
            ++count;
    });
    return count;
}

// ---------------------------------------------------------------------------
// Entry points (section 9)

void load_model_file(Model& model, const std::string& file_name)
{
    clear_counts(model);
    model.current_file_name = file_name;
    if (!common::file_exists(model.current_file_name)) {
        end_load(model);
        return;
    }
    request_pointer_shape(model, PointerShapeRequest::busy);
    common::TextReadResult read = common::read_text_file(model.current_file_name);
    if (read.status == common::ReadStatus::TooLong)
        fail_load(model, load_failure(messages::file_too_long, {quoted(model.current_file_name)}));
    else if (read.status != common::ReadStatus::Ok)
        fail_load(model, load_failure(messages::file_unreadable, {quoted(model.current_file_name)}));
    else {
        // Saved again as it was read: UTF-8 stays UTF-8.
        model.model_encoding = read.encoding;
        load_text(model, std::move(read.text));
    }
}

void load_named_model_file(Model& model, const std::string& file_name)
{
    if (!common::file_exists(file_name)) {
        clear_counts(model);
        model.current_file_name = file_name;
        fail_load(model, load_failure(messages::file_unreadable, {quoted(file_name)}));
        return;
    }
    load_model_file(model, file_name);
}

void load_model_bytes(Model& model, std::string_view file_bytes)
{
    clear_counts(model);
    request_pointer_shape(model, PointerShapeRequest::busy);
    if (file_bytes.size() > common::max_text_bytes)
        fail_load(model, load_failure(messages::file_too_long, {quoted(model.current_file_name)}));
    else
        load_text(model, common::cp1252_to_utf8(file_bytes));
}

}  // namespace viewer
