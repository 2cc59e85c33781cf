// The 3DL writer and the saved views, round-tripped through the reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "common/replace_file.h"
#include "platform/headless/headless.h"
#include "tests/common/temp_dir.h"
#include "tests/platform/headless/shown_messages.h"
#include "viewer/scene/allocate_scene.h"
#include "viewer/scene/builtin_logo.h"
#include "viewer/scene/model_reader.h"
#include "viewer/scene/model_writer.h"
#include "viewer/scene/saved_views.h"
#include "viewer/shell/show_message.h"
#include "viewer/shell/user_questions.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
constexpr double pi = std::numbers::pi;

using headless_test::Shown;
using headless_test::shown_messages;

// Shared fixture for the save tests. A test fills or loads `program`, queues the user's answer on
// the headless platform, runs the save, then compares the bytes in the test directory and the
// messages that were shown. Helpers such as `path`, `read_bytes` and `write_bytes` work on that
// directory.
class Writer : public common_test::TempDir {
protected:
    void SetUp() override
    {
        // The base set-up runs first because `path` and `dir` depend on it. The headless state is
        // then cleared so that messages or queued answers of an earlier test cannot show up in
        // this one.
        TempDir::SetUp();
        hl::reset();
        viewer::use_message_boxes(program);
        // The surface size is fixed because the saved-view tests limit the pointer to it: a view
        // with cursor 639,479 ends at 640,480.
        program.view.surface_width = 640;
        program.view.surface_height = 480;
    }

    // Saves through the file chooser, answered with `name` in the test directory.
    void save_as(const std::string& name)
    {
        // The answer has to be queued before `choose_model_to_save` runs, since that call opens
        // the chooser and takes the answer at once.
        hl::answer_file_chooser(path(name));
        save_model_file(program, choose_model_to_save(program));
    }

    Program program;
};

// Two points and two polylines with every number form and an empty label of each kind.
void small_scene(Program& program)
{
    // Points, polylines and vertices count from 1, so slot 0 stays unused and the two points sit
    // in slots 1 and 2. The second polyline gets no vertices, which covers the line form with a
    // count of 0.
    allocate_scene(program, 2, 2);
    Scene& s = program.scene;
    s.point_count = 2;
    s.polyline_count = 2;
    s.object_count = 1;
    // The values pick out the number forms: 0.0000001 is written as 1.0E-007, while -0.000001 in
    // the next point keeps its plain decimal form. 1e12 becomes 1.0E+012, and 123456789.123456789
    // is cut to 15 significant digits, 123456789.123457. The radius has no column in the file.
    s.points[1] = {.x = 0.5, .y = -2, .z = 0.0000001, .radius = 3, .label = ""};
    s.points[2] = {.x = 1e12, .y = -0.000001, .z = 123456789.123456789, .radius = 0, .label = "top"};
    s.polylines[1].vertex_count = 2;
    s.polylines[1].vertices[1] = 1;
    s.polylines[1].vertices[2] = 2;
    s.polylines[2].label = "A/b";
}

// The exact text expected for `small_scene`. An empty label is written as ".", a polyline line
// holds label, vertex count and vertices, and CR LF stands between lines but not after ENDOBJECT.
const std::string small_scene_object = "BEGINOBJECT,STANDARD\r\n"
                                       "BEGINPLOT\r\n"
                                       ".,0.5,-2,1.0E-007\r\n"
                                       "top,1.0E+012,-0.000001,123456789.123457\r\n"
                                       "ENDPLOT\r\n"
                                       "BEGINLINE\r\n"
                                       ".,2,1,2\r\n"
                                       "A/b,0\r\n"
                                       "ENDLINE\r\n"
                                       "ENDOBJECT";

TEST_F(Writer, SceneIsWrittenByteForByte)
{
    struct Case {
        const char* name;
        std::vector<std::string> saved_views;
        std::string file;
    };
    // The saved views are expected to be copied as they stand, even "a,b,1", which has far fewer
    // fields than a full view. An empty list must leave out the OPTIONS frame altogether, not
    // write an empty one.
    const Case cases[] = {
        {"without saved views the file starts with the object", {}, small_scene_object},
        {"saved views first, as held; the search word is not written",
         {"front,0,350,-1,0,0,0,10,0,100,5,6", "a,b,1"},
         "OPTIONS\r\nfront,0,350,-1,0,0,0,10,0,100,5,6\r\na,b,1\r\nENDOPTIONS\r\n" + small_scene_object},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the messages of the previous case, as the comparison below expects exactly one
        // message.
        hl::reset();
        Program& p = program;
        // The scene is rebuilt for each case because a successful save puts "." into the empty
        // labels. Without that, the label checks at the end of the loop would pass in the second
        // case whatever the save did.
        small_scene(p);
        p.saved_views = c.saved_views;
        // "front" is also the keyword of a saved view in the second case, so a FIND line written
        // by mistake would show up in the byte comparison.
        p.search_keyword = "front";
        save_as("small.3DL");
        EXPECT_EQ(read_bytes("small.3DL"), c.file);
        EXPECT_EQ(p.current_file_name, path("small.3DL"));
        EXPECT_EQ(shown_messages(),
                  (std::vector<Shown>{{"Info", "Object(s) saved as " + path("small.3DL") + "."}}));
        // The "." written for an empty label is the scene's label from now on.
        EXPECT_EQ(p.scene.points[1].label, ".");
        EXPECT_EQ(p.scene.polylines[1].label, ".");
        // The radius is lost in the file but must survive in memory: saving may change the labels
        // of the scene, not its geometry.
        EXPECT_EQ(p.scene.points[1].radius, 3) << "the scene keeps its radii";
    }
}

