#pragma once
// Files written for the user (models, views, exports, the settings file,
// installed files) take the place of the old one only once the new content
// is completely written, so that a full disk, a kill or a fault never leaves
// a truncated file.
//
// The content goes into a hidden file beside the target, ".NAME.orbelo-XXXXXX",
// which is synced and renamed over it. Where no such file can be made (a
// directory the user may not write, a name too long for the extra letters),
// where the target has more than one link (a rename would break the link) or
// where the new file cannot take the target's owner, the target is written in
// place instead. Then a copy of its old content is made and synced first (see
// kept_copy.h); when that copy cannot be made, nothing is written. The target
// keeps its links, owner and mode, and gets its old content back when the new
// one cannot be written completely.
//
// An installer never writes in place: it replaces by rename also where that
// breaks a hard link (the other names keep the old file, as a package
// manager leaves them) and fails where no file can be made beside the target.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/kept_copy.h"
#include "common/write_result.h"

namespace common {

// The letters between a target's name and the random part of its temporary file.
inline constexpr std::string_view temporary_marker = ".orbelo-";

enum class Placement { RenameOrInPlace, RenameOnly };

// A last-write time, as the system keeps it: seconds since 1970 and the
// nanoseconds within that second.
struct LastWriteTime {
    long long seconds = 0;
    long nanoseconds = 0;
};

class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Discards whatever was not committed.
    ~ReplacingFile();

    // Prepares the replacement of `path` (a symbolic link is followed and
    // stays a link, unless it is a foreign link). `mode` gives the new file's permission bits; without it
    // an existing file keeps its own and a new one gets 0666 less the umask.
    // A directory, a device, a named pipe or a file the user may not write is
    // refused. Temporary files of the same target left by a save that was
    // killed are removed here.
    WriteResult open(const std::string& path, std::optional<unsigned> mode = std::nullopt,
                     Placement placement = Placement::RenameOrInPlace);

    // Appends bytes to the new content. A failure is kept and also returned
    // by commit.
    WriteResult write(std::string_view bytes);

    // The new file's last-write time, set before it takes the target's
    // place (a copy that keeps its source's time, as "cp -p" does).
    void set_last_write_time(LastWriteTime time) { last_write_time_ = time; }

    // Makes the new content durable and puts it in place. On any failure the
    // target is as it was before open (or absent, when it did not exist).
    WriteResult commit();

    // Gives up: the target keeps (or gets back) its old content.
    void discard();

private:
    // Puts the old content back after a failed save in place; false when
    // that failed too (the copy is then left for the user).
    bool restore_old_content();
    // Gives up; the error number is kept, and the kept copy named when the
    // old content could not be put back.
    WriteResult give_up(int error);

    int fd_ = -1;
    int error_ = 0;
    std::string target_;
    std::string temporary_;  // empty when writing in place
    std::optional<unsigned> mode_;
    std::optional<LastWriteTime> last_write_time_;
    bool created_target_ = false;    // in place on a file that open created
    std::string old_content_;        // in place: what to write back on failure
    HeldCopy copy_;                  // in place: the old content on the disk
    bool changed_in_place_ = false;  // the target's old content is no longer whole
    std::size_t written_ = 0;
};

// open, write and commit in one step.
WriteResult replace_file(const std::string& path, std::string_view bytes,
                         std::optional<unsigned> mode = std::nullopt,
                         Placement placement = Placement::RenameOrInPlace);

// Whether a symbolic link of `link_owner` in a folder of `folder_owner` with
// the permission bits `folder_mode` is followed for `user`: as the system's
// protection of links does, not in a sticky folder that everybody may write
// unless the user or the folder's owner made it.
bool may_follow_link(unsigned link_owner, unsigned folder_mode, unsigned folder_owner, unsigned user);

// The steps of a save in place at which a test may make the disk fail.
enum class WriteStep {
    KeepCopy,      // writing the copy of the old content
    WriteInPlace,  // in the middle of each write, after half of its bytes
    SyncInPlace,   // syncing the new content
    PutBack,       // writing the old content back after a failure
};

// For tests: `fault` is asked before each step and returns the error number
// the step fails with (0: it works). It may also stop there, as a kill
// would. An empty function ends the faults.
void inject_write_faults(std::function<int(WriteStep)> fault);

// For tests: a disk with `bytes` free. Every file written by ReplacingFile
// may grow that far beyond its size at open; a write past it fails with
// ENOSPC, as on a full disk. nullopt restores the real disk.
void simulate_free_space(std::optional<std::size_t> bytes);

}  // namespace common
