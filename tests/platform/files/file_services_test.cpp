/*
 * Runs the file services on real files and compares attributes, directory creation and time stamps
 * with known values. Each test gets an empty directory from SetUp and loses it in TearDown. The
 * tests name files by bare names, which path() places below that directory, so nothing outside it
 * is touched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/file_services.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FileServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time apart. An id can come round
        // again, hence the removal of leftovers next.
        dir_ = fs::temp_directory_path() / ("orbelo-files-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // Deleting the contents needs the owner's rights on the directory, so they are added back
        // first.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void touch(const std::string& name) const { std::ofstream(path(name)) << "x"; }
    fs::path dir_;
};

TEST_F(FileServices, AttributesOfFilesDirectoriesAndMissingNames)
{
    touch("plain.txt");
    touch(".hidden");
    touch("locked.txt");
    fs::create_directory(path("sub"));
    fs::permissions(path("locked.txt"),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    struct Case {
        const char* name;
        std::optional<unsigned> attributes;
    };
    const bool root = ::geteuid() == 0;  // root may write everywhere, so nothing is read-only
    // An ordinary file has the value 0, which must stay distinct from no value for a missing name.
    const Case cases[] = {
        {"plain.txt", 0u},
        {".hidden", attribute_hidden},
        {"locked.txt", root ? 0u : attribute_read_only},
        {"sub", attribute_directory},
        {"missing", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(file_attributes(path(c.name)), c.attributes) << c.name;
}

TEST_F(FileServices, CreatesOneLevelOnly)
{
    EXPECT_TRUE(create_directory(path("one")));
    EXPECT_EQ(file_attributes(path("one")), attribute_directory);
    EXPECT_FALSE(create_directory(path("one"))) << "an existing name";
    EXPECT_FALSE(create_directory(path("two/three"))) << "a missing parent";
    EXPECT_FALSE(create_directory(""));
}

TEST_F(FileServices, StampPacksLocalDateAndTime)
{
    touch("dated.txt");
    std::tm when{};
    when.tm_year = 1995 - 1900;
    when.tm_mon = 5;
    when.tm_mday = 30;
    when.tm_hour = 14;
    when.tm_min = 30;
    when.tm_sec = 22;
    // A negative value lets mktime work out whether summer time applies on that day.
    when.tm_isdst = -1;
    const utimbuf times{std::mktime(&when), std::mktime(&when)};
    ASSERT_EQ(::utime(path("dated.txt").c_str(), &times), 0);
    const std::optional<FileStamp> stamp = last_write_stamp(path("dated.txt"));
    ASSERT_TRUE(stamp);
    // Years count from 1980, so 1995 is 15, and June is 6 although tm_mon counts it as 5: 7680 +
    // 192 + 30 = 7902.
    EXPECT_EQ(stamp->date, (15 << 9) | (6 << 5) | 30);
    // Seconds are stored in steps of two, so 22 becomes 11: 28672 + 960 + 11 = 29643.
    EXPECT_EQ(stamp->time, (14 << 11) | (30 << 5) | 11);
    EXPECT_TRUE(last_write_stamp(dir_.string())) << "directories have a stamp too";
    EXPECT_FALSE(last_write_stamp(path("missing")));
}

}  // namespace
}  // namespace platform
