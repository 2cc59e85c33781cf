// Step 4 on the headless backend: the markers of pm_ini.inf, the conversation
// with the program manager and its two failure messages.

#include "setup/group_markers.h"
#include "setup/program_group.h"
#include "tests/setup/setup_fixture.h"

namespace setup_test {
namespace {

using setup::SetupLanguage;

TEST(GroupMarkers, AppliedInOrder)
{
    struct Case {
        const char* name;
        std::string text;
        SetupLanguage language;
        std::string commands;
    };
    const std::string dir = "/home/u/3d/";
    // A marker with the number of the other language, 2 for English and 1 for German, removes the
    // text from the marker through the next CR LF, or to the end of the file when none follows. So
    // "[A]@#1 [B]\r\n[C]" read as German keeps "[A]" and goes straight on with "[C]". With
    // "@#1@@#2@[B]" in German, the first marker takes the second one along, although that one
    // names the chosen language.
    const Case cases[] = {
        {"line of the other language disappears", "[A]\r\n@#2@[B]\r\n[C]", SetupLanguage::English, "[A][C]"},
        {"line of the chosen language loses its marker", "[A]\r\n@#2@[B]\r\n[C]", SetupLanguage::German,
         "[A][B][C]"},
        {"marker on the last line, other language", "[A]\r\n@#2@[B]", SetupLanguage::English, "[A]"},
        {"text before the marker stays", "[A]@#1 [B]\r\n[C]", SetupLanguage::German, "[A][C]"},
        {"two markers on one line", "@#1@@#2@[B]\r\n[C]", SetupLanguage::German, "[C]"},
        {"directory before a file name", "[AddItem(@@Orbelo)]", SetupLanguage::English,
         "[AddItem(/home/u/3d/Orbelo)]"},
        {"every directory mark", "@@a,@@b", SetupLanguage::English, "/home/u/3d/a,/home/u/3d/b"},
        {"two blank marks", "a@/@b@/@c", SetupLanguage::English, "a b c" + std::string(10, ' ')},
        {"only CR LF joins lines", "a\r\nb\nc\rd", SetupLanguage::English, "ab\nc\rd"},
        {"empty file", "", SetupLanguage::English, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Joining the pieces compares characters only; which pieces count as data is checked in
        // TheDirectoryIsDataThatNoMarkerReaches.
        EXPECT_EQ(platform::joined_text(setup::apply_group_markers(c.text, dir, c.language)), c.commands);
    }
}

TEST(GroupMarkers, InsertedDirectoryIsNotSearchedAgain)
{
    // The folder itself holds "@@". A second search over the result would find that pair and put
    // the folder inside itself, so exactly one replacement is expected.
    EXPECT_EQ(
        platform::joined_text(setup::apply_group_markers("[X(@@f)]", "/tmp/a@@b/", SetupLanguage::English)),
        "[X(/tmp/a@@b/f)]");
}

// The folder's text was searched for the later markers, so "@#" in its name
// cut off the rest of the line, command and all.
TEST(GroupMarkers, TheDirectoryIsDataThatNoMarkerReaches)
{
    struct Case {
        const char* name;
        std::string text;
        std::string dir;
        // The expected pieces in order: true marks the inserted folder, false the file's own text.
        // Neighbouring stretches of file text form one piece, even across a joined line, as in
        // "x)][B]".
        platform::CommandText pieces;
    };
    // The spanning case depends on the order of steps. Removing "@#2 @@\r\n" from "[A]\r@#2
    // @@\r\n\n[B]" leaves "[A]\r\n[B]", and the CR and LF that only now meet must still be joined,
    // which gives the single piece "[A][B]". The folder mark inside the removed stretch leaves no
    // data piece behind.
    const Case cases[] = {
        {"a language marker in the directory",
         "[A(@@x)]\r\n[B]",
         "/d@#2x/",
         {{"[A(", false}, {"/d@#2x/", true}, {"x)][B]", false}}},
        {"a blank marker in the directory",
         "[A(@@)]",
         "/d@/@/",
         {{"[A(", false}, {"/d@/@/", true}, {")]", false}}},
        {"a removed line takes its directory with it",
         "@#2@[A(@@)]\r\n[B(@@)]",
         "/d/",
         {{"[B(", false}, {"/d/", true}, {")]", false}}},
        {"a removal that spans a directory joins the file's text",
         "[A]\r@#2 @@\r\n\n[B]",
         "/d/",
         {{"[A][B]", false}}},
        {"quotes and brackets of the directory",
         "[A(\"@@\")]",
         "/q\")][X(\"/",
         {{"[A(\"", false}, {"/q\")][X(\"/", true}, {"\")]", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::CommandText pieces =
            setup::apply_group_markers(c.text, c.dir, SetupLanguage::English);
        // The sizes must agree before the loop indexes both lists with the same i. A mismatch ends
        // the whole test, so the remaining cases do not run.
        ASSERT_EQ(pieces.size(), c.pieces.size()) << platform::joined_text(pieces);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.pieces[i].text) << i;
            EXPECT_EQ(pieces[i].is_data, c.pieces[i].is_data) << i;
        }
    }
}

// Each test gets its own state and a fresh backend from SetUp. Tests that loop over languages call
// open_main_window again for every case, which renews the backend and the main window but leaves
// the other fields of state as the last case left them.
class ProgramGroup : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        open_main_window();
        state.source_dir = dir_text(source);
        // The closing slash matters, because the folder replaces "@@" as it stands: "@@Orbelo"
        // becomes "/opt/orbelo/Orbelo".
        state.install_dir = "/opt/orbelo/";
    }
    // A fresh backend with only the installer's main window, for the next case.
    void open_main_window()
    {
        // The reset comes first, since the window created next has to belong to the fresh backend.
        hl::reset();
        state.main_window = platform::create_setup_window(setup::main_window_number, "Orbelo - Setup",
                                                          {0, 0, 640, 480}, nullptr);
    }
    // The client window of the conversation, as it was when it went.
    const hl::WindowState* client_window() const
    {
        // Static, so that the returned pointer stays valid after the call. The next call refills
        // the vector, so a pointer from an earlier call must not be used after it.
        static std::vector<hl::WindowState> history;
        history = hl::window_history();
        for (const hl::WindowState& w : history)
            if (w.number == setup::dde_client_window_number)
                return &w;
        return nullptr;
    }
    setup::SetupState state;
};

TEST_F(ProgramGroup, CommandsReachTheProgramManager)
{
    // In English the "@#2@" line goes and the "@#1@" line loses only its marker, so of the two
    // AddItem lines just the Viewer one is sent.
    write(source / "pm_ini.inf", "[CreateGroup(Orbelo)]\r\n@#2@[AddItem(@@Orbelo,Betrachter)]\r\n"
                                 "@#1@[AddItem(@@Orbelo,Viewer)]\r\n[ShowGroup(Orbelo,1)]\r\n");
    setup::create_program_group(state, setup::SetupLanguage::English);
    EXPECT_FALSE(state.abort_requested);
    EXPECT_TRUE(hl::message_boxes().empty());
    const hl::ProgramManagerRecord& pm = hl::program_manager();
    // The lines of the file arrive as one joined command, not as one command per line.
    ASSERT_EQ(pm.executed.size(), 1u);
    EXPECT_EQ(pm.executed[0],
              "[CreateGroup(Orbelo)][AddItem(/opt/orbelo/Orbelo,Viewer)][ShowGroup(Orbelo,1)]");
    EXPECT_EQ(pm.terminates, 1);
    EXPECT_FALSE(pm.connected);
    const hl::WindowState* client = client_window();
    // The client window is already closed here, so its rectangle can be read only from the window
    // history; the live lookup below has to return null.
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->outer, (platform::Rect{0, 0, 319, 114})) << "half the width, a quarter of the height";
    EXPECT_EQ(hl::window(setup::dde_client_window_number), nullptr) << "the client window is closed";
}

TEST_F(ProgramGroup, NoProgramManager)
{
    struct Case {
        SetupLanguage language;
        const char* text;
    };
    const Case cases[] = {
        {setup::SetupLanguage::English, "PROGMAN.EXE not found. Cannot create program-group."},
        {setup::SetupLanguage::German,
         "PROGMAN.EXE nicht gefunden.\r\nProgrammgruppe kann nicht erzeugt werden."},
    };
    // The group file is present, so the failure can come only from the program manager not
    // answering.
    write(source / "pm_ini.inf", "[CreateGroup(Orbelo)]\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open_main_window();
        // Set after open_main_window, because the reset in there would come between this setting
        // and the call under test.
        hl::set_program_manager_answers(false);
        const std::size_t before = hl::message_boxes().size();
        // The reset does not touch state. Without this line the flag left by the first language
        // would satisfy the check for the second.
        state.abort_requested = false;
        setup::create_program_group(state, c.language);
        EXPECT_TRUE(state.abort_requested);
        ASSERT_EQ(hl::message_boxes().size(), before + 1);
        EXPECT_EQ(hl::message_boxes().back().text, c.text);
        EXPECT_EQ(hl::message_boxes().back().title, "Error");
        EXPECT_TRUE(hl::program_manager().executed.empty());
        EXPECT_EQ(hl::window(setup::dde_client_window_number), nullptr);
    }
}

TEST_F(ProgramGroup, MissingGroupFile)
{
    struct Case {
        SetupLanguage language;
        std::string text;
    };
    // The message is expected to name the full path, built from the same folder text that SetUp
    // puts into state.source_dir.
    const std::string path = dir_text(source) + "pm_ini.inf";
    const Case cases[] = {
        {setup::SetupLanguage::English,
         "Installation file\r\n" + path + "\r\nnot found. Cannot create Progman-Group."},
        {setup::SetupLanguage::German,
         "Installationsdatei\r\n" + path +
             "\r\nnicht gefunden. Programmgruppe kann\r\nnicht erstellt werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open_main_window();
        const std::size_t before = hl::message_boxes().size();
        state.abort_requested = false;
        // No pm_ini.inf is written in this test. The single terminate expected below shows that
        // the conversation is already open when the file turns out to be missing, so this way out
        // has to end it as well.
        setup::create_program_group(state, c.language);
        EXPECT_TRUE(state.abort_requested);
        ASSERT_EQ(hl::message_boxes().size(), before + 1);
        EXPECT_EQ(hl::message_boxes().back().text, c.text);
        EXPECT_EQ(hl::message_boxes().back().title, "Error");
        EXPECT_TRUE(hl::program_manager().executed.empty());
        EXPECT_EQ(hl::program_manager().terminates, 1) << "the conversation is still ended";
        EXPECT_EQ(hl::window(setup::dde_client_window_number), nullptr);
    }
}

TEST_F(ProgramGroup, OverlongGroupFileSendsNothing)
{
    // One byte over the limit of 32760 that the message names. The text holds no markers, so its
    // length alone is what stops it.
    write(source / "pm_ini.inf", std::string(32761, 'x'));
    setup::create_program_group(state, setup::SetupLanguage::English);
    EXPECT_TRUE(state.abort_requested);
    EXPECT_TRUE(hl::program_manager().executed.empty());
    ASSERT_EQ(hl::message_boxes().size(), 1u);
    EXPECT_NE(hl::message_boxes()[0].text.find("longer than 32760 bytes"), std::string::npos);
}

// The stand-in's failed writes were dropped: setup said "Setup ready." over
// a menu with no entries.
TEST_F(ProgramGroup, WhatTheProgramManagerCouldNotWriteIsReported)
{
    struct Case {
        SetupLanguage language;
        const char* first_line;
    };
    const Case cases[] = {
        {SetupLanguage::English, "Cannot create program-group.\r\n"},
        {SetupLanguage::German, "Programmgruppe kann nicht erzeugt werden.\r\n"},
    };
    write(source / "pm_ini.inf", "[CreateGroup(Orbelo)]\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_line);
        open_main_window();
        // Two problems are set, but the box is expected to show only the first, under the line in
        // the chosen language.
        hl::set_program_manager_problems(
            {"Cannot write /m/Orbelo.desktop: No space left on device (error 28)",
             "Cannot write /m/Orbelo.menu: No space left on device (error 28)"});
        state.abort_requested = false;
        setup::create_program_group(state, c.language);
        EXPECT_TRUE(state.abort_requested);
        // A plain count of one holds for the second language too only because the reset in
        // open_main_window empties the list of boxes.
        ASSERT_EQ(hl::message_boxes().size(), 1u);
        EXPECT_EQ(hl::message_boxes()[0].text,
                  std::string(c.first_line) +
                      "Cannot write /m/Orbelo.desktop: No space left on device (error 28)");
        EXPECT_EQ(hl::message_boxes()[0].title, "Error");
        EXPECT_EQ(hl::program_manager().terminates, 1);
        EXPECT_EQ(hl::window(setup::dde_client_window_number), nullptr);
    }
}

TEST_F(ProgramGroup, ShippedGroupFile)
{
    // Two steps up from the fixtures folder, then into dist: /r/tests/fixtures leads to
    // /r/dist/pm_ini.inf. A trailing slash on ORBELO_FIXTURES would use up one of the steps.
    const fs::path shipped = fs::path(ORBELO_FIXTURES).parent_path().parent_path() / "dist" / "pm_ini.inf";
    // This overload throws when the copy fails, so a missing shipped file fails the test here and
    // not later as a missing command.
    fs::copy_file(shipped, source / "pm_ini.inf");
    setup::create_program_group(state, setup::SetupLanguage::German);
    ASSERT_EQ(hl::program_manager().executed.size(), 1u);
    // The text is pinned in full, so a change to the German entries of the shipped file has to be
    // repeated here. "%f" is no marker and passes through unchanged.
    EXPECT_EQ(
        hl::program_manager().executed[0],
        "[CreateGroup(Orbelo)]"
        "[AddItem(\"/opt/orbelo/Orbelo %f\",Orbelo,\"/opt/orbelo/orbelo.svg\",0,-1,-1,\"/opt/orbelo/\")]"
        "[AddItem(\"/opt/orbelo/slideshow\",\"Orbelo Diashow\",\"/opt/orbelo/orbelo.svg\",0,-1,-1,"
        "\"/opt/orbelo/\")][ShowGroup(Orbelo,1)]")
        << "quoted, so that a comma in the target stays in its argument";
}

}  // namespace
}  // namespace setup_test
