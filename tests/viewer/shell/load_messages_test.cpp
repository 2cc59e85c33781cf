// The messages of one model load: the first twenty are shown, the rest are
// counted and reported once, in one box, at the end of that load.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/platform/headless/shown_messages.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace hl = platform::headless;
using headless_test::Shown;
using headless_test::shown_messages;

class LoadMessages : public InFreshDirectory {
protected:
    static void write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(name, std::ios::binary) << bytes;
    }
};

// A model with one point and one polyline and `bad_lines` unknown functions.
std::string model_with_bad_lines(int bad_lines)
{
    std::string text = "BEGINOBJECT,x\r\nBEGINPLOT\r\np,0,0,0\r\nENDPLOT\r\n";
    for (int i = 0; i < bad_lines; ++i)
        text += "=FOO\r\n";
    return text + "BEGINLINE\r\nl,1,1\r\nENDLINE\r\nENDOBJECT\r\n";
}

std::vector<Shown> one_load(bool german_ui, int shown, int counted)
{
    const Shown bad =
        german_ui ? Shown{"Fehler", "Funktion FOO unbekannt in Objekt \"x\". Laden wird dennoch fortgesetzt."}
                  : Shown{"Error", "Command FOO not known in object \"x\". Load sequence will be continued."};
    std::vector<Shown> boxes(static_cast<std::size_t>(shown), bad);
    const std::string n = std::to_string(counted);
    if (counted > 0)
        boxes.push_back(
            german_ui ? Shown{"Information", n + " weitere Meldungen zu dieser Datei wurden nicht angezeigt."}
                      : Shown{"Information", n + " further messages about this file were not shown."});
    return boxes;
}

TEST_F(LoadMessages, AfterTwentyMessagesOfOneLoadTheRestAreCountedInOneBox)
{
    enum class Start { Panel, StartUp };
    struct Case {
        const char* name;
        bool german_ui;
        int bad_lines;
        int loads;
        Start start;
        std::vector<Shown> expected;
    };
    const auto twice = [](std::vector<Shown> boxes) {
        std::vector<Shown> both = boxes;
        both.insert(both.end(), boxes.begin(), boxes.end());
        return both;
    };
    // Before, a badly broken file raised one box per bad line: 4,000 for a
    // file of 32 KB, each waiting for OK.
    const Case cases[] = {
        {"twenty are all shown", false, 20, 1, Start::Panel, one_load(false, 20, 0)},
        {"the twenty-first is counted", false, 21, 1, Start::Panel, one_load(false, 20, 1)},
        {"a file of 4,000 bad lines, German", true, 4000, 1, Start::Panel, one_load(true, 20, 3980)},
        {"each load counts afresh", false, 25, 2, Start::Panel, twice(one_load(false, 20, 5))},
        {"the load at start-up", false, 25, 0, Start::StartUp, one_load(false, 20, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        std::filesystem::remove("3DLOGO.3DL");
        // Option word 26 is 10 with the German bit.
        write("3d_ini.dat", settings_with_option_word(c.german_ui ? 26 : 10));
        write(c.start == Start::StartUp ? "3DLOGO.3DL" : "bad.3DL", model_with_bad_lines(c.bad_lines));
        Program program;
        for (int i = 0; i < c.loads; ++i) {
            hl::answer_file_chooser("bad.3DL");
            hl::click(window_id::panel, panel::load);
        }
        hl::run_step([&] {
            EXPECT_EQ(program.scene.point_count, 1) << "the load is otherwise unchanged";
            EXPECT_EQ(program.scene.polyline_count, 1);
        });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        EXPECT_EQ(shown_messages(), c.expected);
    }
}

}  // namespace
}  // namespace viewer
