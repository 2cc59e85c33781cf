// A copy of old content left by a save in place that was killed is offered at
// start and before the next save of the same file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

// A whole model: points a and b, and one line through vertices 1 and 2. Tests compare files with
// it byte for byte, so the "\r\n" ends and the absent last line end count.
const std::string old_model = "BEGINOBJECT,OLD\r\nBEGINPLOT\r\na,0,0,0\r\nb,1,1,1\r\nENDPLOT\r\n"
                              "BEGINLINE\r\nl,2,1,2\r\nENDLINE\r\nENDOBJECT";
// What a kill in the middle of a save left: half new, half old.
const std::string mixed_model = "BEGINOBJECT,STANDARD\r\nBEGINPLOT\r\na,0,0,0\r\nENDPL";

// Each test starts as after a killed save: the half-written file under its own name and the whole
// old one beside it.
class KeptCopies : public InFreshDirectory {
protected:
    void SetUp() override
    {
        // The base goes first, since the files below have relative names and must land in the
        // test's own directory.
        InFreshDirectory::SetUp();
        const char* before = std::getenv("XDG_STATE_HOME");
        // Copied at once, because setenv may invalidate the pointer that getenv returned. Unset
        // and empty both become "", and TearDown then unsets the variable.
        state_before_ = before != nullptr ? before : "";
        ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        write("model.3DL", mixed_model);
        write(".model.3DL.orbelo-backup", old_model);
    }
    void TearDown() override
    {
        if (state_before_.empty())
            ::unsetenv("XDG_STATE_HOME");
        else
            ::setenv("XDG_STATE_HOME", state_before_.c_str(), 1);
        InFreshDirectory::TearDown();
    }
    static void write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next step runs. An existing file is replaced.
        std::ofstream(name, std::ios::binary) << bytes;
    }
    std::string state_before_;

    static std::string read(const std::string& name)
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(KeptCopies, AtStartTheUserMayPutTheOldContentBack)
{
    struct Case {
        const char* name;
        int option_word;
        platform::MessageAnswer answer;
        std::string question;
        std::string content_after;
    };
    const Case cases[] = {
        {"Yes puts it back", 10, platform::MessageAnswer::Yes,
         "Saving \"model.3DL\" did not end. The old content of the file is kept in "
         "\"./.model.3DL.orbelo-backup\"."
         "\r\nPut the old content back? (No: the file stays as it is and the copy is removed.)",
         old_model},
        {"No keeps the file as it is, in German", 26, platform::MessageAnswer::No,
         "Das Speichern von \"model.3DL\" wurde nicht beendet. Der alte Inhalt der Datei ist in "
         "\"./.model.3DL.orbelo-backup\" erhalten.\r\nSoll der alte Inhalt zurückgeschrieben werden? (Nein: "
         "die "
         "Datei bleibt, wie sie ist, und die Kopie wird gelöscht.)",
         mixed_model},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case removed the copy and may have restored the model, so each case lays
        // out its files again.
        hl::reset();
        write("model.3DL", mixed_model);
        write(".model.3DL.orbelo-backup", old_model);
        write("3d_ini.dat", settings_with_option_word(c.option_word));
        Program program;
        program.start_file = "model.3DL";
        // Answer and click are queued first; run_viewer then plays them.
        hl::answer_message_box(c.answer);
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        ASSERT_FALSE(hl::message_boxes().empty());
        EXPECT_EQ(hl::message_boxes()[0].text, c.question);
        EXPECT_EQ(hl::message_boxes()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(read("model.3DL"), c.content_after);
        EXPECT_FALSE(fs::exists(".model.3DL.orbelo-backup"));
        if (c.answer == platform::MessageAnswer::Yes) {
            // Checked for Yes only: mixed_model breaks off inside its point list.
            EXPECT_EQ(program.scene.point_count, 2) << "the model loaded is the old one";
        }
    }
}

TEST_F(KeptCopies, ASaveOfTheSameFileAsksFirst)
{
    // SetUp's copy must go, or start-up would ask about it and the save's question would not be
    // box 0.
    fs::remove(".model.3DL.orbelo-backup");
    Program program;
    // The copy appears while the program runs, as if another save had been killed.
    hl::run_step([this] { write(".model.3DL.orbelo-backup", old_model); });
    hl::click(window_id::panel, panel::save);
    hl::answer_file_chooser("model.3DL");
    hl::answer_message_box(platform::MessageAnswer::Yes);
    hl::click(window_id::panel, panel::quit);
    run_viewer(program);
    ASSERT_GE(hl::message_boxes().size(), 2u);
    EXPECT_TRUE(hl::message_boxes()[0].text.starts_with("Saving \"model.3DL\" did not end."));
    EXPECT_EQ(hl::message_boxes()[1].text, "Object(s) saved as model.3DL.");
    EXPECT_FALSE(fs::exists(".model.3DL.orbelo-backup"));
    // mixed_model ends in "ENDPL", so this ending shows that the half-written content is gone.
    EXPECT_TRUE(read("model.3DL").ends_with("ENDOBJECT"));
}

}  // namespace
}  // namespace viewer
