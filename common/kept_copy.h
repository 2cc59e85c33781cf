#pragma once
// Before a file is written in place, a copy of its old content is made and
// synced to the disk, so that a kill in the middle of the writing leaves the
// old content on disk: beside the file (".NAME.orbelo-backup") where its
// folder may be written, else in the user's state folder. The copy is removed
// once the new content is on the disk, or once the old content is back. A
// copy that is still there afterwards was left by a save that was killed or
// whose file could not be put back; the programs show it to the user, who
// may put the old content back.

#include <string>
#include <string_view>
#include <vector>

#include "common/write_result.h"

namespace common {

struct KeptCopy {
    std::string target;  // the file that was being written in place
    std::string copy;    // the file that holds its old content
};

// $XDG_STATE_HOME/orbelo, else ~/.local/state/orbelo.
std::string state_folder();

// The copies left for `target` (after its links are followed), beside it or in
// the state folder. A copy that a running save still holds is not among them.
std::vector<KeptCopy> kept_copies_of(const std::string& target);

// Every copy in the state folder, and those beside each of `targets`.
std::vector<KeptCopy> kept_copies(const std::vector<std::string>& targets);

// Writes the copy's content into its target, in place (the target keeps its
// links, owner and mode), and removes the copy once that is on the disk. On a
// failure the copy stays.
WriteResult put_back(const KeptCopy& kept);

// Removes the copy (the user keeps the target as it is).
void remove_kept_copy(const KeptCopy& kept);

// For ReplacingFile: a copy being made or held while its target is written.
struct HeldCopy {
    int fd = -1;         // open and locked while the save runs
    KeptCopy names;      // names.copy is empty when nothing is held
    std::string record;  // in the state folder: the file naming the target
};

// Makes the copy of `content` for `target` and syncs it. On a failure (a
// full disk) nothing of it is left and the error is returned.
int hold_copy(const std::string& target, std::string_view content, HeldCopy& held);

// Ends the save: the copy is removed (`remove`) or left for the user, and its
// lock is given up either way.
void release_copy(HeldCopy& held, bool remove);

}  // namespace common
