/*
 * Loads 3DL models from fixture files, shipped files, temporary files and in-memory bytes, and
 * compares the results with tables of expected values. Most tests clear the headless platform's
 * records, build a Program, attach the message boxes, run the reader, and then inspect the scene
 * together with the recorded boxes. That order matters, because the records are shared by all
 * tests in the process and the reader reports through whatever sink the Program holds when the
 * load runs. A second group drives the pre-pass, prepare_model_text, directly on a ModelReader and
 * checks the rewritten block headers and the table size estimates. The last group pins small
 * helpers with exact answers, whose rules explain several expected values in the big fixture
 * table. Points, polylines and vertices are numbered from 1 throughout, as in the 3DL text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "viewer/scene/builtin_logo.h"
#include "viewer/scene/model_functions.h"
#include "viewer/scene/model_reader.h"
#include "viewer/shell/show_message.h"
#include "viewer/shell/user_questions.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
constexpr double pi = std::numbers::pi;

// Ends in a slash so that a bare file name can be appended. The no-file test also passes it
// unchanged, as an existing path that is a directory.
const std::string models = std::string(ORBELO_FIXTURES) + "/models/";

// A message as one box showed it, in a single language. Inside the unnamed namespace the plain
// name Message means this pair, while viewer::Message, used in the sink test near the end, is the
// reader's own type carrying both languages.
struct Message {
    std::string title;
    std::string text;
    // The defaulted comparison lets whole vectors of messages be compared at once, so a missing,
    // extra, reordered or misspelt message fails the same check.
    friend bool operator==(const Message&, const Message&) = default;
};
// GoogleTest finds this operator when a comparison fails and prints the title and text; without it
// the failure would show only raw bytes.
std::ostream& operator<<(std::ostream& out, const Message& m)
{
    return out << "[" << m.title << "] " << m.text;
}

// The box title follows the interface language too, so the expected title is tied to the helper:
// Error goes with English texts and Fehler with German ones. The information helper below needs no
// twin because its title is the same word in both languages.
Message error_en(std::string text) { return {"Error", std::move(text)}; }
Message error_de(std::string text) { return {"Fehler", std::move(text)}; }
Message information(std::string text) { return {"Information", std::move(text)}; }

// Shared constants for texts that the fixture table expects next to other messages or in more than
// one row.
const Message labels_en =
    information("Syntaxerror detected: Labelnames contain 3DL-commands. Missing END...-command?");
const Message labels_de =
    information("Verdacht auf Syntaxfehler: Suchtext enthält 3DL-Kommandos. Fehlende END-Kommandos?");
const Message too_large_en =
    error_en("The model is too large: more than 32767 points or lines. Loading aborted.");
const Message too_large_de =
    error_de("Das Modell ist zu groß: mehr als 32767 Punkte oder Linien. Laden abgebrochen.");

// Turns the boxes recorded since the last hl::reset into comparable pairs, in the order they were
// shown. Call it after the load and before the next reset.
std::vector<Message> shown_messages()
{
    std::vector<Message> shown;
    for (const hl::MessageBoxRecord& box : hl::message_boxes())
        shown.push_back({box.title, box.text});
    return shown;
}

// Selects the extra checks of the fixture table. FailedKeeping demands that view.distance still
// holds the unfitted marker, while Loaded and Logo demand that it changed. Logo also looks for the
// label Rahmen on polyline 1.
enum class Outcome {
    Loaded,         // the view is fitted to the scene read
    Logo,           // the built-in logo replaced an empty scene
    FailedKeeping,  // a failure after sizing: the scene read so far, not fitted
};

// One expected point. The number is the index into scene.points, counted from 1. Coordinates are
// compared within 1e-9, radius and label exactly, so leaving the radius out of a row still asserts
// that it is 0.
struct PointCheck {
    int number;
    double x, y, z;
    std::string label;
    double radius = 0;
};
// One expected polyline, numbered from 1 like the points. Vertices are listed here from index 0
// but sit in the scene from index 1. An empty list is a real expectation: it asserts that the
// polyline has no vertices.
struct PolylineCheck {
    int number;
    std::vector<int> vertices;  // the vertex count is their number
    std::string label;
};

// One row of the fixture table. Leaving out point_checks or polyline_checks checks nothing about
// them beyond the totals, but leaving out english or german asserts that the load shows no message
// at all in that language.
struct Case {
    const char* name;
    const char* file;
    Outcome outcome;
    int points, polylines, objects;
    std::vector<PointCheck> point_checks{};
    std::vector<PolylineCheck> polyline_checks{};
    std::vector<Message> english{};
    std::vector<Message> german{};
};

// Marker stored in view.distance before a load, so that any fitting of the view shows up as a
// changed value. It is assigned and compared but not calculated with, which is why an exact
// comparison of doubles is enough.
constexpr double unfitted = -12345;

// One load in a fresh program, in the given interface language.
Program load(const std::string& path, bool german_ui)
{
    // Must come first: the records of boxes, choosers and pointer outlive a Program, and boxes
    // left over from the previous case would otherwise be counted as messages of this load.
    hl::reset();
    Program program;
    // Has to be attached before the load, because the reader shows nothing by itself and only
    // hands its messages to the program's sink.
    viewer::use_message_boxes(program);
    program.option_flags.set(OptionFlag::german, german_ui);
    program.view.surface_width = 640;
    program.view.surface_height = 480;
    // Set last before loading so that nothing but the load can replace the marker.
    program.view.distance = unfitted;
    load_model_file(program, path);
    return program;
}

// Recognises the built-in logo by its three totals. The rows of the fixture table with
// Outcome::Logo repeat the same numbers, so a change to the logo has to be made in both places.
void expect_logo(const Program& program)
{
    EXPECT_EQ(program.scene.point_count, 53);
    EXPECT_EQ(program.scene.polyline_count, 22);
    EXPECT_EQ(program.scene.object_count, 1);
}

TEST(ModelReader, FixtureModelsLoadAsTheFormatSays)
{
    // Rows pair a fixture with the totals, samples and messages it must give. The rotated squares
    // show the numbering of generated parts: turning 4 points from 0 to 360 in steps of 30 leaves
    // 13 positions, so there are 52 points. Polylines 1 to 13 are the squares, and 14 to 17 are
    // sweeps, one per original point. The first sweep joins 1, 5, 9 and so on up to 49. With 181
    // positions a sweep cannot hold them all: it keeps 37 vertices up to 145 and ends with 721,
    // the first point of the last position, which makes 38.
    const std::vector<Case> cases = {
        {.name = "OPTIONS block before the objects",
         .file = "options_first.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{2, 10, 0, 0, "b"}},
         .polyline_checks = {{1, {1, 2}, "cube/edge"}}},
        {.name = "MIRROR as a point label is a future revision",
         .file = "mirror_label.3DL",
         .outcome = Outcome::Logo,
         .points = 53,
         .polylines = 22,
         .objects = 1,
         .english = {error_en("3DL file is a future revision of 3DL containing advanced commands. Manual "
                              "check necessary.")},
         .german = {error_de("Die 3DL Datei ist eine höhere Version, die erweiterte Kommandos enthält. "
                             "Manuelle Überarbeitung erforderlich.")}},
        {.name = "3DL REV at the start is a future revision",
         .file = "revision.3DL",
         .outcome = Outcome::Logo,
         .points = 53,
         .polylines = 22,
         .objects = 1,
         .english = {error_en("3DL file is a future revision of 3DL containing advanced commands. Manual "
                              "check necessary.")},
         .german = {error_de("Die 3DL Datei ist eine höhere Version, die erweiterte Kommandos enthält. "
                             "Manuelle Überarbeitung erforderlich.")}},
        {.name = "text that is no model",
         .file = "not_3dl.3DL",
         .outcome = Outcome::Logo,
         .points = 53,
         .polylines = 22,
         .objects = 1,
         .english = {error_en("No 3DL file.")},
         .german = {error_de("Keine 3DL-Datei.")}},
        {.name = "leading control bytes and no final CR LF",
         .file = "leading_bytes.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, 1, 1, 1, "a"}},
         .polyline_checks = {{1, {1, 2}, "lead/e"}}},
        {.name = "the count in BEGINPLOT,5,STANDARD is replaced by the lines counted",
         .file = "plot_count_ignored.3DL",
         .outcome = Outcome::Loaded,
         .points = 3,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, 1, 2, 3, "a"}, {2, 4, 5, 6, "b", 0.5}, {3, 7, 8, 9, "c"}},
         .polyline_checks = {{1, {1, 2, 3, 1}, "tri/edge"}}},
        {.name = "a blank line in a plot block is a point at the origin",
         .file = "blank_in_plot.3DL",
         .outcome = Outcome::Loaded,
         .points = 3,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{2, 0, 0, 0, ""}, {3, 7, 7, 7, "c"}}},
        {.name = "an indented ENDPLOT is read as a point",
         .file = "indented_endplot.3DL",
         .outcome = Outcome::Loaded,
         .points = 3,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{3, 0, 0, 0, "  ENDPLOT"}},
         .polyline_checks = {{1, {1, 2}, "ind/e"}},
         .english = {error_en("Missing ENDPLOT in object \"ind\". Load sequence will be continued."),
                     labels_en},
         .german = {error_de("Im Objekt\"ind\"ENDPLOT nicht gefunden. Laden wird dennoch fortgesetzt."),
                    labels_de}},
        {.name = "missing fields repeat the last one",
         .file = "missing_fields.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, 4, 7, 7, "p"}, {2, 5, 5, 5, "5"}}},
        {.name = "more than 38 vertices keeps 2",
         .file = "line_counter.3DL",
         .outcome = Outcome::Loaded,
         .points = 3,
         .polylines = 1,
         .objects = 1,
         .polyline_checks = {{1, {1, 2}, "long/L"}},
         .english = {error_en("Line counter too high (>38) in object \"long\" line 1 after BEGINLINE. Load "
                              "sequence will be continued.")},
         .german = {error_de("In Objekt \"long\" Zeile 1 nach BEGINLINE: Linienzähler zu hoch (>38). Laden "
                             "wird dennoch fortgesetzt.")}},
        {.name = "vertex numbers of the second object count from its first point",
         .file = "second_object.3DL",
         .outcome = Outcome::Loaded,
         .points = 5,
         .polylines = 2,
         .objects = 2,
         .point_checks = {{4, 0, 5, 0, "d"}},
         .polyline_checks = {{1, {1, 3}, "first/e"}, {2, {4, 5}, "second/edge"}}},
        {.name = "a vertex above the estimate becomes point 1",
         .file = "vertex_above_estimate.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .polyline_checks = {{1, {2, 1, 1}, "far/e"}},
         .english = {error_en("Unknown point no.3 in object \"far\" line 1 after BEGINLINE. Load sequence "
                              "will be continued."),
                     error_en("Unknown point no.9 in object \"far\" line 1 after BEGINLINE. Load sequence "
                              "will be continued.")},
         .german = {error_de("In Objekt \"far\" Zeile 1 nach BEGINLINE: Punktnr.3 unbekannt. Laden wird "
                             "dennoch fortgesetzt."),
                    error_de("In Objekt \"far\" Zeile 1 nach BEGINLINE: Punktnr.9 unbekannt. Laden wird "
                             "dennoch fortgesetzt.")}},
        {.name = "a negative vertex number is stored as it is",
         .file = "negative_vertex.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .polyline_checks = {{1, {-5, 1, 2}, "neg/e"}}},
        {.name = "blank-indented commands work, a tab-indented one ends the object",
         .file = "indented_commands.3DL",
         .outcome = Outcome::Loaded,
         .points = 3,
         .polylines = 1,
         .objects = 2,
         .point_checks = {{3, 0, 1, 0, "c"}},
         .polyline_checks = {{1, {1, 2}, "blank/e"}},
         .english = {error_en("Missing ENDOBJECT fpr object \"tab\". Load sequence will be continued.")},
         .german = {error_de(
             "Für Objekt \"tab\" ENDOBJECT nicht gefunden. Laden wird dennoch fortgesetzt.")}},
        {.name = "two objects without ENDOBJECT between them merge silently",
         .file = "merged_objects.3DL",
         .outcome = Outcome::Loaded,
         .points = 3,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{3, 2, 0, 0, "c"}},
         .polyline_checks = {{1, {1, 3}, "one/e"}}},
        {.name = "an empty object swallows the next one; an empty last one is reported",
         .file = "empty_object.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 2,
         .polyline_checks = {{1, {1, 2}, "empty/e"}},
         .english = {error_en("Missing ENDOBJECT fpr object \"last\". Load sequence will be continued.")},
         .german = {error_de(
             "Für Objekt \"last\" ENDOBJECT nicht gefunden. Laden wird dennoch fortgesetzt.")}},
        {.name = "an empty line between blocks skips the rest of the object",
         .file = "empty_line_between_blocks.3DL",
         .outcome = Outcome::Loaded,
         .points = 3,
         .polylines = 1,
         .objects = 2,
         .point_checks = {{3, 0, 0, 5, "c"}},
         .polyline_checks = {{1, {1, 2}, "next/f"}},
         .english = {error_en("Missing ENDOBJECT fpr object \"split\". Load sequence will be continued.")},
         .german = {error_de("Für Objekt \"split\" ENDOBJECT nicht gefunden. Laden wird dennoch "
                             "fortgesetzt.")}},
        {.name = "points without polylines show the logo",
         .file = "points_only.3DL",
         .outcome = Outcome::Logo,
         .points = 53,
         .polylines = 22,
         .objects = 1},
        {.name = "ASTRO: right ascension 5.3530 is longitude 83.523, distance sqrt(100)/10",
         .file = "astro.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, std::cos(83.523 * pi / 180), std::sin(83.523 * pi / 180), 0, "p"},
                          {2, 0, 0, 2, "q", 2}}},
        {.name = "SPHERICAL: longitude, latitude, distance",
         .file = "spherical.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, 0, 2, 0, "p"}, {2, 0, 0, -3, "q", 1.5}}},
        {.name = "a negative ASTRO distance fails the load",
         .file = "negative_astro.3DL",
         .outcome = Outcome::FailedKeeping,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, std::cos(15 * pi / 180), std::sin(15 * pi / 180), 0, "p"}, {2, 0, 0, 0, ""}},
         .polyline_checks = {{1, {}, ""}},
         .english = {error_en("Negative distance in an ASTRO point list in object \"void\" (no square root). "
                              "Loading aborted.")},
         .german = {error_de("Negative Entfernung in einer ASTRO-Punktliste in Objekt \"void\" (keine "
                             "Quadratwurzel). Laden abgebrochen.")}},
        {.name = "=alpha rotate in lower case runs beyond the estimate",
         .file = "square_rotate_lower.3DL",
         .outcome = Outcome::Loaded,
         .points = 52,
         .polylines = 17,
         .objects = 1,
         .point_checks = {{5, 0, 10 * std::cos(pi / 6), 10 * std::sin(pi / 6), "a"}, {49, 0, 10, 0, "a"}},
         .polyline_checks = {{1, {1, 2, 3, 4, 1}, "ring/sq"},
                             {2, {5, 6, 7, 8, 5}, "ring/a"},
                             {13, {49, 50, 51, 52, 49}, "ring/a"},
                             {14, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49}, "ring/a"},
                             {17, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52}, "ring/d"}}},
        {.name = "=ALPHA ROTATE,360,0,-30 turns the other way",
         .file = "rotate_reverse.3DL",
         .outcome = Outcome::Loaded,
         .points = 52,
         .polylines = 17,
         .objects = 1,
         .point_checks = {{5, 0, 10 * std::cos(pi / 6), -10 * std::sin(pi / 6), "a"}},
         .polyline_checks = {{14, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49}, "back/a"}}},
        {.name = "=ALPHA ROTATE,0,1800,10: sweeps end with the last copy",
         .file = "rotate_1800.3DL",
         .outcome = Outcome::Loaded,
         .points = 724,
         .polylines = 185,
         .objects = 1,
         .point_checks = {{721, 0, 10, 0, "a"}},
         .polyline_checks = {{182,
                              {1,   5,   9,   13,  17,  21,  25,  29,  33,  37,  41,  45, 49,
                               53,  57,  61,  65,  69,  73,  77,  81,  85,  89,  93,  97, 101,
                               105, 109, 113, 117, 121, 125, 129, 133, 137, 141, 145, 721},
                              "coil/a"}}},
        {.name = "=DRAG,0,0,10 on a square",
         .file = "square_drag.3DL",
         .outcome = Outcome::Loaded,
         .points = 8,
         .polylines = 6,
         .objects = 1,
         .point_checks = {{5, 0, 0, 10, "a"}, {7, 10, 10, 10, "c"}},
         .polyline_checks = {{2, {5, 6, 7, 8, 5}, "box/sq"}, {3, {1, 5}, ""}, {6, {4, 8}, ""}}},
        {.name = "BEGINCOPY,2 triples the object",
         .file = "copy_two.3DL",
         .outcome = Outcome::Loaded,
         .points = 6,
         .polylines = 3,
         .objects = 1,
         .point_checks = {{3, 0, 5, 0, "left"}, {4, 1, 5, 0, "left"}, {6, 1, 10, 1, "right"}},
         .polyline_checks = {{2, {3, 4}, "row/left"}, {3, {5, 6}, "row/right"}}},
        {.name = "a copied forward reference may point beyond the table",
         .file = "forward_copy.3DL",
         .outcome = Outcome::Loaded,
         .points = 3,
         .polylines = 2,
         .objects = 2,
         .point_checks = {{2, 0, 0, 1, "c"}, {3, 5, 0, 0, "b"}},
         .polyline_checks = {{1, {1, 3}, "ahead/e"}, {2, {2, 4}, "ahead/c"}}},
        {.name = "a negative copy count empties the object",
         .file = "negative_copy.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, 7, 7, 7, "c"}},
         .polyline_checks = {{1, {1, 1}, "gone/f"}},
         .english = {error_en("Unknown point no.1 in object \"gone\" line 1 after BEGINLINE. Load sequence "
                              "will be continued."),
                     error_en("Unknown point no.2 in object \"gone\" line 1 after BEGINLINE. Load sequence "
                              "will be continued."),
                     error_en("Unknown point no.1 in object \"gone\" line 1 after BEGINLINE. Load sequence "
                              "will be continued."),
                     error_en("Unknown point no.2 in object \"gone\" line 1 after BEGINLINE. Load sequence "
                              "will be continued.")},
         .german = {error_de("In Objekt \"gone\" Zeile 1 nach BEGINLINE: Punktnr.1 unbekannt. Laden wird "
                             "dennoch fortgesetzt."),
                    error_de("In Objekt \"gone\" Zeile 1 nach BEGINLINE: Punktnr.2 unbekannt. Laden wird "
                             "dennoch fortgesetzt."),
                    error_de("In Objekt \"gone\" Zeile 1 nach BEGINLINE: Punktnr.1 unbekannt. Laden wird "
                             "dennoch fortgesetzt."),
                    error_de("In Objekt \"gone\" Zeile 1 nach BEGINLINE: Punktnr.2 unbekannt. Laden wird "
                             "dennoch fortgesetzt.")}},
        {.name = "missing ENDLINE and ENDCOPY are reported, the line found stays",
         .file = "missing_ends.3DL",
         .outcome = Outcome::Loaded,
         .points = 4,
         .polylines = 4,
         .objects = 1,
         .point_checks = {{1, 1, 0, 0, "a"}, {3, 1, 0, 1, "c"}},
         .polyline_checks = {{2, {}, "loose/  ENDLINE"}, {3, {3, 4}, "loose/c"}},
         .english = {error_en("Missing ENDLINE in object \"loose\" . Load sequence will be continued."),
                     error_en("Missing ENDCOPY in object \"loose\" . Load sequence will be continued.")},
         .german = {error_de("In Objekt \"loose\" ENDLINE nicht gefunden. Laden wird dennoch fortgesetzt."),
                    error_de("In Objekt \"loose\" ENDCOPY nicht gefunden. Laden wird dennoch fortgesetzt.")}},
        {.name = "unknown functions are reported by their upper-case name",
         .file = "unknown_function.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, 1, 2, 3, "a"}, {2, 4, 5, 6, "b"}},
         .english = {error_en("Command FOO not known in object \"odd\". Load sequence will be continued."),
                     error_en("Command ÜBER not known in object \"odd\". Load sequence will be continued.")},
         .german = {error_de("Funktion FOO unbekannt in Objekt \"odd\". Laden wird dennoch fortgesetzt."),
                    error_de("Funktion ÜBER unbekannt in Objekt \"odd\". Laden wird dennoch fortgesetzt.")}},
        {.name = "=TURN,90,0,0 and =TURN,0,0,90",
         .file = "turn.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 2,
         .point_checks = {{1, 0, 0, 1, "p"}, {2, 0, 1, 0, "q"}}},
        {.name = "=CENTER then =SCALE doubles about the centre; radii stay",
         .file = "center_then_scale.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, -2, -2, -4, "a"}, {2, 2, 2, 4, "b", 3}}},
        {.name = "=SCALE alone moves the centre too, =MOVE shifts",
         .file = "scale_then_move.3DL",
         .outcome = Outcome::Loaded,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{1, 21, -1, 0.5, "a"}, {2, 25, 3, 8.5, "b", 3}}},
        {.name = "a zero rotation step fails in the pre-pass",
         .file = "zero_step.3DL",
         .outcome = Outcome::Logo,
         .points = 53,
         .polylines = 22,
         .objects = 1,
         .english = {error_en("Step 0 in a ROTATE function in object \"stuck\" (division by zero). Loading "
                              "aborted.")},
         .german = {error_de("Schrittweite 0 in einer ROTATE-Funktion in Objekt \"stuck\" (Division durch "
                             "Null). Laden abgebrochen.")}},
        {.name = "a zero step unseen by the pre-pass fails when run",
         .file = "zero_step_lower.3DL",
         .outcome = Outcome::FailedKeeping,
         .points = 2,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{2, 10, 10, 0, "b"}},
         .polyline_checks = {{1, {1, 2}, "stuck/e"}},
         .english = {error_en("Step 0 in a ROTATE function in object \"stuck\" (division by zero). Loading "
                              "aborted.")},
         .german = {error_de("Schrittweite 0 in einer ROTATE-Funktion in Objekt \"stuck\" (Division durch "
                             "Null). Laden abgebrochen.")}},
        {.name = "=CENTER without points fails, keeping what was read",
         .file = "center_without_points.3DL",
         .outcome = Outcome::FailedKeeping,
         .points = 2,
         .polylines = 1,
         .objects = 2,
         .point_checks = {{2, 1, 0, 0, "b"}},
         .polyline_checks = {{1, {1, 2}, "full/e"}},
         .english = {error_en("=CENTER in object \"hollow\" without points (division by zero). Loading "
                              "aborted.")},
         .german = {error_de("=CENTER in Objekt \"hollow\" ohne Punkte (Division durch Null). Laden "
                             "abgebrochen.")}},
        {.name = "an estimate beyond 32767 only sizes the tables; the generation fails",
         .file = "too_large_estimate.3DL",
         .outcome = Outcome::FailedKeeping,
         .points = 32767,
         .polylines = 32767,
         .objects = 1,
         .point_checks = {{4, 0, 20, 0, "d"}},
         .polyline_checks = {{1, {1, 2, 3, 4, 1}, "huge/sq"}},
         .english = {too_large_en},
         .german = {too_large_de}},
        {.name = "generation beyond 32767 points fails, keeping the estimate's counts",
         .file = "too_large_generated.3DL",
         .outcome = Outcome::FailedKeeping,
         .points = 4,
         .polylines = 1,
         .objects = 1,
         .point_checks = {{4, 0, 20, 0, "d"}},
         .polyline_checks = {{1, {1, 2, 3, 4, 1}, "huge/sq"}},
         .english = {too_large_en},
         .german = {too_large_de}},
    };

    // The inner loop loads every row twice, because the interface language may change the messages
    // but must not change the scene, the view or the stored file name.
    for (const Case& c : cases) {
        for (const bool german_ui : {false, true}) {
            // Adds the row and language to any failure below, since all rows share the same check
            // lines.
            SCOPED_TRACE(std::string(c.name) + (german_ui ? " (German)" : " (English)"));
            const Program program = load(models + c.file, german_ui);
            const Scene& scene = program.scene;

            // Compares the complete list in order, so a row without messages also proves that the
            // load was silent.
            EXPECT_EQ(shown_messages(), german_ui ? c.german : c.english);
            // Looks at the pointer recorded with each box, so a busy pointer has to be put back
            // before a message appears and not merely at the end of the load. The check after the
            // loop covers loads that show no box.
            for (const hl::MessageBoxRecord& box : hl::message_boxes())
                EXPECT_EQ(box.pointer, platform::PointerShape::Arrow) << box.text;
            EXPECT_EQ(hl::pointer_shape(), platform::PointerShape::Arrow);
            // The name is kept whatever the outcome, even where the logo replaced the content of
            // the file.
            EXPECT_EQ(program.current_file_name, models + c.file);

            // After a failure these totals can be those of the estimate instead of the number of
            // parts generated. The row with the estimate beyond 32767 expects 32767 points and
            // polylines, although its samples cover only the original square.
            EXPECT_EQ(scene.point_count, c.points);
            EXPECT_EQ(scene.polyline_count, c.polylines);
            EXPECT_EQ(scene.object_count, c.objects);
            // Every index from 1 up to the count must have an entry behind it. The assertion stops
            // the test at once if that rule is broken, before the sample checks index the tables.
            ASSERT_LE(scene.point_count, point_capacity(scene));
            ASSERT_LE(scene.polyline_count, polyline_capacity(scene));
            // A failure after sizing leaves the scene as far as it was read and must not touch the
            // view. Both other outcomes end with a fitted view, the logo included.
            if (c.outcome == Outcome::FailedKeeping) {
                EXPECT_EQ(program.view.distance, unfitted) << "no fitting after a failure";
            } else {
                EXPECT_NE(program.view.distance, unfitted);
            }
            // The totals alone could in principle match another scene, so the label of the first
            // polyline confirms that this is the logo.
            if (c.outcome == Outcome::Logo) {
                EXPECT_EQ(scene.polylines[1].label, "Rahmen");
            }

            for (const PointCheck& p : c.point_checks) {
                SCOPED_TRACE("point " + std::to_string(p.number));
                // Uses at() so that a wrong number in a row throws and is reported as a failure of
                // this test instead of reading outside the table.
                const ScenePoint& point = scene.points.at(static_cast<std::size_t>(p.number));
                // Coordinates may have passed through sine and cosine, on both the expected and
                // the actual side, so they are allowed a tiny difference. The radius below is
                // compared exactly, also for scaled models, where it stays as written.
                EXPECT_NEAR(point.x, p.x, 1e-9);
                EXPECT_NEAR(point.y, p.y, 1e-9);
                EXPECT_NEAR(point.z, p.z, 1e-9);
                EXPECT_EQ(point.radius, p.radius);
                EXPECT_EQ(point.label, p.label);
            }
            for (const PolylineCheck& l : c.polyline_checks) {
                SCOPED_TRACE("polyline " + std::to_string(l.number));
                const Polyline& polyline = scene.polylines.at(static_cast<std::size_t>(l.number));
                // Asserted, not merely expected, because the loop below takes its length from the
                // expected list. With a differing count it would compare the wrong entries.
                ASSERT_EQ(polyline.vertex_count, static_cast<int>(l.vertices.size()));
                // The scene keeps the first vertex at index 1 and the expected list keeps it at
                // index 0, hence the shift by one on the left side.
                for (std::size_t k = 0; k < l.vertices.size(); ++k)
                    EXPECT_EQ(polyline.vertices[k + 1], l.vertices[k]) << "vertex " << k + 1;
                EXPECT_EQ(polyline.label, l.label);
            }
        }
    }
}

// The pre-pass recognises generators in upper case only. For the upper-case fixture it foresees 52
// points and 17 polylines, so the tables have their final size from the start. For the lower-case
// one it sees just the plain square, 4 and 1, and the tables must grow while the rotation runs.
// Both must end with the same scene and with capacities equal to the counts.
TEST(ModelReader, TheEstimateSizesTheTablesAndGenerationBeyondItGrowsThem)
{
    struct SizeCase {
        const char* name;
        const char* file;
        // Expected number of usable entries at the end, to be compared with the counts, which are
        // 52 and 17 in both rows.
        int point_capacity, polyline_capacity;
    };
    const SizeCase cases[] = {
        {"upper case: the estimate is exact", "square_rotate.3DL", 52, 17},
        {"lower case: estimated 4 and 1, grown to what was made", "square_rotate_lower.3DL", 52, 17},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Program program = load(models + c.file, false);
        EXPECT_EQ(program.scene.point_count, 52);
        EXPECT_EQ(program.scene.polyline_count, 17);
        EXPECT_EQ(point_capacity(program.scene), c.point_capacity);
        EXPECT_EQ(polyline_capacity(program.scene), c.polyline_capacity);
        // Polyline 14 follows the 13 squares and is therefore the first sweep. A sweep takes its
        // label from the point it follows, here a, with the object name in front.
        EXPECT_EQ(program.scene.polylines[14].label, "ring/a");
    }
}

// Loading a file with objects replaces the saved views even when it has no OPTIONS block, whereas
// the search word changes only when a FIND line supplies one. The values set before the load make
// the two rules distinguishable.
TEST(ModelReader, OptionsBlockSetsSearchWordAndSavedViews)
{
    struct OptionsCase {
        const char* name;
        const char* file;
        std::string keyword;
        std::vector<std::string> views;
    };
    // The first two rows expect both old values to be replaced. The third has no block, so its
    // empty list of views and its unchanged word show the different treatment.
    const OptionsCase cases[] = {
        {"the last FIND line counts", "options_first.3DL", "edge", {"front,1,2,3,4,5,6,7,8,9,10,11"}},
        {"a block without ENDOPTIONS runs to the end", "options_unclosed.3DL", "lost", {"v1,1,2,3"}},
        {"no block: the views are emptied, the word stays", "second_object.3DL", "kept", {}},
    };
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        viewer::use_message_boxes(program);
        // Old values that each row either keeps or loses. An empty start would hide whether the
        // reader cleared the views or just left them alone.
        program.search_keyword = "kept";
        program.saved_views = {"old,1,2,3"};
        load_model_file(program, models + c.file);
        EXPECT_EQ(program.search_keyword, c.keyword);
        EXPECT_EQ(program.saved_views, c.views);
        EXPECT_TRUE(hl::message_boxes().empty());
        // The logo has 53 points, and none of these three fixtures has that number, so a different
        // count is enough to show that the model itself was loaded.
        EXPECT_NE(program.scene.point_count, 53) << "the objects still load";
    }
}

// When there is nothing to read, the logo appears without a message, and options from the previous
// model survive. This differs from a readable file without an OPTIONS block, which empties the
// saved views.
TEST(ModelReader, NoFileMeansTheLogo)
{
    struct NoFileCase {
        const char* name;
        // An empty argument sends the row through the file chooser. Any other value goes straight
        // to the loader.
        std::string argument;
        bool german_ui;
        std::string chooser_title;  // empty: no chooser shown
    };
    const NoFileCase cases[] = {
        {"cancelled chooser, English", "", false, "Load objects"},
        {"cancelled chooser, German", "", true, "Objekte laden"},
        {"file that does not exist", models + "nothing_here.3DL", false, ""},
        {"a directory is no file", models, false, ""},
    };
    for (const NoFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        viewer::use_message_boxes(program);
        program.option_flags.set(OptionFlag::german, c.german_ui);
        program.saved_views = {"old,1"};
        // No answer was queued after the reset, so the chooser counts as cancelled and yields an
        // empty name, which the loader then receives like any other path.
        load_model_file(program, c.argument.empty() ? choose_model_to_load(program) : c.argument);
        expect_logo(program);
        // Holds for both kinds of row: a cancelled chooser leaves an empty name, and a path that
        // cannot be read is still remembered as given.
        EXPECT_EQ(program.current_file_name, c.argument);
        EXPECT_TRUE(hl::message_boxes().empty());
        EXPECT_EQ(program.saved_views, std::vector<std::string>{"old,1"}) << "views stay";
        if (c.chooser_title.empty()) {
            EXPECT_TRUE(hl::file_choosers().empty());
        } else {
            // Asserted because the lines below read the first record, which exists only if a
            // chooser was opened.
            ASSERT_EQ(hl::file_choosers().size(), 1u);
            EXPECT_EQ(hl::file_choosers()[0].title, c.chooser_title);
            EXPECT_EQ(hl::file_choosers()[0].filter, "*.3DL");
            EXPECT_EQ(hl::file_choosers()[0].proposed_name, "");
            EXPECT_FALSE(hl::file_choosers()[0].for_saving) << "its button reads Open";
        }
    }
}

// The counterpart of the cancelled chooser: the name picked there must reach the loader unchanged
// and end up as the current file name.
TEST(ModelReader, ChosenFileIsLoaded)
{
    hl::reset();
    // The answer has to be waiting before choose_model_to_load runs, since the headless chooser
    // cannot stop and ask.
    hl::answer_file_chooser(models + "copy_two.3DL");
    Program program;
    viewer::use_message_boxes(program);
    load_model_file(program, choose_model_to_load(program));
    EXPECT_EQ(program.current_file_name, models + "copy_two.3DL");
    // The fixture's two points plus two copies of them make 6, which tells this model apart from
    // the logo with its 53.
    EXPECT_EQ(program.scene.point_count, 6);
}

// The shipped models live two directories above the fixtures, in dist, so the test reads the files
// that are delivered and not copies of them.
const std::string dist = std::string(ORBELO_FIXTURES) + "/../../dist/";

// Guards two sources of the same picture against drifting apart: the model file and the logo
// compiled into the program. Whoever edits one has to bring the other into line, down to the last
// digit of the coordinates.
TEST(ShippedModels, TheLogoFileHoldsTheBuiltInLogo)
{
    hl::reset();
    Program from_file;
    load_model_file(from_file, dist + "3DLOGO.3DL");
    EXPECT_TRUE(hl::message_boxes().empty());
    Program built_in;
    load_builtin_logo(built_in);

    const Scene& file = from_file.scene;
    const Scene& logo = built_in.scene;
    // Both counts are asserted because the loops below run to the logo's counts and index the
    // tables of both scenes.
    ASSERT_EQ(file.point_count, logo.point_count);
    ASSERT_EQ(file.polyline_count, logo.polyline_count);
    EXPECT_EQ(file.object_count, 1);
    for (int i = 1; i <= logo.point_count; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        // Compared without tolerance on purpose of equality: both scenes must hold identical
        // doubles, as no rotation or other rounding step lies between the text and the table.
        EXPECT_EQ(file.points[i].x, logo.points[i].x);
        EXPECT_EQ(file.points[i].y, logo.points[i].y);
        EXPECT_EQ(file.points[i].z, logo.points[i].z);
        EXPECT_EQ(file.points[i].label, "");
    }
    for (int i = 1; i <= logo.polyline_count; ++i) {
        SCOPED_TRACE("polyline " + std::to_string(i));
        // The vertex loop runs to the logo's count on both polylines, so the counts have to agree
        // first.
        ASSERT_EQ(file.polylines[i].vertex_count, logo.polylines[i].vertex_count);
        for (int k = 1; k <= logo.polylines[i].vertex_count; ++k)
            EXPECT_EQ(file.polylines[i].vertices[k], logo.polylines[i].vertices[k]);
        // The reader puts the object name and a slash before a polyline label, which the built-in
        // scene does not have. Rahmen in the logo therefore has to appear as 3DLOGO/Rahmen in the
        // file's scene.
        EXPECT_EQ(file.polylines[i].label, "3DLOGO/" + logo.polylines[i].label);
    }
}

// Shipped models must load without any complaint, give the listed totals, and contain no dangling
// vertex number.
TEST(ShippedModels, SampleModelsLoadWithoutMessages)
{
    struct SampleCase {
        const char* file;
        int points, polylines, objects;
        std::string keyword;  // "" when the file sets none
    };
    const SampleCase cases[] = {
        {"VASE.3DL", 179, 34, 2, ""},
        {"ORION.3DL", 8, 4, 1, "belt"},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.file);
        hl::reset();
        // A new Program for each file keeps the search word of one model out of the next; an empty
        // expected word means that the load left the initial value as it was.
        Program program;
        viewer::use_message_boxes(program);
        load_model_file(program, dist + c.file);
        EXPECT_TRUE(hl::message_boxes().empty());
        EXPECT_EQ(program.scene.point_count, c.points);
        EXPECT_EQ(program.scene.polyline_count, c.polylines);
        EXPECT_EQ(program.scene.object_count, c.objects);
        EXPECT_EQ(program.search_keyword, c.keyword);
        // Needed as a separate check because silence does not prove that the references are good.
        // The fixture table shows that the reader stores a negative vertex number as it is, and
        // that a copied forward reference may point past the last point, both without a message.
        for (int i = 1; i <= program.scene.polyline_count; ++i) {
            const Polyline& polyline = program.scene.polylines[i];
            for (int k = 1; k <= polyline.vertex_count; ++k)
                EXPECT_TRUE(polyline.vertices[k] >= 1 && polyline.vertices[k] <= program.scene.point_count)
                    << "polyline " << i << " vertex " << k;
        }
    }
}

// Big inputs are made by the test rather than kept as fixtures.
class GeneratedModel : public ::testing::Test {
protected:
    // Builds a file name from the running test's name, so tests of this fixture class do not
    // overwrite each other's model. Nothing is created yet; the test body calls write.
    void SetUp() override
    {
        path_ = std::filesystem::temp_directory_path() /
                ("orbelo-reader-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".3DL");
    }
    // Runs after the test body even when an assertion ended it early. Removing a file that was not
    // written is no error.
    void TearDown() override { std::filesystem::remove(path_); }
    // Binary mode keeps the CR LF pairs and the byte count exactly as given, which the limit test
    // depends on. The temporary stream closes at the end of the statement, so the bytes are on
    // disk before the following load, and a second call replaces the earlier content.
    void write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
    std::string path() const { return path_.string(); }

    std::filesystem::path path_;
};

// Returns a complete object: four corner points, one closed polyline, and one function line before
// ENDOBJECT. The polyline line reads label, vertex count, then the vertices, so sq,5,1,2,3,4,1
// goes round the four corners and back to the first.
std::string square_object(const std::string& name, const std::string& function)
{
    return "BEGINOBJECT," + name +
           "\r\nBEGINPLOT\r\na,0,10,0\r\nb,10,10,0\r\nc,10,20,0\r\nd,0,20,0\r\nENDPLOT\r\n"
           "BEGINLINE\r\nsq,5,1,2,3,4,1\r\nENDLINE\r\n" +
           function + "\r\nENDOBJECT\r\n";
}

// Checks both sides of the limit in both languages: 32760 bytes load normally, and one byte more
// refuses the file, shows the logo and names the path in the message.
TEST_F(GeneratedModel, TheByteLimitIs32760)
{
    for (const bool german_ui : {false, true}) {
        SCOPED_TRACE(german_ui ? "German" : "English");
        // A model padded with trailing blanks to exactly the limit still loads.
        std::string text = square_object("pad", "=MOVE,0,0,0");
        // Fills up with blanks after the final CR LF, so the object itself is unchanged and only
        // the length of the file matters.
        text.resize(32760, ' ');
        write(text);
        Program program = load(path(), german_ui);
        EXPECT_EQ(program.scene.point_count, 4);
        EXPECT_TRUE(hl::message_boxes().empty());

        // Overwrites the same file with 32761 bytes. The added blank is harmless as content, so
        // the refusal can only come from the length.
        write(text + " ");
        // load clears the records again, so the message list below holds nothing from the first
        // half of the round.
        program = load(path(), german_ui);
        expect_logo(program);
        EXPECT_EQ(
            shown_messages(),
            std::vector<Message>{
                german_ui
                    ? error_de("Die Datei \"" + path() + "\" ist länger als 32760 Bytes. Laden abgebrochen.")
                    : error_en("The file \"" + path() + "\" is longer than 32760 bytes. Loading aborted.")});
    }
}

// Reaches the memory limit with a file that is still under the byte limit. The long name fills
// about 30,000 of the permitted 32,760 bytes, and repeating it in some 3,000 labels would need
// around 90 million bytes.
TEST_F(GeneratedModel, LabelsBeyondTheMemoryBudgetFailTheLoad)
{
    // 3,000 rotated copies of a polyline, each labelled with a 30,000-byte object name.
    write(square_object(std::string(30000, 'n'), "=ALPHA ROTATE,0,3000,1"));
    const Program program = load(path(), false);
    EXPECT_EQ(shown_messages(),
              std::vector<Message>{error_en("Not enough memory for this model. Loading aborted.")});
    // Turning from 0 to 3000 in steps of 1 gives 3001 positions, so 4 points become 12,004. The
    // polylines are 3001 squares plus 4 sweeps, 3005. Both are under 32767, so the size limit is
    // not what stops this load.
    EXPECT_EQ(program.scene.point_count, 12004) << "the counts of the estimate";
    EXPECT_EQ(program.scene.polyline_count, 3005);
}

// Views past the 255th are dropped without failing the load, and the object after the block is
// still read.
TEST_F(GeneratedModel, SavedViewsStopAt255)
{
    std::string text = "OPTIONS\r\n";
    // Writes v0 to v299, so the number in a name is one less than its position in the list, and
    // the last view kept, the 255th, is v254.
    for (int i = 0; i < 300; ++i)
        text += "v" + std::to_string(i) + ",1,2,3\r\n";
    text += "ENDOPTIONS\r\n" + square_object("s", "=MOVE,1,1,1");
    write(text);
    const Program program = load(path(), false);
    // Asserted so that back() is not called on an empty list.
    ASSERT_EQ(program.saved_views.size(), 255u);
    EXPECT_EQ(program.saved_views.back(), "v254,1,2,3");
    EXPECT_EQ(program.scene.point_count, 4);
}

// Model bytes are taken as Windows-1252 and end up in the scene as UTF-8. The byte 0x80 is the
// telling one: it is the euro sign in Windows-1252 but a control character in Latin-1.
TEST(ModelReader, BytesAreWindows1252)
{
    hl::reset();
    Program program;
    viewer::use_message_boxes(program);
    // The literal is split after the second escape because a hexadecimal escape swallows every hex
    // digit that follows it. Written in one piece, the e of the name would become part of the
    // escape for the letter before it.
    const std::string bytes = "BEGINOBJECT,Gr\xF6\xDF"
                              "e\r\nBEGINPLOT\r\n\xE9t\xE9,1,2,3\r\nb,2,2,2\r\nENDPLOT\r\n"
                              "BEGINLINE\r\n\x80,2,1,2\r\nENDLINE\r\nENDOBJECT\r\n";
    load_model_bytes(program, bytes);
    EXPECT_EQ(program.scene.points[1].label, "été");
    EXPECT_EQ(program.scene.polylines[1].label, "Größe/€");
}

// The object name is the second comma-separated field of the opening line, taken with all its
// blanks, and shows up in the polyline label before the slash. A further field after the name is
// ignored.
TEST(ModelReader, TheOpeningLineOfAnObjectIsNotTrimmed)
{
    struct NameCase {
        const char* name;
        std::string opening_line;
        std::string label;  // of the object's polyline
    };
    // Before, the blanks after the name were trimmed away with the line.
    const NameCase cases[] = {
        {"blanks after the name stay", "BEGINOBJECT,box  ", "box  /l"},
        {"blanks before the name stay", "BEGINOBJECT,  box", "  box/l"},
        {"blanks before a further field stay", "BEGINOBJECT,box ,x", "box /l"},
        {"a line without a comma is the name", "BEGINOBJECT ", "BEGINOBJECT /l"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        viewer::use_message_boxes(program);
        // The text around the opening line is the smallest model that keeps its scene: one point
        // and one polyline with a single vertex. Without a polyline the logo would appear and
        // there would be no label to check.
        load_model_bytes(program,
                         c.opening_line +
                             "\r\nBEGINPLOT\r\np,1,2,3\r\nENDPLOT\r\nBEGINLINE\r\nl,1,1\r\nENDLINE\r\n"
                             "ENDOBJECT\r\n");
        EXPECT_TRUE(hl::message_boxes().empty());
        // Asserted before polyline 1 is read, since a misread opening line could leave the scene
        // without it.
        ASSERT_EQ(program.scene.polyline_count, 1);
        EXPECT_EQ(program.scene.polylines[1].label, c.label);
    }
}

// --- The pre-pass on its own. ---

TEST(PrepareModelText, HeadersTakeTheCountedLinesAndTheEstimateFollowsTheGeneratorsUpToTheLimit)
{
    // Block lines are bare letters here because the pre-pass counts lines and does not parse them.
    // The result is 4 points and 1 polyline, the starting values for the generator rows. ENDOBJECT
    // is left off so that a row can append its function inside the object.
    const std::string square =
        "BEGINOBJECT,s\r\nBEGINPLOT\r\na\r\nb\r\nc\r\nd\r\nENDPLOT\r\nBEGINLINE\r\nl\r\nENDLINE\r\n";
    // An object whose name and labels all contain the keyword DRAG. Starting from 2 points, 16
    // doublings for the labels alone would give 131,072, far above the limit, yet the pre-pass
    // must cap the estimate and succeed.
    std::string dragon_lines =
        "BEGINOBJECT,DRAGON\r\nBEGINPLOT\r\na,0,0,0\r\nb,1,0,0\r\nENDPLOT\r\nBEGINLINE\r\n";
    for (int i = 0; i < 16; ++i)
        dragon_lines += "DRAGON/l" + std::to_string(i) + ",2,1,2\r\n";
    dragon_lines += "ENDLINE\r\nENDOBJECT\r\n";
    struct PrepareCase {
        const char* name;
        std::string text;
        // Expected text after the headers have been rewritten; rows interested only in the
        // estimate leave it empty.
        std::string normalised;  // empty: not checked
        int points, polylines;
    };
    // The estimates follow from how generators multiply. A rotation from 0 to 360 by 30 has 13
    // positions: 4 times 13 is 52 points, and 13 squares plus 4 sweeps are 17 polylines. A drag
    // doubles the points to 8 and gives 2 squares plus 4 connecting lines, 6. Two copies triple
    // everything. Generators act on the result so far: drag gives 8 and 6, then one copy gives 16
    // and 12. At the limit, 8191 positions give 32764 points, while 8192 would give 32768 and are
    // capped at 32767.
    const PrepareCase cases[] = {
        {"bare headers", "BEGINOBJECT,o\r\nBEGINPLOT\r\np\r\nENDPLOT\r\nBEGINLINE\r\nl\r\nENDLINE",
         "BEGINOBJECT,o\r\nBEGINPLOT,1,STANDARD\r\np\r\nENDPLOT\r\nBEGINLINE,1\r\nl\r\nENDLINE", 1, 1},
        {"one field is the type", "BEGINOBJECT,o\r\nBEGINPLOT,SPHER\r\np\r\nq\r\nENDPLOT",
         "BEGINOBJECT,o\r\nBEGINPLOT,2,SPHER\r\np\r\nq\r\nENDPLOT", 2, 0},
        {"a written count is replaced",
         "BEGINOBJECT,o\r\nBEGINPLOT,5,STANDARD\r\np\r\nENDPLOT\r\nBEGINLINE,7,x,y\r\nENDLINE",
         "BEGINOBJECT,o\r\nBEGINPLOT,1,STANDARD\r\np\r\nENDPLOT\r\nBEGINLINE,0,x,y\r\nENDLINE", 1, 0},
        {"BEGINLINE with one field", "BEGINOBJECT,o\r\nBEGINLINE,x\r\nl\r\nm\r\nENDLINE",
         "BEGINOBJECT,o\r\nBEGINLINE,2,x\r\nl\r\nm\r\nENDLINE", 0, 2},
        {"a block without its end line counts 0", "BEGINOBJECT,o\r\nBEGINPLOT\r\np\r\nq",
         "BEGINOBJECT,o\r\nBEGINPLOT,0,STANDARD\r\np\r\nq", 0, 0},
        {"an end line in the next object does not count",
         "BEGINOBJECT,o\r\nBEGINPLOT\r\np\r\nBEGINOBJECT,n\r\nENDPLOT", "", 0, 0},
        {"blank lines and indented end lines count", "BEGINOBJECT,o\r\nBEGINPLOT\r\n\r\n  ENDPLOT",
         "BEGINOBJECT,o\r\nBEGINPLOT,2,STANDARD\r\n\r\n  ENDPLOT", 2, 0},
        {"each block gets its own count",
         "BEGINOBJECT,o\r\nBEGINPLOT\r\np\r\nENDPLOT\r\nBEGINPLOT,ASTRO\r\nq\r\nr\r\nENDPLOT",
         "BEGINOBJECT,o\r\nBEGINPLOT,1,STANDARD\r\np\r\nENDPLOT\r\nBEGINPLOT,2,ASTRO\r\nq\r\nr\r\n"
         "ENDPLOT",
         3, 0},
        {"objects add up", square + "ENDOBJECT\r\n" + square, "", 8, 2},
        {"ALPHA ROTATE,0,360,30 on a square", square + "=ALPHA ROTATE,0,360,30", "", 52, 17},
        {"ALPHA ROTATE,360,0,-30 on a square", square + "=ALPHA ROTATE,360,0,-30", "", 52, 17},
        {"ALPHA ROTATE,0,1800,10 on a square", square + "=ALPHA ROTATE,0,1800,10", "", 724, 185},
        {"lower case is not seen", square + "=alpha rotate,0,360,30", "", 4, 1},
        {"DRAG on a square", square + "=DRAG,0,0,10", "", 8, 6},
        {"BEGINCOPY,2 triples", square + "BEGINCOPY,2\r\nx,1,1,1\r\ny,2,2,2\r\nENDCOPY", "", 12, 3},
        {"generators combine", square + "=DRAG,0,0,1\r\nBEGINCOPY,1\r\nx,1,1,1\r\nENDCOPY", "", 16, 12},
        // Before, the generators read their numbers from the text as it was before counting.
        {"a ROTATE reads a count written before it",
         "BEGINOBJECT,o\r\n=ALPHA ROTATE,0,BEGINPLOT,9,STANDARD\r\np\r\nENDPLOT",
         "BEGINOBJECT,o\r\n=ALPHA ROTATE,0,BEGINPLOT,1,STANDARD\r\np\r\nENDPLOT", 1, 1},
        {"a BEGINCOPY reads a count written before it",
         "BEGINOBJECT,o\r\nBEGINPLOT\r\np\r\nENDPLOT\r\nBEGINCOPYBEGINLINE,x\r\nl\r\nm\r\nENDLINE",
         "BEGINOBJECT,o\r\nBEGINPLOT,1,STANDARD\r\np\r\nENDPLOT\r\nBEGINCOPYBEGINLINE,2,x\r\nl\r\nm\r\n"
         "ENDLINE",
         3, 6},
        // The numbers follow the first comma after the keyword, on its line or below it.
        {"an object named ROTATE reads the header below its name",
         "BEGINOBJECT,ROTATE\r\nBEGINPLOT\r\np,1,2,3\r\nENDPLOT\r\nBEGINLINE\r\nl,2,1,1\r\nENDLINE",
         "BEGINOBJECT,ROTATE\r\nBEGINPLOT,1,STANDARD\r\np,1,2,3\r\nENDPLOT\r\nBEGINLINE,1\r\nl,2,1,1\r\n"
         "ENDLINE",
         0, 1},
        {"a BEGINCOPY without a comma on its line", square + "BEGINCOPY\r\nx,2,1,1\r\nENDCOPY", "", 12, 3},
        // An estimate above 32767 only caps the first table size; the tables grow.
        {"exactly at the limit: 4 points and 8,190 copies", square + "=ALPHA ROTATE,0,8190,1", "", 32764,
         8195},
        {"32768 points", square + "=ALPHA ROTATE,0,8191,1", "", 32767, 8196},
        {"an overflowing step count", square + "=ALPHA ROTATE,-1E308,1E308,1E-300", "", 32767, 32767},
        {"many copies", square + "BEGINCOPY,1E300\r\nENDCOPY", "", 32767, 32767},
        // Before, every "DRAG" in the labels doubled the estimate until the load failed.
        {"an object named DRAGON with 16 lines", dragon_lines, "", 32767, 32767},
    };
    for (const PrepareCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelReader reader;
        // The pre-pass is called without the loader, so the test fills in both text members
        // itself. They must start equal.
        reader.text = c.text;
        reader.model_text = reader.text;
        const LoadResult failure = prepare_model_text(reader);
        // An empty result means success. Printing the English text is possible only in the failing
        // case, where the result holds a message.
        ASSERT_FALSE(failure) << failure->english_text;
        if (!c.normalised.empty()) {
            EXPECT_EQ(reader.text, c.normalised);
        }
        // After the headers are rewritten the two texts must agree again. A later step reading
        // model_text would otherwise see counts or positions that no longer match text.
        EXPECT_EQ(reader.model_text, reader.text);
        EXPECT_EQ(reader.estimated_points, c.points);
        EXPECT_EQ(reader.estimated_polylines, c.polylines);
    }
}

// Separates estimates that are merely too big, which are capped, from values that end the load
// before any table is sized.
TEST(PrepareModelText, NumericFaultsAndNegativeEstimatesFail)
{
    const std::string square =
        "BEGINOBJECT,s\r\nBEGINPLOT\r\na\r\nb\r\nc\r\nd\r\nENDPLOT\r\nBEGINLINE\r\nl\r\nENDLINE\r\n";
    struct FaultCase {
        const char* name;
        std::string text;
        std::string english;
    };
    // Missing numbers count as 0, so a rotation without any has step 0 and fails like a written
    // zero. The equal start and end in the second row must not hide the zero step. In the last row
    // the 100,000 backward steps give minus 99,999 positions, and 4 points times that is minus
    // 399,996, well below minus 32768.
    const FaultCase cases[] = {
        {"zero step", square + "=BETA ROTATE,0,90,0",
         "Step 0 in a ROTATE function in object \"s\" (division by zero). Loading aborted."},
        {"zero step and empty range (0/0)", square + "=GAMMA ROTATE,5,5,0",
         "Step 0 in a ROTATE function in object \"s\" (division by zero). Loading aborted."},
        {"a ROTATE without numbers", square + "=ALPHA ROTATE",
         "Step 0 in a ROTATE function in object \"s\" (division by zero). Loading aborted."},
        {"an estimate below -32768", square + "=ALPHA ROTATE,0,-100000,1",
         "The model is too large: more than 32767 points or lines. Loading aborted."},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelReader reader;
        reader.text = c.text;
        reader.model_text = reader.text;
        const LoadResult failure = prepare_model_text(reader);
        // The text is read from the result on the next line, so a row that unexpectedly succeeds
        // has to stop here.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->english_text, c.english);
    }
}

// --- Helpers with exact answers. ---

TEST(ConvertRightAscension, PacksDegreesLikeHours)
{
    struct RaCase {
        const char* name;
        double packed_hours;
        double packed_degrees;
    };
    const RaCase cases[] = {
        {"5 h 35 min 30 s", 5.3530, 83.5230},
        {"zero", 0, 0},
        {"12 h", 12, 180},
        {"1 min of time is 15 arc minutes", 0.01, 0.15},
        {"23 h 59 min 59 s", 23.5959, 359.5945},
    };
    for (const RaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One second is 0.0001 in the packed form, so the tolerance is a hundred times finer than
        // the smallest digit that matters.
        EXPECT_NEAR(convert_right_ascension(c.packed_hours), c.packed_degrees, 1e-6);
    }
}

// Pins the direction and order of the turns. Alpha carries y towards z, beta x towards z, and
// gamma x towards y; beta thus runs against the right-hand rule about the Y axis, and changing its
// sign would mirror models.
TEST(RotatePoint, TurnsAboutXThenYThenZ)
{
    struct RotateCase {
        const char* name;
        PointXyz in;
        double alpha, beta, gamma;
        PointXyz out;
    };
    // The fourth row tells the order apart. Taking (1,1,0) through alpha first gives (1,0,1), and
    // gamma then gives (0,1,1). With gamma first the result would be (-1,0,1).
    const RotateCase cases[] = {
        {"alpha 90 takes y to z", {0, 1, 0}, 90, 0, 0, {0, 0, 1}},
        {"beta 90 takes x to z", {1, 0, 0}, 0, 90, 0, {0, 0, 1}},
        {"gamma 90 takes x to y", {1, 0, 0}, 0, 0, 90, {0, 1, 0}},
        {"the X turn comes before the Z turn", {1, 1, 0}, 90, 0, 90, {0, 1, 1}},
        {"nothing", {3, -4, 5}, 0, 0, 0, {3, -4, 5}},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PointXyz out = rotate_point(c.in.x, c.in.y, c.in.z, c.alpha, c.beta, c.gamma);
        // The cosine of 90 degrees is not exactly 0 in floating point, so expected zeros need a
        // small tolerance.
        EXPECT_NEAR(out.x, c.out.x, 1e-12);
        EXPECT_NEAR(out.y, c.out.y, 1e-12);
        EXPECT_NEAR(out.z, c.out.z, 1e-12);
    }
}

// Upper-casing by code range, without a locale: in Windows-1252 the accented small letters lie 32
// above their capitals. The division sign, 0xF7, falls inside that range and turns into the
// multiplication sign, 0xD7. The last code, 0xFF, is excluded, since 32 less would be the sharp s.
// Unknown function names reach the user in this form.
TEST(FunctionNameUpper, CoversAsciiAndTheWindows1252Accents)
{
    struct UpperCase {
        const char* name;
        std::string in, out;
    };
    const UpperCase cases[] = {
        {"ascii", "alpha Rotate", "ALPHA ROTATE"},    {"accented letters", "über àéþ", "ÜBER ÀÉÞ"},
        {"the range ends before ÿ", "ÿ", "ÿ"},        {"0xF7 is in the range as well", "÷", "×"},
        {"capitals and digits stay", "ÄÖ12", "ÄÖ12"},
    };
    for (const UpperCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(function_name_upper(c.in), c.out);
    }
}

// Fields are numbered from 1, and an index past the end returns the last field. This is what lets
// a point line p,4,7 be read as x 4 and y and z both 7, and a line holding just 5 as a point
// labelled 5 at (5,5,5).
TEST(LineField, MissingFieldsRepeatTheLastOne)
{
    struct FieldCase {
        const char* name;
        std::string line;
        int index;
        std::string field;
    };
    // An empty field counts as present. The trailing comma in the last row therefore makes an
    // empty second field, and that one is repeated, not the a before it.
    const FieldCase cases[] = {
        {"first", "p,4,7", 1, "p"},      {"last present", "p,4,7", 3, "7"}, {"missing", "p,4,7", 4, "7"},
        {"no comma", "5", 3, "5"},       {"empty field", "a,,b", 2, ""},    {"empty line", "", 2, ""},
        {"trailing comma", "a,", 5, ""},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(line_field(c.line, c.index), c.field);
    }
}

// The reader shows nothing itself: a program that supplies another sink gets
// every message in both languages and no box appears.
TEST(ModelReader, ReportsThroughTheSinkOfItsProgram)
{
    struct Case {
        const char* name;
        std::string_view bytes;
        // One entry for the single message expected, flattened into four strings in the order in
        // which the sink below stores them.
        std::vector<std::string> reported;  // English text, title, German text, title
    };
    const Case cases[] = {
        {"not a model", "hello", {"No 3DL file.", "Error", "Keine 3DL-Datei.", "Fehler"}},
        {"a later revision",
         "3DL REV 2",
         {"3DL file is a future revision of 3DL containing advanced commands. Manual check necessary.",
          "Error",
          "Die 3DL Datei ist eine höhere Version, die erweiterte Kommandos enthält. Manuelle Überarbeitung "
          "erforderlich.",
          "Fehler"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program;
        std::vector<std::vector<std::string>> seen;
        // Copies all four texts into strings, so the collected values do not depend on what the
        // message refers to once the sink has returned. No interface language is set, because both
        // versions arrive together and choosing one is left to the sink.
        program.message_sink = [&](Model&, const viewer::Message& m) {
            seen.push_back({std::string(m.english_text), std::string(m.english_title),
                            std::string(m.german_text), std::string(m.german_title)});
        };
        load_model_bytes(program, c.bytes);
        // Wrapping the expected strings in a list of one also asserts that the sink was called
        // exactly once.
        EXPECT_EQ(seen, std::vector<std::vector<std::string>>{c.reported});
        EXPECT_TRUE(hl::message_boxes().empty());
    }
}

}  // namespace
}  // namespace viewer
