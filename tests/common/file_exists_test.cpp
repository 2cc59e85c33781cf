/*
 * Checks which paths file_exists accepts: ordinary files, also through a link, but no directories,
 * devices, dangling links or files whose own name starts with a dot. The files are made in the
 * fixture's temporary directory.
 */
#include "common/file_exists.h"

#include <filesystem>

#include "tests/common/temp_dir.h"

namespace {

class FileExists : public common_test::TempDir {};

struct ExistsCase {
    const char* name;
    std::string relative;
    bool exists;
};

TEST_F(FileExists, OnlyVisibleOrdinaryFiles)
{
    namespace fs = std::filesystem;
    write_bytes("model.3dl", "x");
    write_bytes(".hidden", "x");
    fs::create_directory(dir / "folder");
    fs::create_directory(dir / ".config");
    // Only the last part of a path decides whether it is hidden, so this file counts although its
    // folder is hidden.
    write_bytes(".config/inside", "x");
    write_bytes("folder/.hidden", "x");
    fs::create_symlink(dir / "model.3dl", dir / "link-to-file");
    fs::create_symlink(dir / "folder", dir / "link-to-folder");
    // A link can be made without its target; "gone" is never created.
    fs::create_symlink(dir / "gone", dir / "dangling");

    const ExistsCase cases[] = {
        {"ordinary file", "model.3dl", true},
        {"read-only file", "read-only", true},
        {"hidden file", ".hidden", false},
        {"hidden file in a folder", "folder/.hidden", false},
        {"visible file in a hidden folder", ".config/inside", true},
        {"directory", "folder", false},
        {"directory with a slash", "folder/", false},
        {"hidden directory", ".config", false},
        {"missing", "missing", false},
        {"link to a file", "link-to-file", true},
        {"link to a directory", "link-to-folder", false},
        {"dangling link", "dangling", false},
        {"device", "/dev/null", false},
    };
    write_bytes("read-only", "x");
    fs::permissions(dir / "read-only", fs::perms::owner_read);
    for (const auto& c : cases) {
        // front() needs a non-empty string, which is why the empty path is checked after the loop.
        const std::string full = c.relative.front() == '/' ? c.relative : path(c.relative);
        EXPECT_EQ(common::file_exists(full), c.exists) << c.name;
    }
    EXPECT_FALSE(common::file_exists(""));
}

TEST_F(FileExists, NameWithoutDirectoryIsRelativeToTheCurrentDirectory)
{
    write_bytes("3d_ini.dat", "10\r\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const bool found = common::file_exists("3d_ini.dat");
    const bool hidden_found = common::file_exists("./.3d_ini.dat");
    // The current directory belongs to the whole process, so it is put back before the checks,
    // whatever they find.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(found);
    EXPECT_FALSE(hidden_found);
}

}  // namespace
