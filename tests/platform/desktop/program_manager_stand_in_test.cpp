// The desktop's program-manager stand-in: menu entries written from the
// command text, one directory per group, names kept inside that directory.

#include <gtest/gtest.h>

#include "tests/platform/desktop/stand_in_fixture.h"

namespace desktop_test {
namespace {

// The first AddItem names a directory in its seventh field and the second stops after the name.
// That is why one Path keeps the slash it was given, /opt/3d/, while the other is cut from the
// program's path and has none.
TEST_F(StandIn, ItemsBecomeDesktopEntries)
{
    ASSERT_TRUE(platform::program_manager_initiate());
    execute("[CreateGroup(Orbelo)][AddItem(/opt/3d/Orbelo,Orbelo,,0,-1,-1,/opt/3d/)]"
            "[AddItem(/opt/3d/slideshow,Orbelo slide show)][ShowGroup(Orbelo,1)]");
    platform::program_manager_terminate();
    EXPECT_EQ(
        read(applications() / "Orbelo" / "Orbelo.desktop"),
        "[Desktop "
        "Entry]\nType=Application\nName=Orbelo\nExec=\"/opt/3d/Orbelo\"\nPath=/opt/3d/\nTerminal=false\n"
        "Categories=Graphics;3DGraphics;Viewer;\n");
    // The blanks of the item's name become underscores in the file name, while the Name key keeps
    // them.
    EXPECT_EQ(read(applications() / "Orbelo" / "Orbelo_slide_show.desktop"),
              "[Desktop Entry]\nType=Application\nName=Orbelo slide show\nExec=\"/opt/3d/slideshow\"\n"
              "Path=/opt/3d\nTerminal=false\nCategories=Graphics;3DGraphics;Viewer;\n")
        << "without a directory the program's own is taken";
}

TEST_F(StandIn, TargetDirectoriesWithBlanksCommasAndPercentSigns)
{
    // The command line was split at its first blank and a relative directory
    // was written as it was, so such entries started nothing.
    struct Case {
        const char* name;
        std::string directory;  // below the test's root
        std::string exec;       // with <dir> for the directory's full path
    };
    // The expected text of the last row begins with the closing quote of the argument before the
    // program. This shows that something is started ahead of it without fixing the place where env
    // is installed.
    const Case cases[] = {
        {"a blank", "my 3d", "Exec=\"<dir>/Orbelo\" %f\n"},
        {"a comma", "a,b", "Exec=\"<dir>/Orbelo\" %f\n"},
        {"a percent sign: through env, since GLib looks the program up before it undoes %%", "50%",
         "\" \"<dir>/Orbelo\" %f\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root / c.directory;
        fs::create_directories(dir);
        std::ofstream(dir / "Orbelo") << "";
        std::string exec = c.exec;
        std::string escaped = dir.string();
        std::string doubled;
        // In Exec a percent sign starts a field code and must be doubled, so a directory ending in
        // 50% is expected there as 50%%.
        for (const char ch : escaped)
            doubled += ch == '%' ? std::string("%%") : std::string(1, ch);
        exec.replace(exec.find("<dir>"), 5, doubled);
        ASSERT_TRUE(platform::program_manager_initiate());
        // The quotes inside the command text keep the comma of "a,b" from ending the argument.
        execute("[CreateGroup(G)][AddItem(\"" + dir.string() + "/Orbelo %f\",V,,0,-1,-1,\"" + dir.string() +
                "/\")]");
        platform::program_manager_terminate();
        const std::string entry = read(applications() / "G" / "V.desktop");
        EXPECT_NE(entry.find(exec), std::string::npos) << entry;
        // Path knows no field codes, so the directory is looked for with its percent sign single,
        // unlike in Exec.
        EXPECT_NE(entry.find("\nPath=" + dir.string() + "/\n"), std::string::npos) << entry;
    }
}

TEST_F(StandIn, ARelativeProgramBecomesAbsoluteAndItsArgumentStaysApart)
{
    const fs::path dir = root / "my dir";
    fs::create_directories(dir);
    std::ofstream(dir / "viewer") << "";
    // The guard goes back when the test body ends, also after a failed ASSERT, and so before
    // TearDown deletes the directory the process is standing in.
    const SavedDirectory back;
    fs::current_path(root);
    ASSERT_TRUE(platform::program_manager_initiate());
    // The unquoted line has three blanks where the program could end. Since "my dir/viewer" is the
    // file that exists, the cut falls after it, and "model one.3DL" stays one argument although it
    // holds a blank itself.
    execute("[CreateGroup(G)][AddItem(my dir/viewer model one.3DL,V)]");
    platform::program_manager_terminate();
    const std::string entry = read(applications() / "G" / "V.desktop");
    EXPECT_NE(entry.find("\nExec=\"" + dir.string() + "/viewer\" \"model one.3DL\"\n"), std::string::npos)
        << entry;
    EXPECT_NE(entry.find("\nPath=" + dir.string() + "\n"), std::string::npos) << entry;
}

TEST_F(StandIn, ARelativeTargetIsNotTakenTwice)
{
    // Setup names program, icon and directory with the target as typed; the
    // program and the icon were looked up inside the directory once more.
    const fs::path dir = root / "rel 3d";
    fs::create_directories(dir);
    std::ofstream(dir / "Orbelo") << "";
    std::ofstream(dir / "orbelo.svg") << "<svg/>";
    const SavedDirectory back;
    fs::current_path(root);
    ASSERT_TRUE(platform::program_manager_initiate());
    // Program, icon and directory are all relative to the current directory, which is the test's
    // root. Each must be resolved once: looking inside the given directory again would give "rel
    // 3d/rel 3d".
    execute("[CreateGroup(G)][AddItem(\"rel 3d/Orbelo %f\",V,\"rel 3d/orbelo.svg\",0,-1,-1,\"rel 3d/\")]");
    platform::program_manager_terminate();
    const std::string entry = read(applications() / "G" / "V.desktop");
    // The field code stays outside the quotes, since inside them it would not be a separate
    // argument for the file.
    EXPECT_NE(entry.find("\nExec=\"" + dir.string() + "/Orbelo\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nPath=" + dir.string() + "/\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + dir.string() + "/orbelo.svg\n"), std::string::npos) << entry;
}

TEST_F(StandIn, TheViewerOpensItsFileTypeUnlessTheUserChoseAnother)
{
    // A file manager opened the models in a text editor: no entry was the
    // type's default, and the desktop's cache of handlers was not renewed.
    const fs::path dir = root / "3d";
    fs::create_directories(dir);
    std::ofstream(dir / "Orbelo") << "";
    // The types are read from this file beside the program. One has a glob pattern and the other
    // has none, and both must reach the entry and the user's list.
    std::ofstream(dir / "model-mime.xml")
        << "<mime-info><mime-type type=\"application/x-model\"><glob pattern=\"*.mdl\"/></mime-type>"
           "<mime-type type=\"application/x-other\"/></mime-info>";
    const fs::path list = root / "config" / "mimeapps.list";
    struct Case {
        const char* name;
        std::string before;  // the user's mimeapps.list, empty for none
        std::string after;
    };
    // G-V.desktop is the id of G/V.desktop, with the slash of the path below the applications
    // directory written as a hyphen. In the second row application/x-other already has a choice,
    // with blanks around its equals sign, so just application/x-model is added, after the last
    // line of the section and before the blank line that ends it.
    const Case cases[] = {
        {"no list yet", "",
         "[Default Applications]\napplication/x-model=G-V.desktop\napplication/x-other=G-V.desktop\n"},
        {"the user's other lines and choice stay",
         "[Added Associations]\ntext/plain=vim.desktop;\n\n[Default Applications]\n"
         "application/x-other = mine.desktop\nimage/png=eog.desktop\n\n[Removed Associations]\n",
         "[Added Associations]\ntext/plain=vim.desktop;\n\n[Default Applications]\n"
         "application/x-other = mine.desktop\nimage/png=eog.desktop\napplication/x-model=G-V.desktop\n\n"
         "[Removed Associations]\n"},
        {"installed again, nothing is added twice",
         "[Default Applications]\napplication/x-model=G-V.desktop\napplication/x-other=G-V.desktop\n",
         "[Default Applications]\napplication/x-model=G-V.desktop\napplication/x-other=G-V.desktop\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the list is reset between rows. The data directory keeps what earlier rows wrote,
        // so the later rows also install over an existing group.
        fs::remove(list);
        if (!c.before.empty()) {
            fs::create_directories(list.parent_path());
            std::ofstream(list, std::ios::binary) << c.before;
        }
        ASSERT_TRUE(platform::program_manager_initiate());
        execute("[CreateGroup(G)][AddItem(\"" + dir.string() + "/Orbelo %f\",V)]");
        platform::program_manager_terminate();
        const std::string entry = read(applications() / "G" / "V.desktop");
        EXPECT_NE(entry.find("\nMimeType=application/x-model;application/x-other;\n"), std::string::npos)
            << entry;
        EXPECT_TRUE(fs::exists(data / "mime" / "packages" / "model-mime.xml"));
        EXPECT_EQ(read(list), c.after);
    }
}

// Meshes and molecules the viewer also opens: listed in its entry, but the
// user's desktop keeps its own application for them.
TEST_F(StandIn, TypesOfOtherProgramsAreListedButNeverTakenOver)
{
    const fs::path dir = root / "3d";
    fs::create_directories(dir);
    std::ofstream(dir / "Orbelo") << "";
    std::ofstream(dir / "own-mime.xml") << "<mime-info><mime-type type=\"application/x-own\"/></mime-info>";
    // Types from both files go into MimeType, in the order seen below, but the ones declared here
    // must not become defaults.
    std::ofstream(dir / "viewer-imports-mime.xml")
        << "<mime-info><mime-type type=\"model/stl\"/><mime-type type=\"chemical/x-pdb\"/></mime-info>";
    ASSERT_TRUE(platform::program_manager_initiate());
    execute("[CreateGroup(G)][AddItem(\"" + dir.string() + "/Orbelo %f\",V)]");
    platform::program_manager_terminate();
    const std::string entry = read(applications() / "G" / "V.desktop");
    EXPECT_NE(entry.find("\nMimeType=application/x-own;model/stl;chemical/x-pdb;\n"), std::string::npos)
        << entry;
    EXPECT_TRUE(fs::exists(data / "mime" / "packages" / "viewer-imports-mime.xml"));
    // Comparing the whole list, and not searching it for one line, shows that neither model/stl
    // nor chemical/x-pdb was given a default.
    EXPECT_EQ(read(root / "config" / "mimeapps.list"),
              "[Default Applications]\napplication/x-own=G-V.desktop\n");
}

TEST_F(StandIn, TheGroupIsOneFolderAndAnotherInstallReplacesIt)
{
    ASSERT_TRUE(platform::program_manager_initiate());
    execute("[CreateGroup(Orbelo)][AddItem(/bin/true,Orbelo)]"
            "[AddItem(/bin/true,Orbelo slide show)]");
    platform::program_manager_terminate();
    // A second conversation plays the install in another language. Creating a group that exists
    // must start it afresh, so an item that is not named again disappears and is not merged with
    // the new ones.
    ASSERT_TRUE(platform::program_manager_initiate());
    execute("[CreateGroup(Orbelo)][AddItem(/bin/true,Orbelo)]"
            "[AddItem(/bin/true,Orbelo Diashow)][ShowGroup(Orbelo,1)]");
    platform::program_manager_terminate();
    EXPECT_FALSE(fs::exists(applications() / "Orbelo" / "Orbelo_slide_show.desktop"))
        << "the other language's entry goes";
    EXPECT_TRUE(fs::exists(applications() / "Orbelo" / "Orbelo_Diashow.desktop"));
    EXPECT_EQ(read(data / "desktop-directories" / "Orbelo.directory"),
              "[Desktop Entry]\nType=Directory\nName=Orbelo\n");
    const std::string menu = read(root / "config" / "menus" / "applications-merged" / "Orbelo.menu");
    EXPECT_NE(menu.find("<Directory>Orbelo.directory</Directory>"), std::string::npos) << menu;
    // The closing Include tag is part of the searched text, so a leftover third file name after
    // these two would fail the test.
    EXPECT_NE(menu.find("<Filename>Orbelo-Orbelo.desktop</Filename>\n"
                        "      <Filename>Orbelo-Orbelo_Diashow.desktop</Filename>\n    </Include>"),
              std::string::npos)
        << menu;
}

TEST_F(StandIn, CommandLineStaysInsideTheExecKey)
{
    // A command with a percent sign is started through env, and the expected Exec holds its full
    // path. The fixed PATH makes that /usr/bin/env whatever the caller's environment says.
    const SavedVariable path("PATH");
    ::setenv("PATH", "/usr/bin:/bin", 1);
    ASSERT_TRUE(platform::program_manager_initiate());
    execute("[CreateGroup(G)][AddItem(/a$b/p`q 50% \\x,Name)][AddItem(\"/c,d/e\",N2)]");
    // Two escapes add up in Exec. Quoting puts one backslash before the dollar sign, the backquote
    // and the backslash, and the string escape then doubles each backslash: a dollar sign ends up
    // behind two, and a single backslash becomes four. The conversation is still open here, so
    // entries must be on disk when execute returns.
    EXPECT_EQ(read(applications() / "G" / "Name.desktop"),
              "[Desktop Entry]\nType=Application\nName=Name\n"
              "Exec=\"/usr/bin/env\" \"/a\\\\$b/p\\\\`q 50%% \\\\\\\\x\"\nPath=/a$b\nTerminal=false\n"
              "Categories=Graphics;3DGraphics;Viewer;\n")
        << "no such program: the whole line is its name";
    EXPECT_EQ(read(applications() / "G" / "N2.desktop"),
              "[Desktop Entry]\nType=Application\nName=N2\nExec=\"/c,d/e\"\nPath=/c,d\nTerminal=false\n"
              "Categories=Graphics;3DGraphics;Viewer;\n")
        << "a quoted argument keeps its comma";
}

TEST_F(StandIn, NamesCannotLeaveTheMenuDirectory)
{
    ASSERT_TRUE(platform::program_manager_initiate());
    execute("[CreateGroup(../../evil)][AddItem(/bin/true,../../../x)]");
    // Each dot and slash becomes an underscore: "../../evil" has six of them before its letters
    // and "../../../x" has nine.
    EXPECT_TRUE(fs::exists(applications() / "______evil" / "_________x.desktop"));
    std::size_t entries = 0;
    // The walk counts directories as well as files, so the group's directory and its one entry
    // make two.
    for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(applications()))
        ++entries;
    EXPECT_EQ(entries, 2u) << "the group and the item";
    EXPECT_TRUE(fs::exists(data / "desktop-directories" / "______evil.directory"));
}

TEST_F(StandIn, DeleteGroupRemovesItsEntries)
{
    ASSERT_TRUE(platform::program_manager_initiate());
    execute("[CreateGroup(G)][AddItem(/bin/true,T)]");
    ASSERT_TRUE(fs::exists(applications() / "G" / "T.desktop"));
    // The unknown command comes after the deletion and must not keep it from taking effect.
    execute("[DeleteGroup(G)][UnknownCommand(1)]");
    EXPECT_FALSE(fs::exists(applications() / "G"));
}

TEST_F(StandIn, NoAnswerWithoutAMenuDirectory)
{
    // A regular file at the path of the data directory makes it impossible to create anything
    // below it, so the conversation cannot begin.
    std::ofstream(data) << "a file where the directory should be";
    EXPECT_FALSE(platform::program_manager_initiate());
    // Commands sent after the refused start must leave the file as it is, and not replace it by a
    // directory.
    execute("[CreateGroup(G)][AddItem(/bin/true,T)]");
    EXPECT_TRUE(fs::is_regular_file(data));
}

TEST_F(StandIn, NothingHappensOutsideAConversation)
{
    // TearDown ends the conversation after each test, so none is open here and the commands must
    // write nothing.
    execute("[CreateGroup(G)][AddItem(/bin/true,T)]");
    EXPECT_FALSE(fs::exists(applications() / "G"));
}

}  // namespace
}  // namespace desktop_test
