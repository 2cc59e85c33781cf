/*
 * Takes model files through the import: a file is written or found, read_model_file turns it into
 * content or a failure, and build_model_scene turns content into a scene or a refusal. Some tests
 * use open_model_file instead, which does the whole way into a viewer model. Content must only be
 * built from after a read that was ok, and may then be built from several times with different
 * options. Points, polylines and the vertices of a polyline are all numbered from 1, which is why
 * the loops here start there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "import/open_model.h"
#include "tests/import/import_fixture.h"
#include "tests/import/sample_files.h"
#include "viewer/scene/model_reader.h"
#include "viewer/scene/model_writer.h"

namespace importer {
namespace {

using importer_test::two_cubes_obj;
using importer_test::zigzag_obj;

// One triangle used by two nodes, moved apart by their transforms.
const char* two_node_gltf =
    R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0,1]}],
"nodes":[{"name":"left","mesh":0,"translation":[-5,0,0]},{"name":"right","mesh":0,"translation":[5,0,0]}],
"meshes":[{"name":"blade","primitives":[{"attributes":{"POSITION":0}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]}],
"bufferViews":[{"buffer":0,"byteLength":36}],
"buffers":[{"byteLength":36,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]})";

// Two separate cubes give 2 * 8 = 16 points and 2 * 12 = 24 segments.
TEST_F(ImportTest, EachMeshIsAnObjectNamedAfterItsNode)
{
    write_bytes("cubes.obj", two_cubes_obj());
    const ImportResult result = import("cubes.obj");
    ASSERT_EQ(result.status, ImportStatus::loaded);
    const viewer::Scene& scene = result.scene;
    EXPECT_EQ(scene.object_count, 2);
    EXPECT_EQ(scene.point_count, 16);
    // Three edges meet at each corner of a cube, so one cube cannot be drawn in fewer than four
    // polylines; 8 is the least for two and leaves no slack.
    EXPECT_LE(scene.polyline_count, 8) << "the twelve edges of a cube chain into a few polylines";
    EXPECT_GT(marked(scene, "Wheel"), 0);
    // The two counts add up to the total only if the labels between them account for all
    // polylines, with none holding both names.
    EXPECT_EQ(marked(scene, "Wheel") + marked(scene, "Body"), scene.polyline_count);
    int segments = 0;
    // A polyline of n vertices has n - 1 segments, so the sum counts drawn edges however they were
    // chained.
    for (int i = 1; i <= scene.polyline_count; ++i)
        segments += scene.polylines[static_cast<std::size_t>(i)].vertex_count - 1;
    EXPECT_EQ(segments, 24) << "every edge once";
}

TEST_F(ImportTest, NodeTransformsPlaceEachUseOfAMesh)
{
    write_bytes("pair.gltf", two_node_gltf);
    const ImportResult result = import("pair.gltf");
    ASSERT_EQ(result.status, ImportStatus::loaded);
    const viewer::Scene& scene = result.scene;
    // Stops here on a wrong count, since the lines below read polylines and points by number.
    ASSERT_EQ(scene.object_count, 2);
    ASSERT_EQ(scene.point_count, 6);
    // rfind with position 0 can match only at the start, so this asks whether the label begins
    // with the node's name.
    EXPECT_EQ(scene.polylines[1].label.rfind("left/", 0), 0u) << scene.polylines[1].label;
    EXPECT_EQ(scene.polylines[2].label.rfind("right/", 0), 0u) << scene.polylines[2].label;
    // 11 units across (two triangles of 1 unit, 10 apart) become the model size.
    const double scale = imported_model_size / 11;
    // The mesh has three vertices, so points 1 to 3 belong to the left use and 4 to 6 to the
    // right, and points 1 and 4 are the same corner. In file units x runs from -5 to 6, which
    // gives the 11 in the scale.
    EXPECT_NEAR(scene.points[4].x - scene.points[1].x, 10 * scale, 1e-3)
        << "the right one lies 10 units right";
}

TEST_F(ImportTest, EdgeOptionsChooseAllEdgesOrTheCreases)
{
    // A cube of triangles: 12 edges at its corners, 6 flat diagonals.
    std::string text;
    // OBJ counts vertices from 1, so the corner with the bits i becomes vertex i + 1 in the faces
    // below.
    for (int i = 0; i < 8; ++i)
        text += "v " + std::to_string(i & 1) + " " + std::to_string(i >> 1 & 1) + " " +
                std::to_string(i >> 2 & 1) + "\n";
    // Two triangles for each side: "1 3 4" and "1 4 2" are the side z = 0, cut along the diagonal
    // from 1 to 4.
    for (const char* t : {"1 3 4", "1 4 2", "5 6 8", "5 8 7", "1 2 6", "1 6 5", "3 7 8", "3 8 4", "1 5 7",
                          "1 7 3", "2 4 8", "2 8 6"})
        text += std::string("f ") + t + "\n";
    write_bytes("cube.obj", text);
    struct Case {
        const char* name;
        ImportOptions options;
        int segments;
    };
    // All twelve edges of the cube fold by 90 degrees and none is a boundary, so a crease angle of
    // 91 leaves nothing, while all edges gives 12 + 6 diagonals = 18.
    const Case cases[] = {
        {"the default keeps the cube's edges", {}, 12},
        {"all edges adds the diagonals", {.edges = EdgeChoice::all}, 18},
        {"a crease above 90 degrees keeps nothing", {.crease_degrees = 91}, 0},
    };
    // Read once and built three times, so only the options differ between the cases.
    const ReadOutcome read = read_model_file(path("cube.obj"), ModelKind::mesh);
    ASSERT_TRUE(read.ok) << read.failure.english;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = build_model_scene(read.content, c.options);
        int segments = 0;
        for (int i = 1; i <= result.scene.polyline_count; ++i)
            segments += result.scene.polylines[static_cast<std::size_t>(i)].vertex_count - 1;
        EXPECT_EQ(segments, c.segments);
    }
}

TEST_F(ImportTest, AMeshTooLargeIsRefusedWithItsNumbersOrLoadedSimplified)
{
    // 182 squares a side need 183 * 183 = 33489 points, just over the limit of 32767; 180 a side
    // would still fit with 181 * 181 = 32761.
    write_bytes("zigzag.obj", zigzag_obj(182));
    const ReadOutcome read = read_model_file(path("zigzag.obj"), ModelKind::mesh);
    ASSERT_TRUE(read.ok) << read.failure.english;

    const ImportResult refused = build_model_scene(read.content, {});
    EXPECT_EQ(refused.status, ImportStatus::too_large);
    // A refusal must leave the scene empty rather than hold the part that would have fitted.
    EXPECT_EQ(refused.scene.point_count, 0) << "nothing is cut silently";
    EXPECT_EQ(refused.needed.points, 183 * 183);
    EXPECT_NE(refused.message.english.find("needs 33489 points"), std::string::npos)
        << refused.message.english;
    EXPECT_NE(refused.message.english.find("at most 32767"), std::string::npos);
    EXPECT_NE(refused.message.english.find("A larger crease angle"), std::string::npos);
    // The refusal already names the angle that the simplified load below ends up using, so the
    // user learns it before choosing.
    EXPECT_NE(refused.message.english.find("crease angle 54 degrees"), std::string::npos);
    EXPECT_NE(refused.message.german.find("Knickwinkel 54 Grad"), std::string::npos)
        << refused.message.german;

    const ImportResult simplified = build_model_scene(read.content, {.simplify = true});
    ASSERT_EQ(simplified.status, ImportStatus::loaded);
    EXPECT_TRUE(simplified.was_simplified);
    // A square outline of 182 edges a side has 4 * 182 = 728 points, as each corner is shared by
    // two sides.
    EXPECT_EQ(simplified.scene.point_count, 4 * 182) << "only the boundary is left";
    EXPECT_NE(simplified.message.english.find("crease angle 54 degrees"), std::string::npos);
}

TEST_F(ImportTest, AFileThatCannotBeReadGivesOneMessageNamingIt)
{
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;  // none: no file at all
        bool make_directory;
        const char* reason;  // part of the English message, empty for the library's own words
    };
    const Case cases[] = {
        {"missing", "gone.obj", "", false, "No such file"},
        {"a directory", "folder.stl", "", true, "Not a regular file"},
        {"bytes of no format", "noise.stl", std::string("\x01\x02\x03solid\xff\xfe", 10), false, ""},
        {"an OBJ without faces", "empty.obj", "# nothing here\n", false, ""},
        {"a glTF that is not JSON", "broken.gltf", "{\"asset\": [", false, ""},
        {"a PLY cut after its header", "cut.ply", "ply\nformat ascii 1.0\nelement vertex 3\nend_header\n1 2",
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three ways to prepare a case: a directory under the file's name, a file with the given
        // bytes, or nothing at all when the bytes are empty.
        if (c.make_directory)
            std::filesystem::create_directory(path(c.file));
        else if (!c.bytes.empty())
            write_bytes(c.file, c.bytes);
        const ReadOutcome read = read_model_file(path(c.file), model_kind(c.file));
        EXPECT_FALSE(read.ok);
        const std::string start = "The file \"" + path(c.file) + "\" cannot be opened as a model: ";
        EXPECT_EQ(read.failure.english.rfind(start, 0), 0u) << read.failure.english;
        // For the cases with an empty reason this is what shows that an explanation follows,
        // because the search for an empty text in the next check succeeds on any message.
        EXPECT_GT(read.failure.english.size(), start.size() + 3) << "the reason is given";
        EXPECT_NE(read.failure.english.find(c.reason), std::string::npos) << read.failure.english;
        EXPECT_EQ(read.failure.german.rfind("Die Datei \"" + path(c.file) + "\" kann nicht", 0), 0u);
    }
}

TEST_F(ImportTest, AnOpenedMeshIsSavedAsA3dlFileAndReadsBackTheSame)
{
    write_bytes("cubes.obj", two_cubes_obj());
    viewer::Model model;
    open_model_file(model, path("cubes.obj"), {});
    ASSERT_EQ(model.scene.point_count, 16);
    // A copy taken before saving, so that the comparison does not depend on what happens to model
    // afterwards.
    const viewer::Scene opened = model.scene;
    viewer::save_model_file(model, path("cubes.3DL"));
    viewer::Model reread;
    viewer::load_model_file(reread, path("cubes.3DL"));
    ASSERT_EQ(reread.scene.point_count, opened.point_count);
    ASSERT_EQ(reread.scene.polyline_count, opened.polyline_count);
    // Compared with a tolerance, as the coordinates have been through a file in between.
    for (int i = 1; i <= opened.point_count; ++i)
        EXPECT_NEAR(reread.scene.points[i].x, opened.points[i].x, 1e-9);
    for (int i = 1; i <= opened.polyline_count; ++i) {
        EXPECT_EQ(reread.scene.polylines[i].vertex_count, opened.polylines[i].vertex_count);
        // The one difference expected after the round trip: each label comes back with "STANDARD/"
        // in front.
        EXPECT_EQ(reread.scene.polylines[i].label, "STANDARD/" + opened.polylines[i].label);
    }
}

// The mesh and the molecule shipped beside the 3DL samples.
TEST(ShippedSamples, OpenWithoutMessagesWithinTheLimits)
{
    struct Case {
        const char* file;
        int points, polylines;
    };
    // In C60 each of the 60 atoms has three bonds and each bond joins two atoms, which gives 60 *
    // 3 / 2 = 90 polylines.
    const Case cases[] = {{"PAWN.obj", 160, 51}, {"C60.xyz", 60, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        viewer::Model model;
        std::vector<std::string> messages;
        // Has to be in place before the file is opened, so that messages sent while opening are
        // caught. Even one makes the comparison with the empty list fail.
        model.message_sink = [&](viewer::Model&, const viewer::Message& m) {
            messages.emplace_back(m.english_text);
        };
        open_model_file(model, std::string(ORBELO_DIST_SOURCE) + "/" + c.file, {});
        EXPECT_EQ(messages, std::vector<std::string>{});
        EXPECT_EQ(model.scene.point_count, c.points);
        EXPECT_EQ(model.scene.polyline_count, c.polylines);
        EXPECT_EQ(model.scene.object_count, 1);
    }
}

// The desktop's file types of the importers' formats (setup's menu entry and
// the package's desktop entry both take them from this package).
TEST(ModelFormats, EveryDesktopFileTypeIsAFormatTheImportersOpen)
{
    std::ifstream in(std::string(ORBELO_DIST_SOURCE) + "/orbelo-imports-mime.xml");
    const std::string xml((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> globs;
    constexpr std::string_view opening = "<glob pattern=\"*.";
    // The extension lies between the opening text and the next quote. For <glob pattern="*.obj" at
    // position 0 the opening is 17 characters long and the quote is at 20, so 20 - 0 - 17 = 3
    // characters are taken. Searching on from at + 1 finds the next pattern.
    for (std::size_t at = xml.find(opening); at != std::string::npos; at = xml.find(opening, at + 1))
        globs.push_back(
            xml.substr(at + opening.size(), xml.find('"', at + opening.size()) - at - opening.size()));
    // Also catches a file that could not be opened: the text is then empty, no pattern is found,
    // and the loop below would pass without checking anything.
    EXPECT_GE(globs.size(), 20u);
    // Any kind other than model_3dl counts as one for the importers. The loop after this one
    // checks the other direction, that common extensions are present in the list.
    for (const std::string& extension : globs)
        EXPECT_NE(model_kind("model." + extension), ModelKind::model_3dl) << extension;
    for (const char* common : {"obj", "stl", "ply", "gltf", "glb", "3ds", "dae", "fbx", "off", "x3d", "pdb",
                               "cif", "xyz", "mol", "sdf"})
        EXPECT_NE(std::find(globs.begin(), globs.end(), common), globs.end()) << common;
}

// Files of many formats that nobody here wrote: Debian's assimp-testmodels.
TEST(AssimpTestModels, EachGivesASceneWithinTheLimitsOrAClearMessage)
{
    const std::filesystem::path root = "/usr/share/assimp/models";
    if (!std::filesystem::is_directory(root))
        GTEST_SKIP() << "assimp-testmodels is not installed";
    struct Case {
        const char* file;
        // False does not demand a failure: such a file may also load, and its scene is then
        // checked like the others.
        bool loads;  // else a message is enough
    };
    const Case cases[] = {
        {"OBJ/box.obj", true},
        {"OBJ/spider.obj", true},
        {"OBJ/testline.obj", true},
        {"STL/Spider_binary.stl", true},
        {"STL/Spider_ascii.stl", true},
        {"STL/sphereWithHole.stl", true},
        {"PLY/cube.ply", true},
        {"PLY/cube_binary.ply", true},
        {"glTF2/BoxTextured-glTF/BoxTextured.gltf", true},
        {"glTF2/2CylinderEngine-glTF-Binary/2CylinderEngine.glb", true},
        {"3DS/fels.3ds", true},
        {"3DS/RotatingCube.3DS", true},
        {"Collada/duck.dae", true},
        {"Collada/teapot_instancenodes.DAE", true},
        {"OFF/Cube.off", true},
        {"OFF/Wuson.off", true},
        {"X3D/ComputerKeyboard.x3d", false},
        {"FBX/box.fbx", true},
        {"3MF/box.3mf", true},
        {"AMF/test1.amf", false},
        {"OFF/invalid.off", false},
        {"glTF2/IndexOutOfRange/IndexOutOfRange.gltf", false},
        {"glTF2/IndexOutOfRange/AllIndicesOutOfRange.gltf", false},
        {"glTF2/BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = (root / c.file).string();
        // Without this, a file absent from the directory would fail to read and pass as a clear
        // message in the cases where loads is false.
        ASSERT_TRUE(std::filesystem::exists(file));
        const ReadOutcome read = read_model_file(file, model_kind(file));
        if (!read.ok) {
            EXPECT_FALSE(c.loads) << read.failure.english;
            EXPECT_NE(read.failure.english.find(file), std::string::npos);
            continue;
        }
        const ImportResult result = build_model_scene(read.content, {});
        // Too large is accepted whatever loads says, as long as the message names the limit; loads
        // is only held against a failed read.
        if (result.status == ImportStatus::too_large) {
            EXPECT_NE(result.message.english.find("32767"), std::string::npos);
            continue;
        }
        EXPECT_GT(result.scene.point_count, 0);
        EXPECT_GT(result.scene.polyline_count, 0);
        // One entry more than the count, because numbering starts at 1 and entry 0 is not a point.
        // The same holds for the polylines.
        EXPECT_EQ(result.scene.points.size(), static_cast<std::size_t>(result.scene.point_count) + 1);
        EXPECT_EQ(result.scene.polylines.size(), static_cast<std::size_t>(result.scene.polyline_count) + 1);
        for (int i = 1; i <= result.scene.polyline_count; ++i) {
            const viewer::Polyline& line = result.scene.polylines[static_cast<std::size_t>(i)];
            ASSERT_LE(line.vertex_count, viewer::max_polyline_vertices);
            // Vertices hold point numbers, so 0 or a number above point_count would refer to no
            // point of the scene.
            for (int k = 1; k <= line.vertex_count; ++k)
                ASSERT_TRUE(line.vertices[k] >= 1 && line.vertices[k] <= result.scene.point_count);
        }
    }
}

}  // namespace
}  // namespace importer