TEST_F(Writer, LogoSavedAndReloadedKeepsItsPointsAndPolylines)
{
    load_builtin_logo(program);
    // A copy is needed, not a reference: loading the saved file below replaces `program.scene`,
    // and the comparison would then be of the scene with itself.
    const Scene logo = program.scene;
    save_as("logo.3DL");
    const std::string bytes = read_bytes("logo.3DL");
    EXPECT_TRUE(bytes.starts_with("BEGINOBJECT,STANDARD\r\nBEGINPLOT\r\n.,-65,-40,17\r\n"));
    EXPECT_TRUE(bytes.ends_with("\r\nENDLINE\r\nENDOBJECT")) << "no line end after the last line";

    // The save has shown its Info message. It is dropped here so that the empty message list below
    // speaks for the load alone.
    hl::reset();
    load_model_file(program, path("logo.3DL"));
    EXPECT_TRUE(hl::message_boxes().empty());
    const Scene& read = program.scene;
    // These are assertions, not expectations, because the loops below index up to 53 and 22 and
    // must not run on a scene with fewer entries.
    ASSERT_EQ(read.point_count, 53);
    ASSERT_EQ(read.polyline_count, 22);
    EXPECT_EQ(read.object_count, 1);
    for (int i = 1; i <= 53; ++i) {
        SCOPED_TRACE(i);
        // The coordinates are compared exactly, without a tolerance: the logo's numbers have to
        // pass through their text form and come back as the same doubles.
        EXPECT_EQ(read.points[i].x, logo.points[i].x);
        EXPECT_EQ(read.points[i].y, logo.points[i].y);
        EXPECT_EQ(read.points[i].z, logo.points[i].z);
        EXPECT_EQ(read.points[i].label, ".");
    }
    // The writer puts everything into one object named STANDARD, and the reader sets the object's
    // name and a slash before a polyline's label. A polyline labelled "Rahmen" in the file thus
    // comes back as "STANDARD/Rahmen". Point labels get no such prefix and stay ".".
    const auto label_of = [](int polyline) {
        return polyline <= 12   ? "STANDARD/Rahmen"
               : polyline <= 18 ? "STANDARD/3"
               : polyline == 19 ? "STANDARD/-"
                                : "STANDARD/D";
    };
    for (int i = 1; i <= 22; ++i) {
        SCOPED_TRACE(i);
        // The count must match before the vertices are compared, since the inner loop takes its
        // end from the scene just read.
        ASSERT_EQ(read.polylines[i].vertex_count, logo.polylines[i].vertex_count);
        for (int k = 1; k <= read.polylines[i].vertex_count; ++k)
            EXPECT_EQ(read.polylines[i].vertices[k], logo.polylines[i].vertices[k]);
        EXPECT_EQ(read.polylines[i].label, label_of(i));
    }
}

