// Saves in place (a hard link, a folder the user may not write): the old
// content is kept on the disk first, and every fault or kill leaves the file
// old, new, or damaged with its old content in a named copy.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/kept_copy.h"
#include "common/replace_file.h"
#include "tests/common/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::WriteStep;

const std::string old_content = "old content of the model\r\n";
const std::string new_content(4000, 'n');

enum class InPlace { HardLink, ReadOnlyFolder };

class SaveInPlace : public common_test::TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        state = common_test::make_temp_dir("orbelo-state");
        ASSERT_FALSE(state.empty());
        const char* before = std::getenv("XDG_STATE_HOME");
        state_before = before ? std::optional<std::string>(before) : std::nullopt;
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    }
    void TearDown() override
    {
        common::inject_write_faults({});
        common::simulate_free_space(std::nullopt);
        if (state_before)
            ::setenv("XDG_STATE_HOME", state_before->c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
        common_test::remove_temp_dir(state);
        TempDir::TearDown();
    }

    void prepare(InPlace kind)
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(dir))
            fs::remove_all(entry.path());
        fs::remove_all(state);
        fs::create_directory(state);
        write_bytes("model.3DL", old_content);
        if (kind == InPlace::HardLink)
            fs::create_hard_link(dir / "model.3DL", dir / "link.3DL");
        else
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }

    std::string content_of(const std::string& file) const
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> copies() const
    {
        std::vector<std::string> found;
        for (const common::KeptCopy& kept : common::kept_copies_of(path("model.3DL")))
            found.push_back(kept.copy);
        return found;
    }

    fs::path state;
    std::optional<std::string> state_before;
};

const char* kind_name(InPlace kind) { return kind == InPlace::HardLink ? "hard link" : "read-only folder"; }

// Where the copy goes: beside the file when its folder may be written.
TEST_F(SaveInPlace, TheOldContentIsOnTheDiskWhileTheFileIsWritten)
{
    struct Case {
        InPlace kind;
        std::string copy_folder;
    };
    const Case cases[] = {{InPlace::HardLink, dir.string()},
                          {InPlace::ReadOnlyFolder, (state / "orbelo").string()}};
    for (const Case& c : cases) {
        // The superuser may write into a read-only folder.
        if (c.kind == InPlace::ReadOnlyFolder && ::geteuid() == 0)
            continue;
        SCOPED_TRACE(kind_name(c.kind));
        prepare(c.kind);
        std::vector<std::string> seen;
        std::string copy_content;
        common::inject_write_faults([&](WriteStep step) {
            if (step == WriteStep::WriteInPlace && seen.empty()) {
                // Seen from another program: the save is still running.
                EXPECT_TRUE(copies().empty());
                for (const auto& entry : fs::directory_iterator(c.copy_folder))
                    if (entry.path().filename().string().find("model.3DL") != std::string::npos &&
                        !entry.path().string().ends_with(".target") && entry.path() != dir / "model.3DL")
                        seen.push_back(entry.path().string());
                if (!seen.empty())
                    copy_content = content_of(seen.front());
            }
            return 0;
        });
        const common::WriteResult result = common::replace_file(path("model.3DL"), new_content);
        common::inject_write_faults({});
        EXPECT_TRUE(result.ok()) << result.reason();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(copy_content, old_content);
        EXPECT_FALSE(fs::exists(seen.front())) << "removed once the new content is on the disk";
        EXPECT_TRUE(copies().empty());
        EXPECT_EQ(read_bytes("model.3DL"), new_content);
    }
}

TEST_F(SaveInPlace, AFaultLeavesTheOldContentOrANamedCopy)
{
    struct Case {
        const char* name;
        std::optional<WriteStep> failing;
        bool put_back_fails;
        std::optional<std::size_t> free_space;
        int error;
        bool damaged;
    };
    const Case cases[] = {
        // Nothing is written when the old content cannot be kept first.
        {"the copy cannot be made", WriteStep::KeepCopy, false, std::nullopt, EIO, false},
        {"a full disk has no room for the copy", std::nullopt, false, 10, ENOSPC, false},
        // Half of the new content was on the disk: a 180,054-byte mix before.
        {"a short write, then failing writes", WriteStep::WriteInPlace, false, std::nullopt, EIO, false},
        {"the sync fails", WriteStep::SyncInPlace, false, std::nullopt, EIO, false},
        // "Nothing was saved" was said while the file held half the new text.
        {"the old content cannot be put back either", WriteStep::WriteInPlace, true, std::nullopt, EIO, true},
    };
    for (const InPlace kind : {InPlace::HardLink, InPlace::ReadOnlyFolder}) {
        if (kind == InPlace::ReadOnlyFolder && ::geteuid() == 0)
            continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind_name(kind)) + ": " + c.name);
            prepare(kind);
            common::inject_write_faults([&c](WriteStep step) {
                if (step == c.failing || (c.put_back_fails && step == WriteStep::PutBack))
                    return EIO;
                return 0;
            });
            common::simulate_free_space(c.free_space);
            const common::WriteResult result = common::replace_file(path("model.3DL"), new_content);
            common::simulate_free_space(std::nullopt);
            common::inject_write_faults({});
            EXPECT_EQ(result.error, c.error);
            EXPECT_EQ(result.damaged(), c.damaged);
            if (!c.damaged) {
                EXPECT_EQ(read_bytes("model.3DL"), old_content);
                EXPECT_TRUE(copies().empty());
                continue;
            }
            EXPECT_NE(read_bytes("model.3DL"), old_content);
            EXPECT_EQ(content_of(result.kept_copy), old_content);
            const std::vector<common::KeptCopy> left = common::kept_copies_of(path("model.3DL"));
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left[0].copy, result.kept_copy);
            // A later save in place does not write over the only old content.
            EXPECT_EQ(common::replace_file(path("model.3DL"), "later").error,
                      common::copy_left_by_interrupted_save);
            EXPECT_EQ(content_of(result.kept_copy), old_content);
            ASSERT_TRUE(common::put_back(left[0]).ok());
            EXPECT_EQ(read_bytes("model.3DL"), old_content);
            EXPECT_TRUE(copies().empty());
        }
    }
}

