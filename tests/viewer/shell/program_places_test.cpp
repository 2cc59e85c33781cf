// Where the viewer keeps its settings file (in the current folder when it can
// be written there, else in the configuration folder) and where its Load
// chooser opens.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "tests/common/scoped_environment.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/run_viewer.h"
#include "viewer/shell/user_questions.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

std::string first_line(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
}

class SettingsPlace : public InFreshDirectory {};

TEST_F(SettingsPlace, ReadAndWrittenInTheCurrentFolderOrTheConfigFolder)
{
    const common_test::ScopedEnvironment config_home("XDG_CONFIG_HOME", path("config"));
    struct Case {
        const char* name;
        bool writable_folder;
        const char* settings;  // relative to the test's folder
    };
    const Case cases[] = {
        {"writable current folder: there, as always", true, "work/3d_ini.dat"},
        {"read-only current folder: the config folder", false, "config/orbelo/3d_ini.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.writable_folder && ::geteuid() == 0)
            continue;  // the superuser may write every folder
        hl::reset();
        fs::remove_all(path("config"));
        fs::remove_all(path("work"));
        fs::create_directory(path("work"));
        const fs::path settings = path(c.settings);
        fs::create_directories(settings.parent_path());
        // A German settings file where it belongs, its lines ended by LF alone:
        // the program starts in German and writes it again with CR LF.
        std::string lines = settings_with_option_word(26);
        for (std::size_t at = lines.find('\r'); at != std::string::npos; at = lines.find('\r', at))
            lines.erase(at, 1);
        std::ofstream(settings, std::ios::binary) << lines;
        if (!c.writable_folder)
            fs::permissions(path("work"), fs::perms::owner_read | fs::perms::owner_exec);
        fs::current_path(path("work"));

        Program program;
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);

        fs::current_path(dir);
        fs::permissions(path("work"), fs::perms::owner_all);
        EXPECT_TRUE(is_german(program));
        EXPECT_TRUE(hl::message_boxes().empty());
        EXPECT_EQ(first_line(settings), "26\r") << "written again at Quit";
        const bool other_written =
            fs::exists(c.writable_folder ? path("config/orbelo/3d_ini.dat") : path("work/3d_ini.dat"));
        EXPECT_FALSE(other_written);
    }
}

// An installed viewer started from the menu has no model in its current
// folder: its chooser opened there, far from the sample models.
TEST_F(SettingsPlace, TheLoadChooserOffersAnInstalledProgramsSamplesUntilAModelIsLoaded)
{
    fs::create_directories(path("usr/bin"));
    fs::create_directories(path("usr/share/orbelo"));
    fs::create_directories(path("dist"));
    write_bytes("HOUSE.3DL", "1,0,0,0\r\n");
    struct Case {
        const char* name;
        std::string program_directory;
        const char* current_file_name;
        std::string expected;
    };
    const Case cases[] = {
        {"installed, no model yet: the samples", path("usr/bin"), "3DLOGO.3DL", path("usr/share/orbelo")},
        {"installed, a model loaded: the model's folder", path("usr/bin"), "HOUSE.3DL",
         fs::absolute("HOUSE.3DL").parent_path().string()},
        {"files beside the program: the current directory", path("dist"), "3DLOGO.3DL", ""},
    };
    for (const Case& c : cases) {
        Program program;
        program.current_file_name = c.current_file_name;
        EXPECT_EQ(load_start_folder(program, c.program_directory), c.expected) << c.name;
    }
    Program program;
    choose_model_to_load(program);
    ASSERT_EQ(hl::file_choosers().size(), 1u);
    EXPECT_EQ(hl::file_choosers()[0].directory, "") << "the tests run beside no share folder";
}

}  // namespace
}  // namespace viewer
