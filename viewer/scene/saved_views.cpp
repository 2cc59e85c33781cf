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

void report_failure(Model& model, const std::string& english_text, const std::string& german_text)
{
    report(model, english_text, "Error", german_text, "Fehler");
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
        report_failure(
            model,
            "A keyword must not contain \"MIRROR\" or \"BEGINPLANE\": the model file could no longer be "
            "loaded. The view was not saved.",
            "Ein Suchwort darf weder \"MIRROR\" noch \"BEGINPLANE\" enthalten: die Modelldatei ließe sich "
            "nicht mehr laden. Die Ansicht wurde nicht gespeichert.");
        return;
    }

    // The keyword ends at the view line's first comma, and a line that begins
    // with "FIND," holds the model's search word: such a view could never be
    // found again, and picking a part of its keyword read shifted numbers.
    if (keyword.find(',') != std::string::npos) {
        report_failure(
            model,
            "A keyword must not contain a comma: the view could not be found again by it. The view "
            "was not saved.",
            "Ein Suchwort darf kein Komma enthalten: die Ansicht ließe sich damit nicht wiederfinden. "
            "Die Ansicht wurde nicht gespeichert.");
        return;
    }
    if (keyword == "FIND") {
        report_failure(
            model,
            "The keyword \"FIND\" is kept for the model's search word: the view could not be found "
            "again by it. The view was not saved.",
            "Das Suchwort \"FIND\" ist dem Suchwort des Modells vorbehalten: die Ansicht ließe sich "
            "damit nicht wiederfinden. Die Ansicht wurde nicht gespeichert.");
        return;
    }

    const std::string& name = model.current_file_name;
    if (name.empty()) {
        report_failure(
            model, "There is no model file to save the view in. The view was not saved.",
            "Es gibt keine Modelldatei, in der die Ansicht gespeichert werden kann. Die Ansicht wurde nicht "
            "gespeichert.");
        return;
    }
    if (!common::file_exists(name)) {
        report_failure(model, "The model file " + quoted(name) + " was not found. The view was not saved.",
                       "Die Modelldatei " + quoted(name) +
                           " wurde nicht gefunden. Die Ansicht wurde nicht gespeichert.");
        return;
    }
    common::TextReadResult read = common::read_text_file(name);
    if (read.status == common::ReadStatus::TooLong) {
        report_failure(
            model, "The model file " + quoted(name) + " is longer than 32760 bytes. The view was not saved.",
            "Die Modelldatei " + quoted(name) +
                " ist länger als 32760 Bytes. Die Ansicht wurde nicht gespeichert.");
        return;
    }
    if (read.status != common::ReadStatus::Ok) {
        report_failure(model,
                       "The model file " + quoted(name) + " could not be read. The view was not saved.",
                       "Die Modelldatei " + quoted(name) +
                           " konnte nicht gelesen werden. Die Ansicht wurde nicht gespeichert.");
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
        report_failure(model,
                       "The model file " + quoted(name) +
                           " is no 3DL file; views are saved in 3DL files only (xyz-Save writes one). The "
                           "view was not saved.",
                       "Die Modelldatei " + quoted(name) +
                           " ist keine 3DL-Datei; Ansichten werden nur in 3DL-Dateien gespeichert "
                           "(xyz-Speichern schreibt eine). Die Ansicht wurde nicht gespeichert.");
        return;
    }

    // A load keeps the first 255 entries: one more would drop the oldest view.
    if (saved_view_count(read.text) >= max_saved_views) {
        report_failure(
            model,
            "The model file " + quoted(name) +
                " already holds 255 saved views, as many as it can keep. The view was not saved.",
            "Die Modelldatei " + quoted(name) +
                " enthält schon 255 gespeicherte Ansichten, mehr kann sie nicht aufnehmen. Die Ansicht "
                "wurde nicht gespeichert.");
        return;
    }

    const std::string text = with_entry(read.text, view_entry(model, keyword, cursor_x, cursor_y));
    if (common::encode_file_text(text, read.encoding).size() > common::max_text_bytes) {
        report_failure(model,
                       "With the view the model file " + quoted(name) +
                           " would be longer than 32760 bytes. The view was not saved.",
                       "Mit der Ansicht wäre die Modelldatei " + quoted(name) +
                           " länger als 32760 Bytes. Die Ansicht wurde nicht gespeichert.");
        return;
    }
    // The user's file is replaced only once the new content is complete.
    if (const common::WriteResult written = common::write_text_file(name, text, read.encoding);
        !written.ok()) {
        report_failure(model,
                       "The view could not be written to the model file " + quoted(name) +
                           ". The file is unchanged.\r\n" + written.reason(),
                       "Die Ansicht konnte nicht in die Modelldatei " + quoted(name) +
                           " geschrieben werden. Die Datei ist unverändert.\r\n" + written.reason());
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
