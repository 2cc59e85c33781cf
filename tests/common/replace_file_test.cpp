/*
 * Checks that replace_file either puts the whole new content under a name or leaves things as they
 * were. A save goes through a temporary file beside the target, or straight into the target where
 * no such file can be made or where a hard link would be broken. The tests therefore look at the
 * content and often at the full list of names in the directory, which also shows leftover
 * temporaries. A simulated limit on free space makes a save fail half way.
 */
#include "common/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/common/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFile : public common_test::TempDir {
protected:
    void TearDown() override
    {
        // The limit outlives the test object. A test that stopped before lifting it would make the
        // saves of later tests fail.
        common::simulate_free_space(std::nullopt);
        TempDir::TearDown();
    }

    void clear_dir() const
    {
        // A case may have taken away the right to write here, and without it no entry can be
        // removed.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(dir))
            fs::remove_all(entry.path());
    }

    unsigned mode_of(const std::string& name) const
    {
        struct stat info {};
        ::stat(path(name).c_str(), &info);
        // Keeps the permission bits and drops the file type. If stat fails, info is still all zero
        // and the result 0 matches no expected mode.
        return static_cast<unsigned>(info.st_mode & 07777);
    }
};

// A name of 255 bytes, the most a directory entry holds: its temporary name
// cannot be made.
const std::string longest_name = std::string(251, 'm') + ".3DL";

struct SaveCase {
    const char* name;
    std::function<void()> prepare;
    std::string file;
    // Compared as an ordered list, so the names stand in byte order, those with a leading dot
    // first.
    std::vector<std::string> names_after;
};