// In place the file keeps its mode: a writable file of another user may not
// be changed with fchmod, and its save failed with "Operation not permitted".
TEST_F(SaveInPlace, TheFileKeepsItsMode)
{
    prepare(InPlace::HardLink);
    ::chmod(path("model.3DL").c_str(), 0606);
    ASSERT_TRUE(common::replace_file(path("model.3DL"), "new", 0644).ok());
    struct stat info {};
    ::stat(path("model.3DL").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0606u);
}

// kill -9 at each step of the save, in a child process: afterwards the file is
// old or new, or its old content is in a copy that is found and put back.
TEST_F(SaveInPlace, AKillLeavesTheOldContentSomewhere)
{
    struct Case {
        const char* name;
        WriteStep step;
        bool copy_left;
    };
    const Case cases[] = {
        {"while the copy is written", WriteStep::KeepCopy, false},
        {"in the middle of the new content", WriteStep::WriteInPlace, true},
        {"before the sync", WriteStep::SyncInPlace, true},
    };
    for (const InPlace kind : {InPlace::HardLink, InPlace::ReadOnlyFolder}) {
        if (kind == InPlace::ReadOnlyFolder && ::geteuid() == 0)
            continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind_name(kind)) + ": " + c.name);
            prepare(kind);
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(ready[0]);
                common::inject_write_faults([&](WriteStep step) {
                    if (step == c.step) {
                        const char byte = 1;
                        [[maybe_unused]] const ssize_t told = ::write(ready[1], &byte, 1);
                        for (;;)
                            ::pause();
                    }
                    return 0;
                });
                common::replace_file(path("model.3DL"), new_content);
                ::_exit(3);
            }
            ::close(ready[1]);
            char byte = 0;
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
            ::close(ready[0]);
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));

            const std::string after = read_bytes("model.3DL");
            const std::vector<common::KeptCopy> left = common::kept_copies_of(path("model.3DL"));
            EXPECT_EQ(left.size(), c.copy_left ? 1u : 0u);
            if (left.empty()) {
                EXPECT_TRUE(after == old_content || after == new_content);
                // What the killed save began is cleared away by the next one.
                fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
                fs::remove(dir / "link.3DL");
                ASSERT_TRUE(common::replace_file(path("model.3DL"), "next").ok());
                EXPECT_EQ(names_in_dir(), std::vector<std::string>{"model.3DL"});
                continue;
            }
            EXPECT_EQ(content_of(left[0].copy), old_content);
            ASSERT_TRUE(common::put_back(left[0]).ok());
            EXPECT_EQ(read_bytes("model.3DL"), old_content);
            EXPECT_TRUE(copies().empty());
        }
    }
}

TEST_F(SaveInPlace, LinksAreFollowedOnlyWhereTheSystemWouldFollowThem)
{
    struct Case {
        const char* name;
        unsigned link_owner;
        unsigned folder_mode;
        unsigned folder_owner;
        bool followed;
    };
    const unsigned user = 1000;
    const unsigned other = 1001;
    const Case cases[] = {
        {"the user's own link in /tmp", user, 01777, 0, true},
        {"the folder owner's link in /tmp", 0, 01777, 0, true},
        // Planted by another user: out.png -> ~/precious.txt was replaced by a picture.
        {"another user's link in /tmp", other, 01777, 0, false},
        {"another user's link in a sticky shared folder of the user", other, 01777, user, false},
        {"another user's link in a folder that is not sticky", other, 0777, 0, true},
        {"another user's link in a sticky folder only its owner writes", other, 01755, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::may_follow_link(c.link_owner, c.folder_mode, c.folder_owner, user), c.followed);
    }

    // On the disk: the user's own link in a sticky folder that everybody may
    // write is followed and stays a link.
    fs::create_directory(dir / "shared");
    ::chmod(path("shared").c_str(), 01777);
    write_bytes("precious.txt", "mine");
    fs::create_symlink(dir / "precious.txt", dir / "shared" / "out.png");
    ASSERT_TRUE(common::replace_file(path("shared/out.png"), "picture").ok());
    EXPECT_TRUE(fs::is_symlink(dir / "shared" / "out.png"));
    EXPECT_EQ(read_bytes("precious.txt"), "picture");
    // Another user's link there is refused; only the superuser can plant one here.
    if (::geteuid() != 0)
        return;
    write_bytes("precious.txt", "mine");
    ASSERT_EQ(::lchown(path("shared/out.png").c_str(), 65534, 65534), 0);
    const common::WriteResult result = common::replace_file(path("shared/out.png"), "picture");
    EXPECT_EQ(result.error, common::foreign_link);
    EXPECT_EQ(result.reason(), "Not following a link that another user made in a shared folder");
    EXPECT_EQ(read_bytes("precious.txt"), "mine");
}

}  // namespace
