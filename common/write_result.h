#pragma once
// The outcome of writing a file for the user, with the system's reason.

#include <string>

namespace common {

struct WriteResult {
    int error = 0;  // the system's error number of the first failure; 0 when written
    // Not empty when a file written in place could not be given its old
    // content back: it may be damaged, and its old content is kept here.
    std::string kept_copy = {};
    bool ok() const { return error == 0; }
    bool damaged() const { return !kept_copy.empty(); }
    // The system's text for the failure, for example "No space left on device".
    std::string reason() const;
};

// Not one of the system's error numbers: the file is a pipe, a device or a
// socket, which is never opened since it could block or never end.
inline constexpr int not_a_regular_file = -1;
// Nor this: a symbolic link in a folder that everybody may write (such as
// /tmp) that neither the user nor the folder's owner made. The system itself
// refuses to follow such a link, so that nobody can plant one there that
// redirects another user's output onto a file of theirs.
inline constexpr int foreign_link = -2;
// Nor this: a copy of the file's old content, left by a save that did not
// end, is still there; the user decides first what becomes of it.
inline constexpr int copy_left_by_interrupted_save = -3;

// The system's text for an error number ("Not a regular file" for the one
// above); empty for 0.
std::string error_reason(int error);

}  // namespace common
