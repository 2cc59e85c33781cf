/*
 * Checks where the program looks for the files delivered with it and where it keeps its settings
 * file, using a throwaway folder tree on the real file system. SetUp builds the tree and makes its
 * work folder the current one, the tests put files into it and pass absolute paths from at() to
 * the lookup functions, and TearDown goes back to the former folder before deleting the tree. The
 * current folder, the permissions and the environment variables reach beyond a single case, so
 * they are put back once a case is done.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/shipped_files.h"
#include "tests/common/scoped_environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Three program folders side by side: "dist" with its files beside it, a
// prefix "usr" with the programs in bin and the files in share/orbelo, and
// "lone" with no files at all. "work" is the current folder.
class ShippedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the real name over the six X characters, so the pattern has to be a
        // writable string and is the folder's path afterwards.
        std::string pattern = (fs::temp_directory_path() / "orbelo-shipped-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // create_directories makes missing parents too, so "usr/bin" needs no entry for "usr".
        for (const char* folder : {"dist", "usr/bin", "usr/share/orbelo", "lone", "work", "home"})
            fs::create_directories(root_ / folder);
        // Has to be read before the change on the next line, or TearDown would lead back into the
        // folder it deletes.
        previous_ = fs::current_path();
        fs::current_path(root_ / "work");
    }
    void TearDown() override
    {
        // The process must leave the tree before it is removed; with its current folder deleted,
        // current_path() would fail in the next SetUp.
        fs::current_path(previous_);
        // Deleting a file needs write permission on the folder that holds it, so the owner's
        // rights are added again in case a test ended while the folder was read-only.
        fs::permissions(root_ / "work", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }
    std::string at(const std::string& name) const { return (root_ / name).string(); }
    // The temporary stream closes at the end of the statement, so the one-byte file is on disk
    // before the next call looks for it. The folder has to exist already.
    void touch(const std::string& name) const { std::ofstream(at(name)) << "x"; }

    fs::path root_;
    fs::path previous_;
};

TEST_F(ShippedFiles, InstalledShareFolderOnlyForAPrefixLayout)
{
    EXPECT_EQ(installed_share_folder(at("usr/bin")), at("usr/share/orbelo"));
    EXPECT_EQ(installed_share_folder(at("usr/bin/")), at("usr/share/orbelo")) << "a trailing slash";
    EXPECT_EQ(installed_share_folder(at("dist")), "");
    EXPECT_EQ(installed_share_folder(""), "") << "an unknown program folder is not the root's share";
    // The order matters: the program's own folder comes before the share folder, in line with the
    // case "beside wins over share" below.
    EXPECT_EQ(shipped_file_folders(at("usr/bin")),
              (std::vector<std::string>{at("usr/bin"), at("usr/share/orbelo")}));
    EXPECT_EQ(shipped_file_folders(at("dist")), std::vector<std::string>{at("dist")});
}

TEST_F(ShippedFiles, FindsAFileInTheCurrentFolderBesideTheProgramOrInShare)
{
    touch("dist/infoengl.txt");
    touch("usr/share/orbelo/infoengl.txt");
    touch("usr/share/orbelo/Vuvidiv.avu");
    touch("usr/bin/Vuvidiv.avu");
    touch("work/infodeut.txt");
    touch("usr/share/orbelo/infodeut.txt");
    // A directory bearing the wanted name lies in the program's folder. The case "installed"
    // expects the search to pass over it and go on to the share folder.
    fs::create_directory(at("usr/bin/infoengl.txt"));
    touch("usr/share/orbelo/.hidden");
    struct Case {
        const char* name;
        const char* file;
        std::string program_directory;
        // A hit in the current folder and a failed search look alike: both give the bare name, as
        // for infodeut.txt, which exists in work, and missing.txt, which exists nowhere.
        std::string expected;
    };
    const Case cases[] = {
        {"beside the program", "infoengl.txt", at("dist"), at("dist/infoengl.txt")},
        {"installed", "infoengl.txt", at("usr/bin"), at("usr/share/orbelo/infoengl.txt")},
        {"beside wins over share", "Vuvidiv.avu", at("usr/bin"), at("usr/bin/Vuvidiv.avu")},
        {"the current folder first", "infodeut.txt", at("usr/bin"), "infodeut.txt"},
        {"neither: the name unchanged", "infoengl.txt", at("lone"), "infoengl.txt"},
        {"in no folder", "missing.txt", at("usr/bin"), "missing.txt"},
        {"a name with a folder part is kept", "sub/infoengl.txt", at("usr/bin"), "sub/infoengl.txt"},
        {"hidden files count as missing", ".hidden", at("usr/bin"), ".hidden"},
        {"unknown program folder", "infoengl.txt", "", "infoengl.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_shipped_file(c.file, c.program_directory), c.expected) << c.name;
}

TEST_F(ShippedFiles, SettingsStayInAWritableCurrentFolderUnlessInstalled)
{
    // Permission bits do not hold back the superuser, so the read-only cases cannot be set up when
    // the tests run as root.
    const bool root = ::geteuid() == 0;
    enum class Cwd { Writable, ReadOnly, ReadOnlyWithWritableFile };
    struct Case {
        const char* name;
        std::string program_directory;
        Cwd cwd;
        std::string expected;
    };
    const std::string xdg = at("xdg");
    const Case cases[] = {
        {"beside, writable: the current folder", at("dist"), Cwd::Writable, "3d_ini.dat"},
        {"neither, writable: the current folder", at("lone"), Cwd::Writable, "3d_ini.dat"},
        {"installed, writable: the config folder", at("usr/bin"), Cwd::Writable, xdg + "/orbelo/3d_ini.dat"},
        {"installed, read-only: the config folder", at("usr/bin"), Cwd::ReadOnly, xdg + "/orbelo/3d_ini.dat"},
        {"beside, read-only: the config folder", at("dist"), Cwd::ReadOnly, xdg + "/orbelo/3d_ini.dat"},
        {"neither, read-only: the config folder", at("lone"), Cwd::ReadOnly, xdg + "/orbelo/3d_ini.dat"},
        {"read-only folder, writable file: rewritten in place", at("dist"), Cwd::ReadOnlyWithWritableFile,
         "3d_ini.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case without a settings file, since the one left by an earlier case would
        // change the answer. Removing a missing file is no error.
        fs::remove(at("work/3d_ini.dat"));
        // The file has to be made while the folder can still be written; afterwards it could not
        // be created.
        if (c.cwd == Cwd::ReadOnlyWithWritableFile)
            touch("work/3d_ini.dat");
        if (c.cwd != Cwd::Writable) {
            // Leaving here is harmless to the next case because no permission has been changed
            // yet.
            if (root)
                continue;  // the superuser may write every folder
            // This stops files from being created or deleted in the folder, but an existing file
            // keeps its own write permission, which is what the last case depends on.
            fs::permissions(at("work"), fs::perms::owner_write, fs::perm_options::remove);
        }
        const SettingsPlace place{c.program_directory, at("work"), xdg};
        EXPECT_EQ(settings_file_path(place, MakeFolder::No), c.expected);
        // The next round removes and perhaps creates a file here, so the folder must be writable
        // again.
        fs::permissions(at("work"), fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_FALSE(fs::exists(xdg)) << "MakeFolder::No makes nothing";
}

TEST_F(ShippedFiles, SettingsFolderIsMadePrivateWhenMissing)
{
    // Neither "config" nor "deeper" exists, so the call has to make three folders, counting
    // "orbelo", and the loop below checks the mode of all three.
    const std::string xdg = at("config/deeper");
    const SettingsPlace place{at("usr/bin"), at("work"), xdg};
    EXPECT_EQ(settings_file_path(place, MakeFolder::Yes), xdg + "/orbelo/3d_ini.dat");
    for (const std::string& made : {at("config"), xdg, xdg + "/orbelo"}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        // The mask drops the file type bits of st_mode, leaving the permissions: 0700 lets only
        // the owner in.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    // An existing folder is used as it is.
    fs::permissions(xdg + "/orbelo", fs::perms::group_read, fs::perm_options::add);
    EXPECT_EQ(settings_file_path(place, MakeFolder::Yes), xdg + "/orbelo/3d_ini.dat");
    // The group bit added by the test is still there, so the second call did not set the mode back
    // to 0700.
    EXPECT_TRUE((fs::status(xdg + "/orbelo").permissions() & fs::perms::group_read) != fs::perms::none);
}

// The running program's place, with an installed program's folder put in.
TEST_F(ShippedFiles, AnInstalledProgramsSettingsFollowXdgConfigHome)
{
    struct Case {
        const char* name;
        std::optional<std::string> config_home;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME set", at("xdg"), at("xdg/orbelo/3d_ini.dat")},
        {"XDG_CONFIG_HOME unset", std::nullopt, at("home/.config/orbelo/3d_ini.dat")},
        {"XDG_CONFIG_HOME relative, so ignored", std::string("xdg"), at("home/.config/orbelo/3d_ini.dat")},
    };
    // With HOME inside the tree, the fallback .config folder is looked for there and not in the
    // home of whoever runs the tests.
    const common_test::ScopedEnvironment home("HOME", at("home"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const common_test::ScopedEnvironment config_home("XDG_CONFIG_HOME", c.config_home);
        // Taken anew in each round, after XDG_CONFIG_HOME has this case's value.
        SettingsPlace place = this_program_settings_place();
        // equivalent() compares the folders themselves, not their spelling, which can differ when
        // the temporary folder is reached through a symbolic link.
        EXPECT_TRUE(fs::equivalent(place.current_directory, at("work")));
        // The program folder is recognised by the test program lying in it, so this name must
        // match the name the test program is built under.
        EXPECT_TRUE(fs::exists(fs::path(place.program_directory) / "file_services_tests"));
        EXPECT_EQ(settings_file_path(place, MakeFolder::No), "3d_ini.dat") << "the tests run beside no share";
        // Only the program folder is exchanged. The current folder is still writable, so the
        // changed answer comes from the bin and share layout alone.
        place.program_directory = at("usr/bin");
        EXPECT_EQ(settings_file_path(place, MakeFolder::No), c.expected);
    }
}

}  // namespace
}  // namespace platform
