/*
 * Loads the sample models through the viewer's own reader on the headless platform, then compares
 * the copies made by the build with their sources byte for byte, and last looks for each name in
 * the installer's list. The three tests walk one table, so a row added there is held to all of
 * these checks. The last two read files through one helper that returns an empty string when a
 * file cannot be opened, so both test for emptiness before they trust a comparison.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/platform/headless/shown_messages.h"
#include "viewer/scene/model_reader.h"
#include "viewer/shell/show_message.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

// The models shipped in dist/: each loads without a single message, with the
// counts its commands give, and stays within the 32,760 bytes a model may hold.
struct SampleModel {
    const char* name;
    const char* file;
    int points, polylines, objects;
    int saved_views;
    const char* search_keyword;  // set by a FIND line
};

// The counts include the original beside its copies. The dense ring has 38 x (1 + 861) = 32,756
// points, and the torus has 1 + 24 circles plus 12 sweep lines, which makes 37 polylines.
const SampleModel sample_models[] = {
    {"star field of the Big Dipper with Alcor and Polaris", "DIPPER.3DL", 9, 4, 1, 0, ""},
    {"circle swept into a torus: 24 copies and 12 sweep lines", "TORUS.3DL", 300, 37, 1, 0, ""},
    {"cube copied into a 3 x 3 x 3 block by two copy blocks", "CUBES.3DL", 216, 162, 1, 0, ""},
    {"eight-toothed gear extruded along the depth", "GEAR.3DL", 64, 34, 1, 0, ""},
    {"house with three saved views, one chosen by FIND", "HOUSE.3DL", 30, 16, 1, 3, "garden"},
    {"38-point ring copied 861 times along a knot, close to 32,767 points and lines", "DENSE.3DL", 32756,
     32756, 1, 0, ""},
};

TEST(SampleModels, LoadWithoutMessagesAndWithTheirCounts)
{
    for (const SampleModel& model : sample_models) {
        SCOPED_TRACE(model.name);
        const std::string path = std::string(ORBELO_DIST_SOURCE) + "/" + model.file;
        // Must come before the size is asked, because file_size throws for a missing file.
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_LE(std::filesystem::file_size(path), 32760u);
        for (const bool german_ui : {false, true}) {
            // Every pass starts from a reset platform and a new Program, so the messages and
            // counts below belong to this one load.
            hl::reset();
            Program program;
            use_message_boxes(program);
            program.option_flags.set(OptionFlag::german, german_ui);
            program.view.surface_width = 1920;
            program.view.surface_height = 1080;
            load_model_file(program, path);
            EXPECT_EQ(headless_test::shown_messages(), std::vector<headless_test::Shown>{});
            EXPECT_EQ(program.scene.point_count, model.points);
            EXPECT_EQ(program.scene.polyline_count, model.polylines);
            EXPECT_EQ(program.scene.object_count, model.objects);
            EXPECT_EQ(program.saved_views.size(), static_cast<std::size_t>(model.saved_views));
            EXPECT_EQ(program.search_keyword, model.search_keyword);
        }
    }
}

std::string file_bytes(const std::string& path)
{
    std::string bytes;
    // Binary mode keeps CR and LF as they are stored, which the search in install.inf depends on.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return bytes;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

// The build copies every model into the distribution directory unchanged.
TEST(SampleModels, AreInTheDistributionDirectory)
{
    for (const SampleModel& model : sample_models) {
        SCOPED_TRACE(model.name);
        const std::string built = file_bytes(std::string(ORBELO_DIST_BUILD) + "/" + model.file);
        // Two missing files would both read as empty and compare equal, so the copy has to have
        // content first.
        EXPECT_FALSE(built.empty());
        EXPECT_EQ(built, file_bytes(std::string(ORBELO_DIST_SOURCE) + "/" + model.file));
    }
}

// Every shipped model is listed in install.inf, so that setup installs it.
TEST(SampleModels, AreListedInInstallInf)
{
    const std::string listing = file_bytes(std::string(ORBELO_DIST_SOURCE) + "/install.inf");
    ASSERT_FALSE(listing.empty());
    for (const SampleModel& model : sample_models) {
        SCOPED_TRACE(model.name);
        // The line ends on both sides make this a match of a whole line, so a name inside a longer
        // line does not count. A name on the very first line would not be found either.
        EXPECT_NE(listing.find(std::string("\r\n") + model.file + "\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace viewer
