// orbelo-render's answers on its own: --help and --version, the scene as
// JSON whatever bytes its names hold, and failures in the system's words.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/program_version.h"
#include "tests/batch/render_program.h"

namespace viewer {
namespace {

const std::string pyramid_model = std::string(ORBELO_FIXTURES) + "/batch/pyramid.3DL";

TEST_F(Render, HelpAndVersionNeedNoModel)
{
    const Outcome help = render({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage: orbelo-render [options] MODEL...\n")) << help.out;
    for (const char* says : {"--pointer X,Y", "replaced by U+FFFD", "Exit status: 0"})
        EXPECT_NE(help.out.find(says), std::string::npos) << says;
    EXPECT_EQ(render({"-h"}).out, help.out);

    const Outcome version = render({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "orbelo-render " + std::string(common::program_version) + "\n");
    EXPECT_EQ(version.err, "");
}

// Before, a path that was not UTF-8 went into the line as it was, which no
// JSON reader accepts. Inside the model the Windows-1252 bytes are text.
TEST_F(Render, DumpedSceneIsJsonWhateverBytesTheNamesHold)
{
    const std::string model = path("caf\xE9 \xFF.3DL");
    write_bytes("caf\xE9 \xFF.3DL", "OPTIONS\r\nFIND,Stra\xDF"
                                    "e\r\nStra\xDF"
                                    "e,1,300,0,0,0,0,10,0,100,0,0\r\nENDOPTIONS\r\n"
                                    "BEGINOBJECT,M\xFC"
                                    "hle\r\nBEGINPLOT\r\nFu\xDF,1,2,3\r\nKopf,0.5,-2.25,1E-7\r\nENDPLOT\r\n"
                                    "BEGINLINE\r\nStra\xDF"
                                    "e,2,1,2\r\nENDLINE\r\nENDOBJECT\r\n");
    const Outcome run = render({"--dump-scene", model});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.out.empty());
    const nlohmann::json scene = nlohmann::json::parse(run.out);
    EXPECT_EQ(scene["model"], path("caf\xEF\xBF\xBD \xEF\xBF\xBD.3DL")) << "each stray byte is U+FFFD";
    EXPECT_EQ(scene["search_keyword"], "Stra\xC3\x9F"
                                       "e");
    EXPECT_EQ(scene["points"][0]["label"], "Fu\xC3\x9F");
    EXPECT_EQ(scene["points"][0]["z"], 3);
    EXPECT_EQ(scene["points"][1]["x"], 0.5);
    EXPECT_EQ(scene["points"][1]["z"], 1e-7);
    EXPECT_EQ(scene["polylines"][0]["label"], "M\xC3\xBChle/Stra\xC3\x9F"
                                              "e");
    EXPECT_EQ(scene["polylines"][0]["vertices"], nlohmann::json::array({1, 2}));

    // A model that does not load is a line of its own too.
    const Outcome absent = render({"--dump-scene", "--quiet", path("gone \xE9.3DL"), model});
    EXPECT_EQ(absent.status, 1);
    const std::size_t end = absent.out.find('\n');
    ASSERT_NE(end, std::string::npos);
    const nlohmann::json failed = nlohmann::json::parse(absent.out.substr(0, end));
    EXPECT_EQ(failed["loaded"], false);
    EXPECT_EQ(nlohmann::json::parse(absent.out.substr(end + 1))["point_count"], 2);
}

// Before, a picture that could not be written said only "could not write X".
TEST_F(Render, FailuresNameTheSystemsReason)
{
    std::filesystem::create_directory(path("locked"));
    std::filesystem::permissions(path("locked"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::filesystem::create_symlink("/dev/full", path("full.png"));
    write_bytes("file", "");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string shell;  // before the program on the shell's command line
        bool needs_permissions;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"a folder the user may not write",
         {"-o", path("locked/x.png"), pyramid_model},
         "",
         true,
         1,
         "orbelo-render: " + pyramid_model + ": could not write " + path("locked/x.png") +
             ": Permission denied\n"},
        {"a device", {"-o", path("full.png"), pyramid_model}, "", false, 1, ": Not a regular file\n"},
        // The file-size limit stops the write as a full disk does, with a reason of its own.
        {"a write cut short",
         {"--size", "320x240", "-o", path("big.bmp"), pyramid_model},
         "trap '' XFSZ; ulimit -f 8; ",
         false,
         1,
         "could not write " + path("big.bmp") + ": File too large\n"},
        {"an output folder that is a file",
         {"--out-dir", path("file/pictures"), pyramid_model},
         "",
         false,
         2,
         "cannot make the directory \"" + path("file/pictures") + "\": Not a directory (see --help)\n"},
        {"a settings file that is a folder",
         {"--settings", path("locked"), "-o", path("x.png"), pyramid_model},
         "",
         false,
         2,
         "cannot read the settings file \"" + path("locked") + "\": Is a directory (see --help)\n"},
        {"a model that is a folder",
         {"-o", path("x.png"), path("locked")},
         "",
         false,
         1,
         "orbelo-render: " + path("locked") + ": no such model file: Is a directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needs_permissions && ::geteuid() == 0) {
            std::cout << "skipped: the superuser may write anywhere\n";
            continue;
        }
        const Outcome run = render(c.arguments, c.shell);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(path("big.bmp"))) << "nothing half written";
}

}  // namespace
}  // namespace viewer
