// Meshes and molecules open wherever a 3DL file opens: the Load chooser, the
// command line and a drop; a model too large for the tables asks first.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/import/sample_files.h"
#include "tests/platform/headless/shown_messages.h"
#include "tests/viewer/shell/fresh_directory.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/run_viewer.h"

namespace viewer {
namespace {

namespace hl = platform::headless;

// Each test writes its model files under relative names into the current directory and then runs
// the whole viewer there. Input is queued beforehand and played by run_viewer, so nothing in act
// has taken effect when act returns.
class OpenModels : public InFreshDirectory {
protected:
    // Runs the viewer until Quit after `act` and returns the points shown on the panel.
    std::string run(Program& program, const std::function<void()>& act)
    {
        // The steps of act are queued first, then the reading of the label, then Quit. The label
        // has to be read before Quit is played, while the panel is still in use.
        act();
        std::string points;
        hl::run_step([&] { points = hl::control(window_id::panel, panel::point_count)->text; });
        hl::click(window_id::panel, panel::quit);
        run_viewer(program);
        return points;
    }
    std::string here() const { return std::filesystem::current_path().string(); }
};

TEST_F(OpenModels, TheLoadChooserOffersEveryKindBesideTheFormatsOwnFiles)
{
    Program program;
    run(program, [] {
        hl::answer_file_chooser("");
        hl::click(window_id::panel, panel::load);
    });
    // Stops the test when no chooser was opened, as front() on an empty list is undefined.
    ASSERT_FALSE(hl::file_choosers().empty());
    const hl::FileChooserRecord& chooser = hl::file_choosers().front();
    EXPECT_EQ(chooser.filter, "*.3DL") << "the format's own files come first";
    std::vector<std::string> names;
    for (const platform::NamedFileFilter& filter : chooser.more_filters)
        names.push_back(filter.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Meshes", "Molecules", "All models"}));
    // The comparison of names above lets the test go on after a failure, so the size is asserted
    // before three entries are indexed.
    ASSERT_EQ(chooser.more_filters.size(), 3u);
    EXPECT_NE(chooser.more_filters[0].patterns.find("*.stl"), std::string::npos);
    EXPECT_NE(chooser.more_filters[1].patterns.find("*.pdb"), std::string::npos);
    // The semicolon requires a separator after *.3dl, so a filter consisting of that pattern alone
    // would fail.
    EXPECT_NE(chooser.more_filters[2].patterns.find("*.3dl;"), std::string::npos);
}

TEST_F(OpenModels, AMeshOrMoleculeOpensFromTheChooserTheCommandLineOrADrop)
{
    enum class Way { chooser, command_line, drop };
    struct Case {
        const char* name;
        Way way;
        const char* file;
        const char* points;
    };
    // The counts follow from the files: two cubes with 8 corners each give 16 points, and the
    // three atoms of water.xyz give 3.
    const Case cases[] = {
        {"a mesh from the chooser", Way::chooser, "cubes.obj", "Points #16"},
        {"a molecule on the command line", Way::command_line, "water.xyz", "Points #3"},
        {"a mesh dropped on the panel", Way::drop, "cubes.obj", "Points #16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // A settings file left by the previous case would open that case's model at start, and the
        // outcome would no longer depend on the way under test.
        std::filesystem::remove("3d_ini.dat");
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before the viewer opens the file.
        std::ofstream("cubes.obj", std::ios::binary) << importer_test::two_cubes_obj();
        std::ofstream("water.xyz", std::ios::binary)
            << "3\nwater\nO 0 0 0.117\nH 0 0.757 -0.467\nH 0 -0.757 -0.467\n";
        Program program;
        const std::string path = here() + "/" + c.file;
        if (c.way == Way::command_line)
            program.start_file = c.file;
        EXPECT_EQ(run(program,
                      [&] {
                          if (c.way == Way::chooser) {
                              hl::answer_file_chooser(path);
                              hl::click(window_id::panel, panel::load);
                          } else if (c.way == Way::drop) {
                              hl::drop_file(window_id::panel, path);
                          }
                      }),
                  c.points);
        // The command line case passes only water.xyz, so this also checks that a relative name is
        // completed with the current directory.
        EXPECT_EQ(program.current_file_name, path);
        EXPECT_TRUE(hl::message_boxes().empty());
    }
}

TEST_F(OpenModels, AFileTheImporterCannotReadGivesOneMessageAndTheLogo)
{
    // Eight bytes are fewer than the 84 that precede the first triangle of a binary STL, and the
    // word solid is not at the very start, where a text STL has it.
    std::ofstream("noise.stl", std::ios::binary) << std::string("\x01\x02solid\xff", 8);
    Program program;
    program.start_file = "noise.stl";
    EXPECT_EQ(run(program, [] {}), "Points #53");
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_EQ(hl::message_boxes()[0].title, "Error");
    // Only the beginning is compared, as the reason after the colon may vary. rfind with position
    // 0 can match nowhere but at the start of the text, so 0 means that the text begins this way.
    const std::string start = "The file \"" + here() + "/noise.stl\" cannot be opened as a model: ";
    EXPECT_EQ(hl::message_boxes()[0].text.rfind(start, 0), 0u) << hl::message_boxes()[0].text;
}

TEST_F(OpenModels, AModelTooLargeAsksWhetherToLoadItSimplified)
{
    struct Case {
        const char* name;
        platform::MessageAnswer answer;
        const char* points;
    };
    // The full model needs 33489 points, which is 183 * 183. After Yes 728 are left, which is 4 *
    // 182, the number of points along the border of a grid of that size.
    const Case cases[] = {
        {"yes: the boundary is left at a crease angle of 54 degrees", platform::MessageAnswer::Yes,
         "Points #728"},
        {"no: nothing is loaded, the logo shows", platform::MessageAnswer::No, "Points #53"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        // The settings of the case before would open the model at start.
        std::filesystem::remove("3d_ini.dat");
        std::ofstream("zigzag.obj", std::ios::binary) << importer_test::zigzag_obj(182);
        Program program;
        EXPECT_EQ(run(program,
                      [&] {
                          hl::answer_file_chooser(here() + "/zigzag.obj");
                          // Both answers are set before the click is queued, so they are ready
                          // when the load opens the chooser and then asks its question.
                          hl::answer_message_box(c.answer);
                          hl::click(window_id::panel, panel::load);
                      }),
                  c.points);
        ASSERT_EQ(hl::message_boxes().size(), 1u) << "one question, nothing more";
        const hl::MessageBoxRecord& box = hl::message_boxes()[0];
        EXPECT_EQ(box.title, "Question");
        EXPECT_EQ(box.buttons, platform::MessageButtons::YesNo);
        EXPECT_NE(box.text.find("needs 33489 points"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("crease angle 54 degrees"), std::string::npos);
        EXPECT_NE(box.text.find("Load it simplified?"), std::string::npos);
    }
}

}  // namespace
}  // namespace viewer