TEST_F(Writer, AModelIsSavedInTheEncodingItWasReadIn)
{
    // A UTF-8 model showed "GrÃ¶ÃŸe" for "Größe" and was saved in Windows-1252.
    const auto model = [](const std::string& label) {
        // Only the first point's label varies, so the three files differ just in the bytes of that
        // label and in the byte-order mark. Everything else is ASCII and reads the same in both
        // encodings.
        return "BEGINOBJECT,A\r\nBEGINPLOT\r\n" + label +
               ",0,0,0\r\np,1,1,1\r\nENDPLOT\r\nBEGINLINE\r\nl,2,1,2\r\nENDLINE\r\nENDOBJECT";
    };
    // The literal is split before the "e" because a hex escape takes in all the hex digits that
    // follow: "\x9Fe" would be read as one oversized character instead of the byte 9F and the
    // letter e.
    const std::string utf8 = "Gr\xC3\xB6\xC3\x9F"
                             "e";
    // The same word with one byte per letter: F6 for "ö" and DF for "ß". It is split before the
    // "e" for the same reason as above.
    const std::string cp1252 = "Gr\xF6\xDF"
                               "e";
    struct Case {
        const char* name;
        std::string file;
        std::string saved_label;  // the label's bytes in the saved file
    };
    const Case cases[] = {
        {"Windows-1252", model(cp1252), cp1252},
        {"UTF-8", model(utf8), utf8},
        {"UTF-8 after a byte-order mark", "\xEF\xBB\xBF" + model(utf8), utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        write_bytes("model.3DL", c.file);
        load_model_file(program, path("model.3DL"));
        EXPECT_TRUE(hl::message_boxes().empty());
        ASSERT_EQ(program.scene.point_count, 2);
        // Whatever the file's encoding, the label in memory is UTF-8. The Windows-1252 case
        // therefore has to be converted on loading and converted back on saving.
        EXPECT_EQ(program.scene.points[1].label, utf8);
        save_as("saved.3DL");
        const std::string saved = read_bytes("saved.3DL");
        // The search includes the line end before the label and the coordinates after it, so the
        // label's bytes must fill the field exactly. A label with extra bytes at either end would
        // not be found.
        EXPECT_NE(saved.find("\r\n" + c.saved_label + ",0,0,0\r\n"), std::string::npos) << saved;
    }
}

TEST_F(Writer, AnObjectNamedDragonSavesAndLoadsAgain)
{
    // Before, every "DRAG" of the saved labels doubled the reader's estimate,
    // and the saved model no longer loaded.
    std::string model = "BEGINOBJECT,DRAGON\r\nBEGINPLOT\r\n";
    // 17 points joined by 16 polylines, where polyline i runs from point i to i + 1. The name
    // DRAGON stands once in this file but 16 times in the saved one, as it becomes part of each
    // polyline's label.
    for (int i = 1; i <= 17; ++i)
        model += "p" + std::to_string(i) + "," + std::to_string(i) + ",0,0\r\n";
    model += "ENDPLOT\r\nBEGINLINE\r\n";
    for (int i = 1; i <= 16; ++i)
        model += "l" + std::to_string(i) + ",2," + std::to_string(i) + "," + std::to_string(i + 1) + "\r\n";
    model += "ENDLINE\r\nENDOBJECT\r\n";
    write_bytes("dragon.3DL", model);
    load_model_file(program, path("dragon.3DL"));
    ASSERT_EQ(program.scene.polyline_count, 16);
    save_as("saved.3DL");
    // Makes sure the saved file really holds the repeated word up to the last polyline; otherwise
    // the reload below would prove nothing.
    ASSERT_NE(read_bytes("saved.3DL").find("DRAGON/l16,2,16,17"), std::string::npos);

    hl::reset();
    load_model_file(program, path("saved.3DL"));
    EXPECT_TRUE(hl::message_boxes().empty());
    EXPECT_EQ(program.scene.point_count, 17);
    EXPECT_EQ(program.scene.polyline_count, 16);
    // The prefixes pile up with each round trip: "l16" became "DRAGON/l16" on the first load, and
    // the object name STANDARD of the saved file is put before that on the second.
    EXPECT_EQ(program.scene.polylines[16].label, "STANDARD/DRAGON/l16");
    EXPECT_EQ(program.scene.polylines[16].vertices[2], 17);
}

TEST_F(Writer, AFindLineOfTheLoadedModelIsNotSavedAgain)
{
    // The OPTIONS block mixes two kinds of line: the FIND line sets the search word, the other one
    // is a saved view. Just the view may return in the saved file.
    write_bytes("find.3DL",
                "OPTIONS\r\nFIND,front\r\nfront,1,2,3,4,5,6,7,8,9,10,11\r\nENDOPTIONS\r\n"
                "BEGINOBJECT,M\r\nBEGINPLOT\r\np,1,2,3\r\nENDPLOT\r\nBEGINLINE\r\nl,1,1\r\nENDLINE\r\n"
                "ENDOBJECT\r\n");
    load_model_file(program, path("find.3DL"));
    // The word must have arrived in the program first; if the reader had ignored the FIND line,
    // its absence from the saved file would say nothing about the writer.
    ASSERT_EQ(program.search_keyword, "front");
    save_as("saved.3DL");
    EXPECT_EQ(read_bytes("saved.3DL"), "OPTIONS\r\nfront,1,2,3,4,5,6,7,8,9,10,11\r\nENDOPTIONS\r\n"
                                       "BEGINOBJECT,STANDARD\r\nBEGINPLOT\r\np,1,2,3\r\nENDPLOT\r\n"
                                       "BEGINLINE\r\nM/l,1,1\r\nENDLINE\r\nENDOBJECT");
}

TEST_F(Writer, CancelledChooserSavesNothingAndForgetsTheFileName)
{
    struct Case {
        const char* name;
        bool german;
        const char* title;
        const char* filter;
        Shown message;
    };
    const Case cases[] = {
        {"English", false, "Save object(s)", "*.3DL", {"Info", "Saving stopped. No object saved."}},
        {"German",
         true,
         "Objekte speichern",
         "*.3D;*.3DL",
         {"Info", "Speichern abgebrochen. Kein Objekt gespeichert."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // The labels have to be empty again at the start, as the last checks look for a label
        // still empty and not turned into ".".
        small_scene(program);
        program.option_flags.set(OptionFlag::german, c.german);
        // A name that is set beforehand shows that cancelling clears it; starting from an empty
        // name, the check could not tell.
        program.current_file_name = "old.3DL";
        // An empty answer is how the headless chooser reports a cancel.
        hl::answer_file_chooser("");
        save_model_file(program, choose_model_to_save(program));
        ASSERT_EQ(hl::file_choosers().size(), 1u);
        EXPECT_EQ(hl::file_choosers()[0].title, c.title);
        EXPECT_EQ(hl::file_choosers()[0].filter, c.filter);
        EXPECT_EQ(hl::file_choosers()[0].proposed_name, "NONAME.3DL");
        EXPECT_TRUE(hl::file_choosers()[0].for_saving) << "its button reads Save";
        EXPECT_EQ(shown_messages(), std::vector<Shown>{c.message});
        EXPECT_EQ(program.current_file_name, "");
        EXPECT_EQ(program.scene.points[1].label, "");
        // Not even an empty or temporary file may be left behind, so the whole directory is
        // checked and not just the proposed name.
        EXPECT_TRUE(std::filesystem::is_empty(dir));
    }
}

TEST_F(Writer, AFailedSaveChangesNothing)
{
    // Names the superuser cannot write either (a directory, a missing
    // directory) and a full disk; the message ends with the system's reason.
    const std::string long_name = std::string(251, 'n') + ".3DL";
    struct Case {
        const char* name;
        bool german;
        std::string file;
        // With 4000 points the shortest possible line, ".,0,0,0" and its line end, takes 9 bytes,
        // so the points alone need at least 36000 bytes and pass the limit of 32760.
        int points;  // enough points make the text too long
        Shown message;
        bool disk_full = false;
    };
    const Case cases[] = {
        {"a directory",
         false,
         "models",
         2,
         {"Error",
          "The file \"" + path("models") + "\" could not be written. Nothing was saved.\r\nIs a directory"}},
        {"a missing directory",
         true,
         "none/x.3DL",
         2,
         {"Fehler", "Die Datei \"" + path("none/x.3DL") +
                        "\" konnte nicht geschrieben werden. Es wurde nichts gespeichert.\r\nNo such file or "
                        "directory"}},
        // Written in place (no temporary name fits), then written back.
        {"a full disk, with the longest name",
         false,
         long_name,
         2,
         {"Error", "The file \"" + path(long_name) +
                       "\" could not be written. Nothing was saved.\r\nNo space left on device"},
         true},
        {"longer than the text limit",
         false,
         "big.3DL",
         4000,
         {"Error", "The objects cannot be saved as \"" + path("big.3DL") +
                       "\": the file would be longer than 32760 bytes. Nothing was saved."}},
        {"longer than the text limit, German",
         true,
         "big.3DL",
         4000,
         {"Fehler",
          "Die Objekte können nicht als \"" + path("big.3DL") +
              "\" gespeichert werden: die Datei wäre länger als 32760 Bytes. Es wurde nichts gespeichert."}},
    };
    // An existing directory with the chosen name makes the write fail for any user, unlike a
    // missing permission, which the superuser would not notice.
    std::filesystem::create_directory(dir / "models");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // Both files are written anew for every case with known content, so the checks below show
        // that a failed save neither damages its own target nor touches another file.
        write_bytes(long_name, "old");
        write_bytes("big.3DL", "old");
        allocate_scene(program, c.points, 1);
        program.scene.point_count = static_cast<std::int16_t>(c.points);
        program.scene.polyline_count = 1;
        program.option_flags.set(OptionFlag::german, c.german);
        program.current_file_name = "before.3DL";
        if (c.disk_full)
            common::simulate_free_space(0);
        save_as(c.file);
        // The simulated full disk is lifted directly after the save, before any check, so that it
        // cannot reach the next case. `nullopt` brings back the real free space.
        common::simulate_free_space(std::nullopt);
        EXPECT_EQ(shown_messages(), std::vector<Shown>{c.message});
        // The old name stays after a failure. This differs from a cancelled chooser, which empties
        // it.
        EXPECT_EQ(program.current_file_name, "before.3DL");
        EXPECT_EQ(program.scene.points[1].label, "") << "labels change only with a saved file";
        EXPECT_EQ(program.scene.polylines[1].label, "");
        EXPECT_EQ(read_bytes(long_name), "old");
        EXPECT_EQ(read_bytes("big.3DL"), "old");
        // Nothing may have been put into the directory either, such as a temporary file meant to
        // take its place.
        EXPECT_TRUE(std::filesystem::is_empty(dir / "models"));
    }
}

// A file written in place (here: a hard link) whose old content could not be
// written back either was reported with "Nothing was saved" while it held half
// of the new text.
TEST_F(Writer, ADamagedFileIsCalledSo)
{
    struct Case {
        const char* name;
        bool german;
        std::string text;
    };
    // The copy's name is hidden by a leading dot and lies beside the model. The message has to
    // name it in full, as it is then the one place where the user finds the old content.
    const std::string copy = path(".model.3DL.orbelo-backup");
    const Case cases[] = {
        {"English", false,
         "The file \"" + path("model.3DL") +
             "\" may be damaged: the new content could not be written completely, and the old content could "
             "not "
             "be put back.\r\nInput/output error\r\nThe old content is kept in \"" +
             copy + "\"."},
        {"German", true,
         "Die Datei \"" + path("model.3DL") +
             "\" ist möglicherweise beschädigt: der neue Inhalt konnte nicht vollständig geschrieben und der "
             "alte "
             "nicht zurückgeschrieben werden.\r\nInput/output error\r\nDer alte Inhalt ist in \"" +
             copy + "\" erhalten."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // The copy and the link of the previous case have to go first. `create_hard_link` throws
        // if the link already exists, and an old copy would satisfy the last check even if no new
        // one had been made.
        std::filesystem::remove(copy);
        std::filesystem::remove(dir / "link.3DL");
        write_bytes("model.3DL", "old");
        std::filesystem::create_hard_link(dir / "model.3DL", dir / "link.3DL");
        program.option_flags.set(OptionFlag::german, c.german);
        // The fault function is asked at the write steps and returns an errno value to fail with,
        // or 0 to let the step go on. Failing just these two means the backup is still made, the
        // new text fails, and so does putting the old text back.
        common::inject_write_faults([](common::WriteStep step) {
            return step == common::WriteStep::WriteInPlace || step == common::WriteStep::PutBack ? EIO : 0;
        });
        save_as("model.3DL");
        // An empty function takes the faults away again before the files are read.
        common::inject_write_faults({});
        // Asserted because the next line reads element 0.
        ASSERT_EQ(shown_messages().size(), 1u);
        EXPECT_EQ(shown_messages()[0].text, c.text);
        EXPECT_EQ(read_bytes(".model.3DL.orbelo-backup"), "old");
    }
}

// A name of 255 bytes leaves no room for a temporary name beside it; such a
// save was refused before.
TEST_F(Writer, AFileWithTheLongestNameIsSaved)
{
    const std::string name = std::string(251, 'n') + ".3DL";
    write_bytes(name, "old");
    small_scene(program);
    save_as(name);
    EXPECT_EQ(shown_messages(), (std::vector<Shown>{{"Info", "Object(s) saved as " + path(name) + "."}}));
    EXPECT_NE(read_bytes(name), "old");
    // One entry in the directory means that the save left no temporary file or backup beside the
    // model.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(Writer, TheTextLimitCountsFileBytes)
{
    // "ä" is two bytes inside the program and one in the file.
    constexpr int frame_bytes = 86;  // the file of one point and one polyline, without the point label
    struct Case {
        const char* name;
        int label_characters;
        bool saved;
    };
    const Case cases[] = {
        {"exactly at the limit", 32760 - frame_bytes, true},
        {"one byte above it", 32761 - frame_bytes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // The first case leaves a file of this name. If it stayed, the second case would find it
        // and appear to have saved.
        std::filesystem::remove(path("limit.3DL"));
        allocate_scene(program, 1, 1);
        program.scene.point_count = 1;
        program.scene.polyline_count = 1;
        std::string label;
        for (int i = 0; i < c.label_characters; ++i)
            label += "ä";
        program.scene.points[1].label = label;
        // The 0 fills the unused slot 0 of the vertices; the one real vertex is point 1 in slot 1.
        program.scene.polylines[1] = {.vertex_count = 1, .vertices = {0, 1}, .label = "x"};
        save_as("limit.3DL");
        EXPECT_EQ(std::filesystem::exists(path("limit.3DL")), c.saved);
        if (c.saved) {
            EXPECT_EQ(std::filesystem::file_size(path("limit.3DL")), 32760u);
        }
    }
}

// --- Saved views ---

class SavedViews : public Writer {
protected:
    // Sets the parameters that end up in a saved view to mostly different values, so that a field
    // written in the wrong place changes the expected text.
    void SetUp() override
    {
        Writer::SetUp();
        ViewState& v = program.view;
        v.shift_right_left = 12.5;
        v.distance = 300;
        v.shift_up_down = -1;
        // Angles are held in radians here and written in degrees: pi / 2 is saved as 90 and -pi as
        // -180.
        v.alpha_rad = pi / 2;
        v.beta_rad = 0;
        v.gamma_rad = -pi;
        v.focal_distance = 10;
        v.penetration_depth = 0.25;
        v.object_size = 100;
    }

    void save_view(const std::string& keyword, int x, int y)
    {
        // The keyword is queued before `ask_view_keyword` opens the input box. `x` and `y` become
        // the last two fields of the entry, after the nine view parameters.
        hl::answer_input_box(keyword);
        save_view_under_keyword(program, ask_view_keyword(program), x, y);
    }
};

// A small complete model without an OPTIONS block. Tests put a block in front of it or blanks
// behind it, and compare the saved file against this same text.
const std::string model_body =
    "BEGINOBJECT,M\r\nBEGINPLOT\r\np,1,2,3\r\nENDPLOT\r\nBEGINLINE\r\nl,1,1\r\nENDLINE\r\n"
    "ENDOBJECT";

TEST_F(SavedViews, AFileWithoutABlockGetsOneInFrontWithTheEntry)
{
    struct Case {
        const char* name;
        bool german;
        const char* title;
        const char* prompt;
    };
    const Case cases[] = {
        {"English", false, "Save view", "Keyword to save view parameters / settings  (avoid comma):"},
        {"German", true, "Ansicht abspeichern",
         "Bildschirmeinstellung speichern unter (Komma nicht erlaubt!):"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // Written again for each case, because the save of the previous one has already put a
        // block into the file.
        write_bytes("m.3DL", model_body);
        program.current_file_name = path("m.3DL");
        program.option_flags.set(OptionFlag::german, c.german);
        save_view("front", 320, 240);
        EXPECT_EQ(read_bytes("m.3DL"),
                  "OPTIONS\r\nfront,12.5,300,-1,90,0,-180,10,0.25,100,320,240\r\nENDOPTIONS\r\n" +
                      model_body);
        ASSERT_EQ(hl::input_boxes().size(), 1u);
        EXPECT_EQ(hl::input_boxes()[0].title, c.title);
        EXPECT_EQ(hl::input_boxes()[0].prompt, c.prompt);
        EXPECT_EQ(hl::input_boxes()[0].initial, "");
        EXPECT_TRUE(hl::message_boxes().empty());
    }
}

TEST_F(SavedViews, NewestEntryFirstAndTheOlderOneWinsAfterReloading)
{
    write_bytes("m.3DL", model_body);
    program.current_file_name = path("m.3DL");
    // This view is in memory but not in the file, so the two can be told apart: it must not get
    // into the file, and the new entries must not get into the list.
    program.saved_views = {"loaded,1,1,1,1,1,1,1,1,1,1,1"};
    save_view("front", 10, 20);
    // Distance and alpha differ between the two entries with the same keyword, which lets the
    // checks after the reload tell which of them was applied.
    program.view.distance = 999;
    program.view.alpha_rad = 0;
    save_view("front", 30, 40);
    EXPECT_EQ(read_bytes("m.3DL"), "OPTIONS\r\n"
                                   "front,12.5,999,-1,0,0,-180,10,0.25,100,30,40\r\n"
                                   "front,12.5,300,-1,90,0,-180,10,0.25,100,10,20\r\n"
                                   "ENDOPTIONS\r\n" +
                                       model_body);
    EXPECT_EQ(program.saved_views, std::vector<std::string>{"loaded,1,1,1,1,1,1,1,1,1,1,1"})
        << "the new entries count from the next load on";

    load_model_file(program, path("m.3DL"));
    program.search_keyword = "front";
    // Matching entries are applied in file order and the later one overwrites the earlier. As new
    // entries go to the front, the older "front" comes last and its distance of 300 wins over 999.
    apply_saved_view(program);
    EXPECT_EQ(program.view.distance, 300);
    EXPECT_EQ(program.view.alpha_deg, 90);
    EXPECT_EQ(program.view.cursor_x, 10);
    EXPECT_EQ(program.view.cursor_y, 20);
    // The pointer goes to the saved cursor position moved by 1 to the right and 20 down: 10,20
    // gives 11,40.
    EXPECT_EQ(hl::pointer_moves().back(), (platform::Point{11, 40}));
}

TEST_F(SavedViews, AnOptionsWordInsideAnObjectLineIsNotTheBlock)
{
    // The entry went 9 characters after the first "OPTIONS" anywhere,
    // splitting the object's name line.
    const std::string body =
        "BEGINOBJECT,OPTIONSTEST\r\nBEGINPLOT\r\np,1,2,3\r\nENDPLOT\r\nBEGINLINE\r\nl,1,1\r\n"
        "ENDLINE\r\nENDOBJECT";
    write_bytes("m.3DL", body);
    program.current_file_name = path("m.3DL");
    save_view("front", 1, 2);
    EXPECT_EQ(read_bytes("m.3DL"),
              "OPTIONS\r\nfront,12.5,300,-1,90,0,-180,10,0.25,100,1,2\r\nENDOPTIONS\r\n" + body);
    load_model_file(program, path("m.3DL"));
    EXPECT_EQ(program.saved_views.size(), 1u);
    // The object name must still be whole after the save, which shows in the label the reader
    // builds from it.
    EXPECT_EQ(program.scene.polylines[1].label, "OPTIONSTEST/l");
}

TEST_F(SavedViews, ApplyingReadsEveryEntryThatBeginsWithTheSearchWord)
{
    struct Case {
        const char* name;
        std::vector<std::string> views;
        std::string keyword;
        std::optional<double> distance;  // nullopt: nothing applied
        std::optional<platform::Point> pointer;
    };
    // An entry matches if it begins with the search word, so "fr" finds "front" and "fresh" but
    // not "xfr". Fields are counted from the first comma, even if the keyword holds one: in
    // "a,b,1,40,..." the "b" takes the first field and the distance becomes 1. In "short,1,50" the
    // 50 fills all the remaining fields, so the cursor is 50,50 and the pointer 51,70.
    const Case cases[] = {
        {"the last match in block order decides",
         {"front,1,10,1,1,1,1,1,1,1,5,6", "xfr,1,20", "fresh,1,30,1,1,1,1,1,1,1,7,8"},
         "fr",
         30,
         platform::Point{8, 28}},
        {"case counts", {"Front,1,10,1,1,1,1,1,1,1,5,6"}, "fr", std::nullopt, std::nullopt},
        {"a keyword with a comma", {"a,b,1,40,1,1,1,1,1,1,1,5,6"}, "a,b", 1, platform::Point{2, 25}},
        {"missing fields repeat the last one", {"short,1,50"}, "short", 50, platform::Point{51, 70}},
        {"an empty search word applies nothing",
         {"front,1,10,1,1,1,1,1,1,1,5,6"},
         "",
         std::nullopt,
         std::nullopt},
        {"no views", {}, "front", std::nullopt, std::nullopt},
        {"pointer limited below", {"v,0,60,0,0,0,0,0,0,0,-5,-30"}, "v", 60, platform::Point{0, 0}},
        {"pointer limited above", {"v,0,70,0,0,0,0,0,0,0,639,479"}, "v", 70, platform::Point{640, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // A start value that none of the views uses, so an unchanged distance shows that nothing
        // was applied.
        program.view.distance = 350;
        program.saved_views = c.views;
        program.search_keyword = c.keyword;
        apply_saved_view(program);
        EXPECT_EQ(program.view.distance, c.distance.value_or(350));
        if (c.pointer) {
            // The list must not be empty before its last element is read.
            ASSERT_FALSE(hl::pointer_moves().empty());
            EXPECT_EQ(hl::pointer_moves().back(), *c.pointer);
        } else {
            EXPECT_TRUE(hl::pointer_moves().empty());
        }
    }
}

TEST_F(SavedViews, EveryFieldGoesToItsViewParameter)
{
    // The eleven values all differ, so two swapped fields cannot go unnoticed. The angles are
    // checked in degrees, the unit of the file.
    program.saved_views = {"k,1.5,2,3,4,5,6,7,8,9,10,11"};
    program.search_keyword = "k";
    apply_saved_view(program);
    const ViewState& v = program.view;
    EXPECT_EQ(v.shift_right_left, 1.5);
    EXPECT_EQ(v.distance, 2);
    EXPECT_EQ(v.shift_up_down, 3);
    EXPECT_EQ(v.alpha_deg, 4);
    EXPECT_EQ(v.beta_deg, 5);
    EXPECT_EQ(v.gamma_deg, 6);
    EXPECT_EQ(v.focal_distance, 7);
    EXPECT_EQ(v.penetration_depth, 8);
    EXPECT_EQ(v.object_size, 9);
    EXPECT_EQ(v.cursor_x, 10);
    EXPECT_EQ(v.cursor_y, 11);
}

TEST_F(SavedViews, AViewThatCannotBeSavedChangesNothing)
{
    const std::string long_name = std::string(251, 'n') + ".3DL";
    // The file has 32740 bytes and is itself within the limit. The lines OPTIONS and ENDOPTIONS
    // with their line ends already need 21 bytes, one more than is left, so the save fails
    // whatever the entry's length.
    const std::string near_limit = model_body + std::string(32760 - model_body.size() - 20, ' ');
    // One byte above the limit, so this file is refused for its own length before the new entry
    // matters, and with a different message.
    const std::string over_limit = model_body + std::string(32761 - model_body.size(), ' ');
    struct Case {
        const char* name;
        bool german;
        std::string file;  // "" for no model file name
        std::string bytes;
        Shown message;
        bool disk_full = false;
    };
    const Case cases[] = {
        {"no model file",
         false,
         "",
         "",
         {"Error", "There is no model file to save the view in. The view was not saved."}},
        {"no model file, German",
         true,
         "",
         "",
         {"Fehler",
          "Es gibt keine Modelldatei, in der die Ansicht gespeichert werden kann. Die Ansicht wurde "
          "nicht gespeichert."}},
        {"missing file",
         false,
         "gone.3DL",
         "",
         {"Error", "The model file \"" + path("gone.3DL") + "\" was not found. The view was not saved."}},
        {"file too long already",
         false,
         "big.3DL",
         over_limit,
         {"Error",
          "The model file \"" + path("big.3DL") + "\" is longer than 32760 bytes. The view was not saved."}},
        {"file too long with the entry",
         true,
         "near.3DL",
         near_limit,
         {"Fehler", "Mit der Ansicht wäre die Modelldatei \"" + path("near.3DL") +
                        "\" länger als 32760 Bytes. Die Ansicht wurde nicht gespeichert."}},
        // Before, the view's OPTIONS block went into the mesh's own file.
        {"a mesh the importer opened",
         false,
         "cube.obj",
         "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n",
         {"Error", "The model file \"" + path("cube.obj") +
                       "\" is no 3DL file; views are saved in 3DL files only (xyz-Save writes one). The view "
                       "was not saved."}},
        // Written in place (no temporary name fits), then written back.
        {"a full disk, with the longest name",
         false,
         long_name,
         model_body,
         {"Error", "The view could not be written to the model file \"" + path(long_name) +
                       "\". The file is unchanged.\r\nNo space left on device"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // Cases without bytes need the file to be absent, so none is created for them.
        if (!c.bytes.empty())
            write_bytes(c.file, c.bytes);
        // An empty name must stay empty: passing it through `path` would give a path into the test
        // directory and no longer stand for a missing model.
        program.current_file_name = c.file.empty() ? "" : path(c.file);
        program.option_flags.set(OptionFlag::german, c.german);
        program.saved_views = {"old,1"};
        if (c.disk_full)
            common::simulate_free_space(0);
        save_view("front", 1, 2);
        common::simulate_free_space(std::nullopt);
        EXPECT_EQ(shown_messages(), std::vector<Shown>{c.message});
        if (!c.bytes.empty()) {
            EXPECT_EQ(read_bytes(c.file), c.bytes);
        }
        // The list in memory stays as it was too, just as the file does.
        EXPECT_EQ(program.saved_views, std::vector<std::string>{"old,1"});
    }
}

TEST_F(SavedViews, AViewTheReaderWouldLoseIsRefused)
{
    // The block always starts with a FIND line, which does not count as a view. With 254 views the
    // block has 255 entry lines and still takes one more view; with 255 views it is full.
    const auto model_with_views = [](int views) {
        std::string text = "OPTIONS\r\nFIND,v0\r\n";
        for (int i = 0; i < views; ++i)
            text += "v" + std::to_string(i) + ",1,2,3,4,5,6,7,8,9,10,11\r\n";
        return text + "ENDOPTIONS\r\n" + model_body;
    };
    const Shown full_en{"Error", "The model file \"" + path("m.3DL") +
                                     "\" already holds 255 saved views, as many as it can keep. The view was "
                                     "not saved."};
    const Shown full_de{"Fehler", "Die Modelldatei \"" + path("m.3DL") +
                                      "\" enthält schon 255 gespeicherte Ansichten, mehr kann sie nicht "
                                      "aufnehmen. Die Ansicht wurde nicht gespeichert."};
    const Shown word_en{"Error",
                        "A keyword must not contain \"MIRROR\" or \"BEGINPLANE\": the model file could no "
                        "longer be loaded. The view was not saved."};
    const Shown word_de{"Fehler",
                        "Ein Suchwort darf weder \"MIRROR\" noch \"BEGINPLANE\" enthalten: die Modelldatei "
                        "ließe sich nicht mehr laden. Die Ansicht wurde nicht gespeichert."};
    const Shown comma_en{"Error",
                         "A keyword must not contain a comma: the view could not be found again by it. The "
                         "view was not saved."};
    const Shown comma_de{"Fehler",
                         "Ein Suchwort darf kein Komma enthalten: die Ansicht ließe sich damit nicht "
                         "wiederfinden. Die Ansicht wurde nicht gespeichert."};
    const Shown find_en{"Error",
                        "The keyword \"FIND\" is kept for the model's search word: the view could not be "
                        "found again by it. The view was not saved."};
    const Shown find_de{
        "Fehler", "Das Suchwort \"FIND\" ist dem Suchwort des Modells vorbehalten: die Ansicht ließe sich "
                  "damit nicht wiederfinden. Die Ansicht wurde nicht gespeichert."};
    struct Case {
        const char* name;
        bool german;
        int views_in_file;
        std::string keyword;
        // The case says both whether the save is refused and with which message; without a value
        // the test goes on to reload the file.
        std::optional<Shown> refusal;  // nullopt: the view is saved
    };
    // Before, the 256th view was written and the next load dropped the oldest
    // one; a keyword holding "MIRROR" made the whole model unloadable.
    const Case cases[] = {
        {"the 255th view is saved", false, 254, "front", std::nullopt},
        {"the 256th view", false, 255, "front", full_en},
        {"the 256th view, German", true, 255, "front", full_de},
        {"far beyond 255 views", false, 300, "front", full_en},
        {"MIRROR in the keyword", false, 0, "MIRRORED", word_en},
        {"BEGINPLANE in the keyword, German", true, 0, "xBEGINPLANEx", word_de},
        {"the reader's check is case-sensitive", false, 0, "mirror", std::nullopt},
        // Before, "side,x" was saved and picking "side" read every number one field late;
        // "FIND" turned the view into the model's search word.
        {"a comma in the keyword", false, 0, "side,x", comma_en},
        {"a comma in the keyword, German", true, 0, ",", comma_de},
        {"the keyword FIND", false, 0, "FIND", find_en},
        {"the keyword FIND, German", true, 0, "FIND", find_de},
        {"FIND within a longer keyword is a keyword", false, 0, "FINDER", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        const std::string before = model_with_views(c.views_in_file);
        write_bytes("m.3DL", before);
        program.current_file_name = path("m.3DL");
        program.option_flags.set(OptionFlag::german, c.german);
        save_view(c.keyword, 1, 2);
        if (c.refusal) {
            EXPECT_EQ(shown_messages(), std::vector<Shown>{*c.refusal});
            EXPECT_EQ(read_bytes("m.3DL"), before);
            // A refused view has left the file as it was, so there is nothing to reload.
            continue;
        }
        EXPECT_TRUE(hl::message_boxes().empty());
        // A view counts as saved when the reader gets it back, so the file is loaded again and
        // must give no message.
        load_model_file(program, path("m.3DL"));
        EXPECT_TRUE(hl::message_boxes().empty());
        // One more than before, with the FIND line not counted: 254 views become 255, the most a
        // file can keep. A view dropped on loading would show here.
        ASSERT_EQ(program.saved_views.size(), static_cast<std::size_t>(c.views_in_file + 1));
        // The new view is the first in the list because entries are added at the front of the
        // block. The comma in the comparison makes sure the whole keyword is there and not a
        // longer one.
        EXPECT_TRUE(program.saved_views.front().starts_with(c.keyword + ","));
        EXPECT_EQ(program.scene.point_count, 1);
    }
}

TEST_F(SavedViews, AnEmptyKeywordSavesNothing)
{
    write_bytes("m.3DL", model_body);
    program.current_file_name = path("m.3DL");
    // An empty keyword ends the save without a message, unlike the refused keywords, which are
    // explained to the user.
    save_view("", 1, 2);
    EXPECT_EQ(read_bytes("m.3DL"), model_body);
    EXPECT_TRUE(hl::message_boxes().empty());
}

}  // namespace
}  // namespace viewer
