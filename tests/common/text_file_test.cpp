/*
 * Reads and writes small files through common::read_text_file and common::write_text_file and
 * compares status, text, encoding and bytes on the disk. Each test runs in a fresh directory from
 * TempDir, so a listing of that directory also shows whether a write left anything extra behind.
 * Input and results mostly pass through the fixture's raw write_bytes and read_bytes, so a
 * conversion error in one function is not hidden by the same error in the other. Text in memory is
 * UTF-8, while the file may hold Windows-1252.
 */
#include "common/text_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class TextFile : public common_test::TempDir {};

struct LengthCase {
    const char* name;
    std::size_t size;
    std::size_t limit;
    common::ReadStatus status;
};

TEST_F(TextFile, LengthLimitCountsFileBytes)
{
    // The cases with 32760 and 32761 bytes fix common::max_text_bytes from both sides: changing it
    // by one makes one of them fail.
    const LengthCase cases[] = {
        {"empty file", 0, common::max_text_bytes, common::ReadStatus::Ok},
        {"exactly the limit", 32760, common::max_text_bytes, common::ReadStatus::Ok},
        {"one byte more", 32761, common::max_text_bytes, common::ReadStatus::TooLong},
        {"far beyond", 100000, common::max_text_bytes, common::ReadStatus::TooLong},
        {"small limit", 11, 10, common::ReadStatus::TooLong},
    };
    for (const auto& c : cases) {
        // High bytes grow to two UTF-8 bytes each; the limit is on the file.
        write_bytes("f.txt", std::string(c.size, '\xE9'));
        const auto result = common::read_text_file(path("f.txt"), c.limit);
        EXPECT_EQ(result.status, c.status) << c.name;
        // At the limit, 32760 file bytes become 65520 bytes of text and are still accepted. A file
        // that is too long gives no text at all, not its first part.
        if (c.status == common::ReadStatus::Ok) {
            EXPECT_EQ(result.text.size(), 2 * c.size) << c.name;
        } else {
            EXPECT_TRUE(result.text.empty()) << c.name;
        }
    }
}

TEST_F(TextFile, DecodesWindows1252)
{
    // The literal is split before the "e" because e is a hex digit: unsplit, the compiler would
    // read \xDFe as one escape. Byte 80 is the euro sign in Windows-1252 but a control character
    // in Latin-1, so it tells the two apart.
    write_bytes("info.txt", "Gr\xFC\xDF"
                            "e \x80\r\n");
    const auto result = common::read_text_file(path("info.txt"));
    ASSERT_EQ(result.status, common::ReadStatus::Ok);
    EXPECT_EQ(result.text, "Gr\xC3\xBC\xC3\x9F"
                           "e \xE2\x82\xAC\r\n");
}

