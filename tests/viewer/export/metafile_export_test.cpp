/*
 * Checks the metafile export by playing the written file back and comparing the drawing calls as
 * strings. The expected calls are either spelled out or taken from the renderer itself, which
 * draws the same Program on a recording surface. A small scene with a search hit, an empty
 * polyline and a single vertex supplies the edge cases. Besides the file, the tests watch two side
 * effects: the one message box that reports the result, and current_surface, which has to point at
 * the frame again after the export.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/surface/raster_surface.h"
#include "tests/common/temp_dir.h"
#include "tests/platform/surface/metafile_player.h"
#include "tests/viewer/render/recording_surface.h"
#include "tests/viewer/render/render_fixture.h"
#include "viewer/export/metafile_export.h"
#include "viewer/render/render_view.h"
#include "viewer/shell/show_message.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
using render_test::add_polyline;
using render_test::place;

// Equal to pi / 360. The tests only need a value other than 0, as they use 0 for the single image.
constexpr double stereo_on_angle = 0.00872664626;

// Three polylines on the 8 x 6 flat view: a search hit through three points
// (one with a radius), one without vertices, one with a single vertex.
Program tiny_scene()
{
    Program program = render_test::flat_program<Program>(3, 3);
    // The tests read the export's report from the headless message boxes, so each scene needs
    // this.
    viewer::use_message_boxes(program);
    place(program, 1, 2, 3);
    place(program, 2, 5, 4);
    place(program, 3, 7, 1);
    // Points are numbered from 1. The radius shows only in cases that set show_radii.
    program.scene.points[1].radius = 0.5;
    add_polyline(program, 1, {1, 2, 3}, "wing");
    add_polyline(program, 2, {});
    add_polyline(program, 3, {2}, "tail");
    // Matches the name of polyline 1, which is therefore drawn in the search colour.
    program.search_keyword = "wing";
    return program;
}

class MetafileExport : public common_test::TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        hl::reset();
    }

    // The file written, read back and played; errors of the format fail the test.
    metafile_test::Metafile read_back(const std::string& name)
    {
        // The bytes are handed over unsigned, as the reader takes them. A format error is noted by
        // the EXPECT, and the file is still returned, so the caller's own checks run as well.
        const std::string text = read_bytes(name);
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        metafile_test::Metafile file = metafile_test::read_metafile(bytes);
        EXPECT_EQ(file.error, "");
        return file;
    }

    // Gives the reference for a comparison: what render_view draws for this program, as strings.
    // The former surface is put back before returning, because the recording is a local and the
    // pointer to it would dangle.
    static std::vector<std::string> calls_of(Program& program)
    {
        render_test::RecordingSurface recording;
        platform::DrawingSurface* const before = program.current_surface;
        program.current_surface = &recording;
        render_view(program);
        program.current_surface = before;
        return recording.calls;
    }

    // Plays the part of the window's surface and has the size of the flat view. Tests compare its
    // address with current_surface after the export.
    platform::RasterSurface frame_{8, 6};
};

TEST_F(MetafileExport, SingleImageOnBlackWithoutRadiiHoldsTheSetUpAPenPerPolylineAndTheTestedSegments)
{
    Program program = tiny_scene();
    program.current_surface = &frame_;
    export_metafile(program, path("view.wmf"));

    const metafile_test::Metafile file = read_back("view.wmf");
    // A polyline starts with a zero-length pair at its first vertex, then each segment has its own
    // move and line. For points 1, 2, 3 that is 2 + 2 x 2 = 6 calls; for the single vertex only
    // the first 2 remain.
    const std::vector<std::string> expected = {"rop or", "transparent", "fill black 8 6",
                                               // The search hit, in the search colour.
                                               "pen 800080", "text 800080", "move 2 3", "line 2 3",
                                               "move 2 3", "line 5 4", "move 5 4", "line 7 1",
                                               // No vertices: the pen change only.
                                               "pen CCBBAA", "text CCBBAA",
                                               // One vertex: one zero-length pair.
                                               "pen CCBBAA", "text CCBBAA", "move 5 4", "line 5 4"};
    const metafile_test::Played played = metafile_test::play_metafile(file);
    EXPECT_EQ(played.calls, expected);
    // Eight set-up records (modes, and the fill with its brush), three or
    // four per pen change, one per move or line.
    EXPECT_EQ(file.records.size(), 8u + 3u + 4u + 4u + 8u);
    EXPECT_EQ(file.objects, 3)
        << "the fill's brush and the stock brush, then pens alternating with the freed slot";
    // The object count in the file has to match the table the player needed, since a player sizes
    // its table from that count.
    EXPECT_EQ(file.objects, played.table_size);
    EXPECT_EQ(program.current_surface, &frame_) << "the frame's surface is current again";
}

TEST_F(MetafileExport, RecordsExactlyTheRenderersCalls)
{
    struct Case {
        const char* name;
        bool stereo;
        bool radii;
        bool black;
    };
    const Case cases[] = {
        {"single, no radii, black", false, false, true}, {"single, no radii, white", false, false, false},
        {"single, radii, black", false, true, true},     {"single, radii, white", false, true, false},
        {"stereo, no radii, black", true, false, true},  {"stereo, no radii, white", true, false, false},
        {"stereo, radii, black", true, true, true},      {"stereo, radii, white", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects exactly one message box, so the one of the case before has to go.
        hl::reset();
        Program program = tiny_scene();
        // Replaces the whole flag word, so the language flag is clear too and the English text is
        // expected below.
        program.option_flags.value = (c.radii ? flag_bit(OptionFlag::show_radii) : 0) |
                                     (c.black ? flag_bit(OptionFlag::black_background) : 0);
        program.view.stereo_angle = c.stereo ? stereo_on_angle : 0;
        program.current_surface = &frame_;
        // Taken after flags and angle are set and before the export, so both draw the same state.
        const std::vector<std::string> expected = calls_of(program);

        export_metafile(program, path("view.wmf"));
        const metafile_test::Metafile file = read_back("view.wmf");
        const metafile_test::Played played = metafile_test::play_metafile(file);
        EXPECT_EQ(played.calls, expected);
        EXPECT_EQ(file.objects, played.table_size);
        const int patterns =
            static_cast<int>(std::count_if(expected.begin(), expected.end(), [](const std::string& call) {
                // True only for calls that begin with the word: rfind with position 0 looks
                // nowhere else.
                return call.rfind("pattern", 0) == 0;
            }));
        EXPECT_EQ(patterns, c.radii ? 1 : 0)
            << "the pattern brush is created once, before the left eye's circles";
        ASSERT_EQ(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, "Metafile saved.");
        EXPECT_EQ(hl::message_boxes()[0].title, "Information");
    }
}

TEST_F(MetafileExport, TwoExportsOfTheSameFrameAreTheSameFile)
{
    Program program = tiny_scene();
    program.option_flags.value = flag_bit(OptionFlag::show_radii) | flag_bit(OptionFlag::black_background);
    program.view.stereo_angle = stereo_on_angle;
    export_metafile(program, path("first.wmf"));
    // Starts from whatever the first export left in the program, so equal files also show that no
    // state carries over into the output.
    export_metafile(program, path("second.wmf"));
    // Two empty results would compare equal and prove nothing.
    EXPECT_FALSE(read_bytes("first.wmf").empty());
    EXPECT_EQ(read_bytes("first.wmf"), read_bytes("second.wmf"));
}

TEST_F(MetafileExport, UsesThePathAsGivenAndReplacesAnExistingFile)
{
    write_bytes("view", "an older file");
    Program program = tiny_scene();
    export_metafile(program, path("view"));

    // The old text is no metafile, so a readable file with records means that it was replaced.
    EXPECT_EQ(read_back("view").records.empty(), false);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"view"}) << "no extension added, nothing left beside it";
    ASSERT_EQ(hl::message_boxes().size(), 1u) << "no question before replacing";
}

TEST_F(MetafileExport, SuccessAndErrorReportsInTheInterfaceLanguage)
{
    struct Case {
        const char* name;
        bool german;
        const char* file;
        const char* text;
        const char* title;
    };
    // The missing directory makes creating the file fail. On success the title is Information in
    // both languages, while the error title is translated.
    const Case cases[] = {
        {"saved, English", false, "view.wmf", "Metafile saved.", "Information"},
        {"saved, German", true, "view.wmf", "Metafile abgespeichert. Kein Fehler aufgetreten.",
         "Information"},
        {"no recorder, English", false, "missing/view.wmf",
         "Error while saving metafile.\r\nError 078: the file could not be created.", "Error"},
        {"no recorder, German", true, "missing/view.wmf",
         "Fehler beim Abspeichern des Metafiles:\r\nFehler 078: Die Datei konnte nicht angelegt werden.",
         "Fehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        Program program = tiny_scene();
        program.option_flags.set(OptionFlag::german, c.german);
        program.current_surface = &frame_;
        export_metafile(program, path(c.file));

        ASSERT_EQ(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text, c.text);
        EXPECT_EQ(hl::message_boxes()[0].title, c.title);
        // Checked for the failing rows as well: the surface has to be right on the error path too.
        EXPECT_EQ(program.current_surface, &frame_) << "never left pointing at a recorder";
    }
}

}  // namespace
}  // namespace viewer
