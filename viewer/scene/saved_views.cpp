// Saved views: camera settings stored under a keyword in the model file's
// OPTIONS block, and applied again when the search word selects them.

#include "viewer/scene/saved_views.h"

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

#include "common/cp1252.h"
#include "common/file_exists.h"
#include "common/format_number.h"
#include "common/parse_number.h"
#include "common/quoted.h"
#include "common/text_file.h"
#include "viewer/report.h"
#include "viewer/scene/model_reader.h"

namespace viewer {

namespace {

// The block's first line as the reader finds it. Only this marks the block:
// a label or a name holding the word must not receive the entry.
constexpr std::string_view options_line = "OPTIONS\r\n";
constexpr std::string_view empty_block = "OPTIONS\r\nENDOPTIONS\r\n";

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Field 1 is the keyword, fields 2 to 12 the view; the newest entry goes first.
std::string view_entry(const Model& model, const std::string& keyword, int cursor_x, int cursor_y)
{
    const ViewState& v = model.view;
    std::string entry = keyword;
    for (double value :
         {v.shift_right_left, v.distance, v.shift_up_down, degrees(v.alpha_rad), degrees(v.beta_rad),
          degrees(v.gamma_rad), v.focal_distance, v.penetration_depth, v.object_size})
        entry.append(",").append(common::format_number(value));
    entry.append(",").append(common::format_integer(cursor_x));
    entry.append(",").append(common::format_integer(cursor_y));
    return entry.append("\r\n");
}

std::string with_entry(std::string text, const std::string& entry)
{
    std::size_t insertion = text.find(options_line);
    if (insertion == std::string::npos) {
        text.insert(0, empty_block);
        insertion = 0;
    }
    text.insert(insertion + options_line.size(), entry);
    return text;
}

using common::quoted;

std::int16_t to_int16(double value)
{
    const long long whole = common::truncate_to_integer(value);
    return static_cast<std::int16_t>(std::clamp<long long>(whole, INT16_MIN, INT16_MAX));
}

// The eleven numbers of an entry after its keyword. Each step drops the text
// up to the next comma; with no comma left, the last field is read again.
struct EntryNumbers {
    double values[11] = {};
};

EntryNumbers entry_numbers(std::string_view entry)
{
    EntryNumbers numbers;
    for (double& value : numbers.values) {
        const std::size_t comma = entry.find(',');
        if (comma != std::string_view::npos)
            entry.remove_prefix(comma + 1);
        value = common::parse_number(entry);
    }
    return numbers;
}

}  // namespace

void save_view_under_keyword(Model& model, const std::string& keyword, int cursor_x, int cursor_y)
{
    if (keyword.empty())
        return;
    // The reader takes a model holding either word anywhere for a later
    // revision of the format and loads nothing of it.
    if (keyword.find("MIRROR") != std::string::npos || keyword.find("BEGINPLANE") != std::string::npos) {
        report(model, messages::keyword_holds_revision_word);
        return;
    }

    // The keyword ends at the view line's first comma, and a line that begins
    // with "FIND," holds the model's search word: such a view could never be
    // found again, and picking a part of its keyword read shifted numbers.
    if (keyword.find(',') != std::string::npos) {
        report(model, messages::keyword_holds_comma);
        return;
    }
    if (keyword == "FIND") {
        report(model, messages::keyword_is_find);
        return;
    }

    const std::string& name = model.current_file_name;
    if (name.empty()) {
        report(model, messages::no_model_file_for_view);
        return;
    }
    if (!common::file_exists(name)) {
        report(model, messages::view_model_file_missing, {quoted(name)});
        return;
    }
    common::TextReadResult read = common::read_text_file(name);
    if (read.status == common::ReadStatus::TooLong) {
        report(model, messages::view_model_file_too_long, {quoted(name)});
        return;
    }
    if (read.status != common::ReadStatus::Ok) {
        report(model, messages::view_model_file_unreadable, {quoted(name)});
        return;
    }

    // A mesh or molecule the importers opened is no 3DL file: an OPTIONS
    // block written into it would spoil it for every other program.
    // The reader passes over the bytes below 0x21 before its format check.
    const auto text_begin = std::find_if(read.text.begin(), read.text.end(),
                                         [](char c) { return static_cast<unsigned char>(c) > 0x20; });
    const auto text_start = static_cast<std::size_t>(text_begin - read.text.begin());
    if (text_begin == read.text.end() ||
        (read.text.compare(text_start, 5, "BEGIN") != 0 && read.text.compare(text_start, 5, "OPTIO") != 0)) {
        report(model, messages::view_model_file_not_3dl, {quoted(name)});
        return;
    }

    // A load keeps the first 255 entries: one more would drop the oldest view.
    if (saved_view_count(read.text) >= max_saved_views) {
        report(model, messages::view_model_file_full, {quoted(name)});
        return;
    }

    const std::string text = with_entry(read.text, view_entry(model, keyword, cursor_x, cursor_y));
    if (common::encode_file_text(text, read.encoding).size() > common::max_text_bytes) {
        report(model, messages::view_would_make_file_too_long, {quoted(name)});
        return;
    }
    // The user's file is replaced only once the new content is complete.
    if (const common::WriteResult written = common::write_text_file(name, text, read.encoding);
        !written.ok()) {
        report(model, messages::view_not_written, {quoted(name), written.reason()});
        return;
    }
    // saved_views stays as loaded: the new entry counts from the next load on.
    model.model_text = std::move(read.text);
}

bool apply_saved_view(Model& model)
{
    bool applied = false;
    if (model.saved_views.empty() || model.search_keyword.empty())
        return applied;
    ViewState& v = model.view;
    // Every matching entry is applied in block order, so the last one decides.
    for (const std::string& entry : model.saved_views) {
        if (!entry.starts_with(model.search_keyword))
            continue;
        const EntryNumbers n = entry_numbers(entry);
        v.shift_right_left = n.values[0];
        v.distance = n.values[1];
        v.shift_up_down = n.values[2];
        v.alpha_deg = n.values[3];
        v.beta_deg = n.values[4];
        v.gamma_deg = n.values[5];
        v.focal_distance = n.values[6];
        v.penetration_depth = n.values[7];
        v.object_size = n.values[8];
        v.cursor_x = to_int16(n.values[9]);
        v.cursor_y = to_int16(n.values[10]);
        applied = true;
        if (model.pointer_placer)
            model.pointer_placer({v.cursor_x, v.cursor_y});
    }
    return applied;
}

}  // namespace viewer
