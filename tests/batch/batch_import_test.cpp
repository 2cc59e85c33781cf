// orbelo-render draws, dumps and converts meshes and molecules as it does 3DL
// files; an unreadable one fails alone, a model too large for the scene fails
// with its numbers unless --simplify is given.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/batch/render_program.h"
#include "tests/import/sample_files.h"

namespace viewer {
namespace {

// Puts three small inputs in place before each test: a mesh and a molecule that load, and a file
// that does not. A test that needs a larger mesh writes its own.
class RenderImports : public Render {
protected:
    void SetUp() override
    {
        Render::SetUp();
        write_bytes("cubes.obj", importer_test::two_cubes_obj());
        write_bytes("water.xyz", "3\nwater\nO 0 0 0.117\nH 0 0.757 -0.467\nH 0 -0.757 -0.467\n");
        // The length is given because the text is raw bytes: two control bytes, the five letters
        // of "solid" and 0xFF make 8. The word stands behind the control bytes, not at the start.
        write_bytes("noise.stl", std::string("\x01\x02solid\xff", 8));
    }
};

TEST_F(RenderImports, MeshesAndMoleculesAreDrawnAndDumped)
{
    const Outcome run = render({"--dump-scene", path("cubes.obj"), path("water.xyz")});
    ASSERT_EQ(run.status, 0) << run.err;
    // Two cubes of eight corners each give the 16 points. The output holds both models' lines, so
    // these searches do not tell which line a part came from.
    EXPECT_NE(run.out.find("\"point_count\":16,\"polyline_count\":"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"object_count\":2"), std::string::npos);
    // An XYZ file lists atoms and positions but no bonds, so the line between oxygen and hydrogen
    // was worked out by the import.
    EXPECT_NE(run.out.find("{\"label\":\"water/O1-H2\""), std::string::npos);
    EXPECT_NE(run.out.find("{\"label\":\"O1\""), std::string::npos);

    const Outcome drawn = render({"--out-dir", path("pictures"), path("cubes.obj"), path("water.xyz")});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_TRUE(std::filesystem::exists(path("pictures/cubes.png")));
    EXPECT_TRUE(std::filesystem::exists(path("pictures/water.png")));
}

TEST_F(RenderImports, AFileTheImporterCannotReadFailsAloneWithItsReason)
{
    // The unreadable file is named first, so the picture of the cubes shows that the run went on
    // after the failure. One failed model is enough for status 1.
    const Outcome run = render({"--out-dir", path("pictures"), path("noise.stl"), path("cubes.obj")});
    EXPECT_EQ(run.status, 1);
    // The expected text stops at the colon before the reason, whose wording is left open.
    EXPECT_NE(run.err.find("noise.stl: Error: The file \"" + path("noise.stl") +
                           "\" cannot be opened as a model: "),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(path("pictures/noise.png")));
    EXPECT_TRUE(std::filesystem::exists(path("pictures/cubes.png")));
}

TEST_F(RenderImports, AModelTooLargeFailsWithItsNumbersOrLoadsSimplified)
{
    // A grid of 182 x 182 squares has 183 x 183 = 33489 points, more than the 32767 a scene takes.
    // With 180 squares a side it would be 32761 and still fit.
    write_bytes("zigzag.obj", importer_test::zigzag_obj(182));
    const Outcome refused = render({"-o", path("z.png"), path("zigzag.obj")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("needs 33489 points"), std::string::npos) << refused.err;
    // Nothing was written here, so the file found after the second run can only be that run's.
    EXPECT_FALSE(std::filesystem::exists(path("z.png")));

    const Outcome simplified = render({"--simplify", "-o", path("z.png"), path("zigzag.obj")});
    // Simplifying counts as success: the notice goes to stderr, but the status stays 0.
    EXPECT_EQ(simplified.status, 0) << simplified.err;
    EXPECT_NE(simplified.err.find("Information: The model \"" + path("zigzag.obj") +
                                  "\" was loaded simplified (crease angle 54 degrees)."),
              std::string::npos)
        << simplified.err;
    EXPECT_TRUE(std::filesystem::exists(path("z.png")));
}

TEST_F(RenderImports, ConvertWritesA3dlFileOrSaysWhyNot)
{
    const Outcome run = render({"--convert", "-o", path("cubes.3DL"), path("cubes.obj")});
    ASSERT_EQ(run.status, 0) << run.err;
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // file's first bytes.
    EXPECT_EQ(read_bytes("cubes.3DL").rfind("BEGINOBJECT,STANDARD\r\nBEGINPLOT\r\n", 0), 0u);
    // Reading the converted file back must give the 16 points of the mesh again.
    const Outcome reread = render({"--dump-scene", path("cubes.3DL")});
    EXPECT_NE(reread.out.find("\"point_count\":16,"), std::string::npos) << reread.out;

    // Every edge of a grid of 40 x 40 squares: 1,681 points, more text than a 3DL file holds.
    write_bytes("grid.obj", importer_test::zigzag_obj(40));
    // The grid goes first and is refused for its length; the water molecule after it must still be
    // converted.
    const Outcome too_long = render(
        {"--convert", "--edges", "all", "--out-dir", path("converted"), path("grid.obj"), path("water.xyz")});
    EXPECT_EQ(too_long.status, 1);
    EXPECT_NE(too_long.err.find("the file would be longer than 32760 bytes"), std::string::npos)
        << too_long.err;
    EXPECT_FALSE(std::filesystem::exists(path("converted/grid.3DL")));
    EXPECT_TRUE(std::filesystem::exists(path("converted/water.3DL")));
}

TEST_F(RenderImports, TheImportOptionsAreChecked)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"a crease beyond 180 degrees",
         {"--crease", "200", "-o", "x.png", "cubes.obj"},
         2,
         "bad crease angle \"200\""},
        {"a crease that is no number",
         {"--crease", "steep", "-o", "x.png", "cubes.obj"},
         2,
         "bad crease angle"},
        {"an unknown edge choice", {"--edges", "some", "-o", "x.png", "cubes.obj"}, 2, "bad edges \"some\""},
        {"converting to a picture", {"--convert", "-o", "x.png", "cubes.obj"}, 2, "does not end in .3DL"},
        {"all edges and a crease",
         {"--edges", "all", "--crease", "10", "-o", path("x.png"), path("cubes.obj")},
         0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = render(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        // The accepted case has an empty message, which is found in any text, so for it only the
        // status counts.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        if (c.status == 2) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        }
    }
}

}  // namespace
}  // namespace viewer
