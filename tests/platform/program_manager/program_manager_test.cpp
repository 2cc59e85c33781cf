// The desktop's program-manager stand-in: menu entries written from the
// command text, one directory per group, names kept inside that directory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/program_manager.h"
#include "tests/setup/setup_fixture.h"

namespace setup_test {
namespace {

// Points XDG_DATA_HOME at a temporary folder, so the entries are written there and not into the
// menu of the user running the tests. Commands take effect only between initiate and terminate.
class StandIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "orbelo-menu-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Only the path is set; the folder is not created. Writing an entry has to make it, and
        // one test puts a plain file in its place.
        data = root / "data";
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    }
    void TearDown() override
    {
        // Closes a conversation that a test left open, so the next one starts outside any. For
        // tests that ended theirs already this is a second call.
        platform::program_manager_terminate();
        // With an error code remove_all reports failure without throwing, so a leftover file
        // cannot break the teardown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // A missing file reads as an empty string, so the comparison fails and shows the expected
    // text.
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path applications() const { return data / "applications"; }

    fs::path root;
    fs::path data;

private:
    // Members are built before SetUp runs, so this one is made while the variable still has its
    // former value.
    SavedVariable saved_data_{"XDG_DATA_HOME"};
};

TEST_F(StandIn, ItemsBecomeDesktopEntries)
{
    ASSERT_TRUE(platform::program_manager_initiate());
    platform::program_manager_execute(
        "[CreateGroup(Orbelo)][AddItem(/opt/3d/Orbelo,Orbelo,,0,-1,-1,/opt/3d/)]"
        "[AddItem(/opt/3d/slideshow,Orbelo slide show)][ShowGroup(Orbelo,1)]");
    platform::program_manager_terminate();
    EXPECT_EQ(
        read(applications() / "Orbelo" / "Orbelo.desktop"),
        "[Desktop "
        "Entry]\nType=Application\nName=Orbelo\nExec=\"/opt/3d/Orbelo\"\nPath=/opt/3d/\nTerminal=false\n");
    // The blanks of the name become underscores in the file name only; the Name key keeps them.
    // The missing directory is derived from the command: /opt/3d/slideshow gives /opt/3d.
    EXPECT_EQ(read(applications() / "Orbelo" / "Orbelo_slide_show.desktop"),
              "[Desktop Entry]\nType=Application\nName=Orbelo slide show\nExec=\"/opt/3d/slideshow\"\n"
              "Path=/opt/3d\nTerminal=false\n")
        << "without a directory the program's own is taken";
}

TEST_F(StandIn, CommandLineStaysInsideTheExecKey)
{
    ASSERT_TRUE(platform::program_manager_initiate());
    platform::program_manager_execute(
        "[CreateGroup(G)][AddItem(/a$b/p`q 50% \\x,Name)][AddItem(\"/c,d/e\",N2)]");
    EXPECT_EQ(read(applications() / "G" / "Name.desktop"),
              "[Desktop Entry]\nType=Application\nName=Name\n"
              "Exec=\"/a\\\\$b/p\\\\`q\" \"50%% \\\\\\\\x\"\nPath=/a$b\nTerminal=false\n");
    EXPECT_EQ(read(applications() / "G" / "N2.desktop"),
              "[Desktop Entry]\nType=Application\nName=N2\nExec=\"/c,d/e\"\nPath=/c,d\nTerminal=false\n")
        << "a quoted argument keeps its comma";
}

TEST_F(StandIn, NamesCannotLeaveTheMenuDirectory)
{
    ASSERT_TRUE(platform::program_manager_initiate());
    // Each dot and slash turns into one underscore: the six characters before "evil" give six, the
    // nine before x give nine.
    platform::program_manager_execute("[CreateGroup(../../evil)][AddItem(/bin/true,../../../x)]");
    EXPECT_TRUE(fs::exists(applications() / "______evil" / "_________x.desktop"));
    // Counting everything below the data folder also finds entries written beside the expected
    // ones.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(data))
        ++entries;
    EXPECT_EQ(entries, 3u) << "applications, the group and the item";
}

TEST_F(StandIn, DeleteGroupRemovesItsEntries)
{
    ASSERT_TRUE(platform::program_manager_initiate());
    platform::program_manager_execute("[CreateGroup(G)][AddItem(/bin/true,T)]");
    // Makes sure there is something to delete; otherwise the last check would pass even if nothing
    // had been written.
    ASSERT_TRUE(fs::exists(applications() / "G" / "T.desktop"));
    // The unknown command after the deletion is passed over without any effect.
    platform::program_manager_execute("[DeleteGroup(G)][UnknownCommand(1)]");
    EXPECT_FALSE(fs::exists(applications() / "G"));
}

TEST_F(StandIn, NoAnswerWithoutAMenuDirectory)
{
    // No folder can be made below a regular file, whatever the user's rights, so this fails for
    // root as well.
    std::ofstream(data) << "a file where the directory should be";
    EXPECT_FALSE(platform::program_manager_initiate());
    // After a refused initiate the commands must do nothing, and the file in the way must stay a
    // file.
    platform::program_manager_execute("[CreateGroup(G)][AddItem(/bin/true,T)]");
    EXPECT_TRUE(fs::is_regular_file(data));
}

TEST_F(StandIn, NothingHappensOutsideAConversation)
{
    // There was no initiate before this call, so the same text that makes an entry elsewhere has
    // no effect.
    platform::program_manager_execute("[CreateGroup(G)][AddItem(/bin/true,T)]");
    EXPECT_FALSE(fs::exists(applications() / "G"));
}

}  // namespace
}  // namespace setup_test