TEST_F(ReplaceFile, WritesTheNewContentWhereverItMay)
{
    // The old file of 500 bytes is longer than the 11 new ones, so content written over it without
    // cutting it would leave a tail. The look-alikes differ from a temporary name in one point
    // each: seven or five characters where six belong, or a letter where a number belongs.
    const SaveCase cases[] = {
        {"a new file", [] {}, "model.3DL", {"model.3DL"}},
        {"an existing file",
         [this] { write_bytes("model.3DL", std::string(500, 'o')); },
         "model.3DL",
         {"model.3DL"}},
        {"a new file with the longest name", [] {}, longest_name, {longest_name}},
        {"an existing file with the longest name",
         [this] { write_bytes(longest_name, "old"); },
         longest_name,
         {longest_name}},
        // Writable file, directory the user may not write: no file can be
        // made beside it, so it is written in place.
        {"a writable file in a read-only directory",
         [this] {
             write_bytes("model.3DL", "old");
             // The run right still lets the files inside be opened by name; only making or
             // removing entries is barred.
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "model.3DL",
         {"model.3DL"}},
        {"a stale temporary of the same target is removed",
         [this] {
             write_bytes("model.3DL", "old");
             write_bytes(".model.3DL.orbelo-Ab12Cd", "left by a killed save");
         },
         "model.3DL",
         {"model.3DL"}},
        {"a stale temporary of an earlier release is removed",
         [this] {
             write_bytes("model.3DL", "old");
             write_bytes(".model.3DL.4242-0.tmp", "left by a killed save");
         },
         "model.3DL",
         {"model.3DL"}},
        {"temporaries of other files and look-alikes stay",
         [this] {
             write_bytes(".other.3DL.orbelo-Ab12Cd", "another target");
             write_bytes(".model.3DL.orbelo-Ab12Cde", "not our pattern");
             write_bytes(".model.3DL.orbelo-Ab12C", "not our pattern");
             write_bytes(".model.3DL.12-x.tmp", "not our pattern");
         },
         "model.3DL",
         {".model.3DL.12-x.tmp", ".model.3DL.orbelo-Ab12C", ".model.3DL.orbelo-Ab12Cde",
          ".other.3DL.orbelo-Ab12Cd", "model.3DL"}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear_dir();
        // Runs after the directory was emptied, so each case starts from just the files it makes
        // itself.
        c.prepare();
        const common::WriteResult result = common::replace_file(path(c.file), "new content");
        EXPECT_TRUE(result.ok()) << result.reason();
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(read_bytes(c.file), "new content");
        EXPECT_EQ(names_in_dir(), c.names_after);
    }
}

TEST_F(ReplaceFile, ATemporaryStillBeingWrittenIsNotStale)
{
    write_bytes(".model.3DL.orbelo-Ab12Cd", "another save at work");
    const int busy = ::open(path(".model.3DL.orbelo-Ab12Cd").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    // The lock is what tells a save at work from one that was killed. flock belongs to the open
    // file, not to the process, so a lock held here also stops the save below in this same
    // process.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    EXPECT_TRUE(common::replace_file(path("model.3DL"), "new").ok());
    ::close(busy);
    EXPECT_EQ(names_in_dir(), (std::vector<std::string>{".model.3DL.orbelo-Ab12Cd", "model.3DL"}));
}

// Moving a new file over one name would leave the other name with the old content. Writing into
// the existing file keeps both names on it, so the link count stays 2.
TEST_F(ReplaceFile, AHardLinkStaysOneFile)
{
    write_bytes("model.3DL", "old");
    fs::create_hard_link(dir / "model.3DL", dir / "other name.3DL");
    ASSERT_TRUE(common::replace_file(path("model.3DL"), "new").ok());
    EXPECT_EQ(read_bytes("other name.3DL"), "new");
    EXPECT_EQ(fs::hard_link_count(dir / "model.3DL"), 2u);
    EXPECT_EQ(names_in_dir(), (std::vector<std::string>{"model.3DL", "other name.3DL"}));
}

TEST_F(ReplaceFile, ModeIsKeptOrGiven)
{
    struct Case {
        const char* name;
        std::optional<unsigned> old_mode;  // nullopt: no old file
        std::optional<unsigned> mode;
        unsigned expected;
    };
    // Fixed so that the result does not depend on the user's own mask: 0666 without 022 is 0644.
    // The mask belongs to the whole process.
    const mode_t mask = ::umask(022);
    const Case cases[] = {
        {"new file: 0666 less the umask", std::nullopt, std::nullopt, 0644},
        {"existing file keeps its own", 0640, std::nullopt, 0640},
        {"a program keeps its run bit", std::nullopt, 0755, 0755},
        {"the mode given replaces the old one", 0600, 0755, 0755},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_dir();
        // The mode is set by chmod, which the umask does not cut, unlike the mode of a newly made
        // file.
        if (c.old_mode) {
            write_bytes("file", "old");
            ::chmod(path("file").c_str(), *c.old_mode);
        }
        ASSERT_TRUE(common::replace_file(path("file"), "new", c.mode).ok());
        EXPECT_EQ(mode_of("file"), c.expected);
    }
    ::umask(mask);
}

// A full disk in the middle of a save: the old file is there byte for byte,
// and nothing else.
TEST_F(ReplaceFile, AFullDiskLeavesTheOldContent)
{
    const std::string old_content = "old content\r\n";
    // Too much for the 10 bytes left free, even if the 13 bytes of the old file are used again: 87
    // more would be needed. Parentheses matter here, since braces would make a string of two
    // characters.
    const std::string new_content(100, 'n');
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string file;
        std::optional<std::string> old_after;  // nullopt: no file after
        std::vector<std::string> names_after;
    };
    const Case cases[] = {
        {"beside the old file",
         [&] { write_bytes("model.3DL", old_content); },
         "model.3DL",
         old_content,
         {"model.3DL"}},
        {"in place, for a hard link",
         [&] {
             write_bytes("model.3DL", old_content);
             fs::create_hard_link(dir / "model.3DL", dir / "link.3DL");
         },
         "model.3DL",
         old_content,
         {"link.3DL", "model.3DL"}},
        {"in place, for the longest name",
         [&] { write_bytes(longest_name, old_content); },
         longest_name,
         old_content,
         {longest_name}},
        {"a new file", [] {}, "model.3DL", std::nullopt, {}},
        {"a new file with the longest name", [] {}, longest_name, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_dir();
        c.prepare();
        // Set after the preparation and lifted right after the save, so only the save itself meets
        // the full disk.
        common::simulate_free_space(10);
        const common::WriteResult result = common::replace_file(path(c.file), new_content);
        common::simulate_free_space(std::nullopt);
        EXPECT_EQ(result.error, ENOSPC);
        EXPECT_EQ(result.reason(), "No space left on device");
        // Where there was no old file, the empty list of names shows that none was left.
        if (c.old_after) {
            EXPECT_EQ(read_bytes(c.file), *c.old_after);
        }
        EXPECT_EQ(names_in_dir(), c.names_after);
    }
}

TEST_F(ReplaceFile, DiscardingLeavesTheOldContent)
{
    const char* const old_content = "old";
    write_bytes("model.3DL", old_content);
    // With a second name the file is written in place, so discarding can't just drop a temporary;
    // the old content has to be put back.
    fs::create_hard_link(dir / "model.3DL", dir / "link.3DL");
    {
        // The object is only opened and written before it goes out of scope, and that alone must
        // undo the save.
        common::ReplacingFile file;
        ASSERT_TRUE(file.open(path("model.3DL")).ok());
        ASSERT_TRUE(file.write("half of the new").ok());
    }
    EXPECT_EQ(read_bytes("model.3DL"), old_content);
    EXPECT_EQ(names_in_dir(), (std::vector<std::string>{"link.3DL", "model.3DL"}));
}

TEST_F(ReplaceFile, WhatIsNeverWritten)
{
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        // An errno value, or the library's own not_a_regular_file, which has no errno of its own
        // and so brings its own message.
        int error;
    };
    const Case cases[] = {
        {"a directory", path("folder"), EISDIR},
        {"a name ending in a slash", path("folder") + "/", EISDIR},
        // Opening a pipe without a reader would block the program.
        {"a named pipe", path("pipe"), common::not_a_regular_file},
        {"a missing directory", path("nowhere/file"), ENOENT},
        {"no name", "", ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::replace_file(c.path, "x").error, c.error);
    }
    // No refused save may leave a temporary, nor turn the pipe or the folder into a file.
    EXPECT_EQ(names_in_dir(), (std::vector<std::string>{"folder", "pipe"}));
    // The message says so, not "Invalid argument".
    EXPECT_EQ(common::replace_file(path("pipe"), "x").reason(), "Not a regular file");
}

TEST_F(ReplaceFile, AReadOnlyFileIsNotReplaced)
{
    // The superuser passes permission checks, so the refusal expected below would not come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write read-only files";
    write_bytes("model.3DL", "old");
    // The directory stays writable, so moving a new file over this one would succeed. The save has
    // to look at the rights of the file itself to refuse.
    fs::permissions(path("model.3DL"), fs::perms::owner_read);
    const common::WriteResult result = common::replace_file(path("model.3DL"), "new");
    EXPECT_EQ(result.reason(), "Permission denied");
    EXPECT_EQ(read_bytes("model.3DL"), "old");
}

}  // namespace
