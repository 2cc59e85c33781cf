#pragma once
// The 3DL reader: turns a model file into the scene. It is a small
// interpreter: besides point and polyline lists a file can generate geometry
// and transform its objects (the copy block and the function lines live in
// model_functions.h). Structural errors are reported and reading goes on; a
// failure (unreadable file, too long, too large a model, a numeric fault)
// ends the load with a message and the logo when the scene is empty.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/messages.h"
#include "viewer/model.h"

namespace viewer {

// Replaces the scene with the model file's content. Every outcome shows in
// the scene, current_file_name, search_keyword, saved_views and the messages
// reported; an empty name (a cancelled chooser) is a file that is not there:
// the logo, no message.
void load_model_file(Model& model, const std::string& file_name);

// The load of a file named from outside the program (the command line, a
// drop): as load_model_file, but a missing file is reported as one that
// cannot be read.
void load_named_model_file(Model& model, const std::string& file_name);

// The same load for file content already in memory (Windows-1252 bytes, as on
// disk): the byte limit, the checks, the OPTIONS block, the pre-pass and the
// object loop. current_file_name is left as it is.
void load_model_bytes(Model& model, std::string_view file_bytes);

// --- The reader's working state and the pieces the commands share. ---

// A failure that ends the load: its message in both languages (title "Error" /
// "Fehler").
struct LoadFailure {
    std::string english_text;
    std::string german_text;
};
using LoadResult = std::optional<LoadFailure>;  // nullopt: go on

// Lives for one load only. The counters are plain ints; every number that
// reaches the tables is checked against the signed 16-bit limit first.
struct ModelReader {
    std::string text;             // the whole normalised text
    std::string_view model_text;  // the not yet consumed rest of `text`
    std::string current_line;
    std::string object_name;
    int point_base = 0;     // points of all closed objects
    int polyline_base = 0;  // polylines of all closed objects
    int object_points = 0;  // points of the current object so far
    int object_polylines = 0;
    int estimated_points = 0;  // totals of the pre-pass, within signed 16 bits
    int estimated_polylines = 0;
    std::size_t label_bytes = 0;  // label text stored so far, against label_byte_budget
};

// Label text one load may store. Far above any real model (32,767 polylines
// with 2 KB labels); a file that generates more counts as memory exhausted.
inline constexpr std::size_t label_byte_budget = std::size_t{64} << 20;

// Takes the line before the first CR LF from model_text into current_line (the
// whole rest when there is none) and returns it.
const std::string& take_line(ModelReader& reader);
// The next line without taking it.
std::string_view peek_line(const ModelReader& reader);

// Blanks are 0x20 only.
std::string_view trim_blanks(std::string_view text);

// Field `index` (1-based) of a comma-separated line; a missing field is the
// last one present, so a line without a comma is every one of its fields.
std::string_view line_field(std::string_view line, int index);
// parse_number of a field.
double field_number(std::string_view line, int index);
// Whether the line has more than `commas` commas.
bool has_more_commas(std::string_view line, int commas);

// Makes room for point (polyline) numbers up to `highest`, growing the tables
// when generation passes the pre-pass estimate. A number above 32,767 fails:
// the model is too large.
LoadResult reserve_points(Model& model, long long highest);
LoadResult reserve_polylines(Model& model, long long highest);

// Stores a label, counting it against the label budget.
LoadResult store_label(ModelReader& reader, std::string& target, std::string label);

// The label of a point by any number; empty for a number outside the table.
const std::string& point_label(const Model& model, long long number);

// A vertex number as the polyline table keeps it (saturated to 32 bits, so an
// offset added to a number beyond the table stays beyond it).
std::int32_t vertex_number(long long number);

// A failure with one of the texts of viewer/messages.h, its values filled in.
LoadFailure load_failure(const Text& text, std::initializer_list<std::string_view> values = {});

// The failures shared by the reader and the commands.
LoadFailure model_too_large();
LoadFailure division_by_zero_in_rotation(std::string_view object_name);

// A message of a structural error, title "Error" / "Fehler", its values
// filled in; the busy pointer is asked for again after it.
void report_error(Model& model, const Text& text, std::initializer_list<std::string_view> values = {});

// A block ends with its keyword line: taken when the next line (trimmed)
// begins with it, otherwise reported missing and left for the object loop.
void expect_block_end(Model& model, ModelReader& reader, std::string_view keyword, const Text& missing,
                      std::initializer_list<std::string_view> values);
// The same with the message that ENDLINE and ENDCOPY share.
void expect_block_end(Model& model, ModelReader& reader, std::string_view keyword);

// --- Steps of the load, exposed for the tests. ---

// Normalises the block headers of model_text, writes the counted lines into
// them and sets estimated_points and estimated_polylines. Fails on a zero
// rotation step (a division by zero) and on an estimate below signed 16 bits;
// one above them is capped at 32,767, since the tables grow.
LoadResult prepare_model_text(ModelReader& reader);

// Right ascension packed as hours.mmss to degrees packed as degrees.mmss.
double convert_right_ascension(double packed_hours);

// The most saved views a load keeps; further entries of the block are dropped.
inline constexpr std::size_t max_saved_views = 255;

// The saved-view entries in the OPTIONS block of a model text (the block the
// reader takes, "FIND," lines not counted), also those beyond max_saved_views.
std::size_t saved_view_count(std::string_view text);

}  // namespace viewer