TEST_F(TextFile, WhatCannotBeRead)
{
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    write_bytes("plain", "x");
    // A path through a plain file fails in the system with ENOTDIR, not ENOENT, yet both count as
    // NotFound. ReadError is for things that exist but are not regular files.
    struct Case {
        const char* name;
        std::string path;
        common::ReadStatus status;
    } cases[] = {
        {"missing file", path("missing.txt"), common::ReadStatus::NotFound},
        {"missing directory", path("nowhere/file.txt"), common::ReadStatus::NotFound},
        {"file used as a directory", path("plain/file.txt"), common::ReadStatus::NotFound},
        {"directory", path("folder"), common::ReadStatus::ReadError},
        // A named pipe without a writer must not block the reader.
        {"named pipe", path("pipe"), common::ReadStatus::ReadError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::read_text_file(c.path).status, c.status) << c.name;
}

TEST_F(TextFile, WritesWindows1252UnlessOnlyUtf8HoldsTheText)
{
    struct Case {
        const char* name;
        std::string text;
        // The encoding asked for, which the bytes written need not follow: the second case asks
        // for Windows-1252 and gets UTF-8.
        common::TextEncoding encoding;
        std::string bytes;
    };
    const Case cases[] = {
        {"umlaut and euro sign in Windows-1252", "\xC3\xA4\xE2\x82\xAC\r\n",
         common::TextEncoding::Windows1252, "\xE4\x80\r\n"},
        // Before, the Japanese character became "?" and the file name was lost.
        {"with a Japanese character all in UTF-8", "\xC3\xA4\xE2\x82\xAC\xE6\x97\xA5\r\n",
         common::TextEncoding::Windows1252, "\xC3\xA4\xE2\x82\xAC\xE6\x97\xA5\r\n"},
        {"a file read as UTF-8 stays UTF-8", "\xC3\xA4\r\n", common::TextEncoding::Utf8, "\xC3\xA4\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(common::write_text_file(path("out.txt"), c.text, c.encoding).ok());
        EXPECT_EQ(read_bytes("out.txt"), c.bytes);
        const common::TextReadResult read = common::read_text_file(path("out.txt"));
        EXPECT_EQ(read.text, c.text);
        // Equal bytes and text mean UTF-8 only because every case holds a character outside ASCII.
        // A pure ASCII case would be the same in both encodings and could not be judged this way.
        EXPECT_EQ(read.encoding,
                  c.bytes == c.text ? common::TextEncoding::Utf8 : common::TextEncoding::Windows1252)
            << "read back as it was written";
    }
}

TEST_F(TextFile, AShorterTextLeavesNoTailOfTheOldOne)
{
    // Without truncation, 996 of the 1000 old bytes would follow the 4 new ones.
    write_bytes("3d_ini.dat", std::string(1000, 'x'));
    ASSERT_TRUE(common::write_text_file(path("3d_ini.dat"), "10\r\n").ok());
    EXPECT_EQ(read_bytes("3d_ini.dat"), "10\r\n");
}

TEST_F(TextFile, ReplacingKeepsPermissionsAndLeavesNoTemporary)
{
    write_bytes("model.3dl", "old");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a mode that
    // is not carried over shows up.
    fs::permissions(path("model.3dl"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(common::write_text_file(path("model.3dl"), "new").ok());
    EXPECT_EQ(read_bytes("model.3dl"), "new");
    EXPECT_EQ(fs::status(path("model.3dl")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"model.3dl"});
}

TEST_F(TextFile, WritingCreatesANewFile)
{
    ASSERT_TRUE(common::write_text_file(path("new.3dl"), "data").ok());
    EXPECT_EQ(read_bytes("new.3dl"), "data");
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"new.3dl"});
}

TEST_F(TextFile, WritingFollowsASymbolicLink)
{
    write_bytes("real.3dl", "old");
    fs::create_symlink(dir / "real.3dl", dir / "link.3dl");
    ASSERT_TRUE(common::write_text_file(path("link.3dl"), "new").ok());
    // Looks at the link itself: a rename over the link's own name would have left a regular file
    // here and the old content in real.3dl.
    EXPECT_TRUE(fs::is_symlink(dir / "link.3dl"));
    EXPECT_EQ(read_bytes("real.3dl"), "new");
}

// A write that runs out of room (here: the file size limit) must leave the
// old file whole and take its temporary away again.
TEST_F(TextFile, FailedReplacementKeepsTheOldFile)
{
    write_bytes("model.3dl", "old content");
    // 16 times the limit set below, so the write breaks off partway. SIGXFSZ has to be ignored
    // first, as by default it ends the process; ignored, the write fails with EFBIG instead.
    const std::string big(64 * 1024, 'x');
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered. An ordinary user could not raise a lowered hard limit again.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is stored and checked only after the limit is restored, since the limit holds
    // for the whole process, including any report file the test run writes.
    const bool written = common::write_text_file(path("model.3dl"), big).ok();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(read_bytes("model.3dl"), "old content");
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"model.3dl"});
}

TEST_F(TextFile, WriteFailuresAreReported)
{
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(common::write_text_file(path("nowhere/file.txt"), "x").ok());
    EXPECT_FALSE(common::write_text_file(path("folder"), "x").ok());
    EXPECT_FALSE(common::write_text_file("", "x").ok());
    // The failed writes neither replaced the folder nor created the missing one on the way.
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"folder"});
}

TEST_F(TextFile, ReadOnlyFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write read-only files";
    write_bytes("model.3dl", "old");
    // The directory stays writable, so a rename over the file would succeed; the refusal has to
    // come from the file's own mode.
    fs::permissions(path("model.3dl"), fs::perms::owner_read);
    EXPECT_FALSE(common::write_text_file(path("model.3dl"), "new").ok());
    EXPECT_EQ(read_bytes("model.3dl"), "old");
}

}  // namespace
