// What a target folder's name can do to the menu commands (nothing), and how
// the stand-in reports what it cannot write or examine.

#include <unistd.h>

#include <algorithm>
#include <functional>

#include "platform/desktop/key_file.h"
#include "setup/group_markers.h"
#include "tests/platform/desktop/stand_in_fixture.h"

namespace desktop_test {
namespace {

// The shipped pm_ini.inf.
std::string shipped_group_file()
{
    // If the file cannot be opened the text is empty. The test then finds no group of the viewer
    // among the entries and fails there.
    std::ifstream in(fs::path(ORBELO_FIXTURES).parent_path().parent_path() / "dist" / "pm_ini.inf",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A directory that cannot be opened gives an empty list instead of an exception. The names are
// sorted because the iterator promises no order and the callers compare whole lists.
std::vector<std::string> entries_in(const fs::path& directory)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The folder's name went into the command text unquoted: its quotes and
// brackets ended the AddItem and started commands of their own.
TEST_F(StandIn, TheTargetFoldersNameIsDataInTheCommands)
{
    struct Case {
        const char* name;
        std::string folder;
    };
    const Case cases[] = {
        {"a folder that deletes another group", "q\")][DeleteGroup(Victim)][X(\""},
        {"a folder that adds an item running touch",
         "e\")][AddItem(\"touch rel-PWNED\",Evil,\"\",0,-1,-1,\"\")][X(\""},
        {"blanks, commas and a percent sign", "my 3d, 50% more"},
        {"the markers of the command file", "a@@b@#2x@/@c"},
        {"a closing parenthesis and a bracket", "x),y]z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Each row starts without entries or menus, since the directory lists below are compared
        // in full and would show what an earlier row left.
        fs::remove_all(data, ignored);
        fs::remove_all(root / "config", ignored);
        ASSERT_TRUE(platform::program_manager_initiate());
        // This group exists before the folder's name comes into play. It is the one the first
        // row's name tries to delete, so it must still hold its entry at the end.
        ASSERT_TRUE(execute("[CreateGroup(Victim)][AddItem(/bin/true,Kept)]").empty());
        platform::program_manager_terminate();

        const fs::path folder = root / c.folder;
        // The name with the markers also holds a slash, so it makes two nested directories,
        // "a@@b@#2x@" and "@c" inside it.
        fs::create_directories(folder);
        for (const char* program : {"Orbelo", "slideshow"}) {
            std::ofstream(folder / program) << "";
            fs::permissions(folder / program, fs::perms::owner_all);
        }
        // The folder is passed with a slash at its end, which is why Path is expected with one
        // below. The result goes to program_manager_execute directly, as the fixture's execute
        // takes plain text without data.
        const platform::CommandText commands = setup::apply_group_markers(
            shipped_group_file(), folder.string() + "/", setup::SetupLanguage::English);
        ASSERT_TRUE(platform::program_manager_initiate());
        EXPECT_TRUE(platform::program_manager_execute(commands).empty());
        platform::program_manager_terminate();

        // Full lists catch both kinds of harm, a group or item too many and one that has gone.
        EXPECT_EQ(entries_in(applications()), (std::vector<std::string>{"Orbelo", "Victim"}));
        EXPECT_EQ(entries_in(applications() / "Victim"), std::vector<std::string>{"Kept.desktop"});
        EXPECT_EQ(entries_in(applications() / "Orbelo"),
                  (std::vector<std::string>{"Orbelo.desktop", "Orbelo_slide_show.desktop"}));
        // A program whose path holds "%" is started through env.
        const auto command = [](const fs::path& entry, const std::string& file) {
            // The raw Exec value goes in, because expand_exec undoes the string escapes itself.
            // Path has no such reader and needs unescape_value below.
            std::vector<std::string> run =
                platform::desktop::expand_exec(platform::desktop::entry_key(entry, "Exec"), file);
            // For the folder with "50%" the first argument is env. Dropping it lets all rows share
            // one expectation: the program, then the file.
            if (!run.empty() && fs::path(run.front()).filename() == "env")
                run.erase(run.begin());
            return run;
        };
        const fs::path viewer = applications() / "Orbelo" / "Orbelo.desktop";
        EXPECT_EQ(command(viewer, "/m.3DL"),
                  (std::vector<std::string>{(folder / "Orbelo").string(), "/m.3DL"}));
        const fs::path show = applications() / "Orbelo" / "Orbelo_slide_show.desktop";
        EXPECT_EQ(command(show, ""), std::vector<std::string>{(folder / "slideshow").string()});
        EXPECT_EQ(platform::desktop::unescape_value(platform::desktop::entry_key(show, "Path")),
                  folder.string() + "/");
    }
}

TEST_F(StandIn, WhatCannotBeWrittenOrExaminedIsReported)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;  // given the test's root
        std::string commands;                          // <root> for the root's path
        std::string problem;                           // <root> likewise
        bool needs_unprivileged_user = false;
    };
    // Linux file systems commonly allow 255 bytes for one name, so 300 letters make the lookup
    // itself fail.
    const std::string long_name(300, 'n');
    // The messages carry the system's own wording and number, as Linux has them. A program that is
    // merely missing is no problem to report, as /a$b in the other tests shows, but one that
    // cannot be looked up is.
    const Case cases[] = {
        {"the group's folder is a file",
         [](const fs::path& root) {
             fs::create_directories(root / "data" / "applications");
             std::ofstream(root / "data" / "applications" / "G") << "";
         },
         "[CreateGroup(G)][AddItem(/bin/true,T)]",
         "Cannot make the directory <root>/data/applications/G: Not a directory (error 20)"},
        {"a loop of links in the program's path",
         [](const fs::path& root) { fs::create_directory_symlink(root / "loop", root / "loop"); },
         "[CreateGroup(G)][AddItem(<root>/loop/Orbelo,T)]",
         "Cannot examine <root>/loop/Orbelo: Too many levels of symbolic links (error 40)"},
        {"a name too long for the system", [](const fs::path&) {},
         "[CreateGroup(G)][AddItem(<root>/" + long_name + "/Orbelo,T)]",
         "Cannot examine <root>/" + long_name + "/Orbelo: File name too long (error 36)"},
        {"a folder the user may not search",
         [](const fs::path& root) {
             fs::create_directories(root / "closed");
             fs::permissions(root / "closed", fs::perms::none);
         },
         "[CreateGroup(G)][AddItem(<root>/closed/Orbelo,T)]",
         "Cannot examine <root>/closed/Orbelo: Permission denied (error 13)", true},
    };
    // The search starts from the front after each replacement. It ends because the root's path
    // does not itself contain the placeholder.
    const auto with_root = [&](std::string text) {
        for (std::size_t at = text.find("<root>"); at != std::string::npos; at = text.find("<root>"))
            text.replace(at, 6, root.string());
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The superuser is not held back by permission bits, so error 13 would not occur. Just
        // this row is skipped and the others still run.
        if (c.needs_unprivileged_user && ::geteuid() == 0)
            continue;
        c.prepare(root);
        ASSERT_TRUE(platform::program_manager_initiate());
        const std::vector<std::string> problems = execute(with_root(c.commands));
        platform::program_manager_terminate();
        ASSERT_FALSE(problems.empty());
        // The first problem is the cause and is compared exactly; further ones may follow it.
        EXPECT_EQ(problems.front(), with_root(c.problem));
        std::error_code ignored;
        // The rights come back first, since a directory without them cannot be listed for removal.
        // In the other rows it does not exist, and the error is ignored.
        fs::permissions(root / "closed", fs::perms::owner_all, ignored);
        fs::remove_all(root / "closed", ignored);
        fs::remove_all(data, ignored);
    }
}

}  // namespace
}  // namespace desktop_test
