#pragma once
// A byte-for-byte copy of a regular file that replaces its destination as
// every written file does (replace_file.h): completely or not at all.

#include <string>

#include "common/replace_file.h"

namespace common {

struct CopyOptions {
    // The source's permission bits, and the owner's read and write besides,
    // so that a later copy can replace the file.
    bool keep_permissions = false;
    // The source's last-write time, as "cp -p" keeps it.
    bool keep_last_write_time = false;
    Placement placement = Placement::RenameOrInPlace;
};

struct CopyResult {
    enum class Step { Open, Read, Create, Write };
    int error = 0;  // the system's error number, or not_a_regular_file; 0 when copied
    Step step = Step::Open;
    bool ok() const { return error == 0; }
    // The path the failure concerns: the source for Open and Read.
    const std::string& path(const std::string& source, const std::string& destination) const
    {
        return step == Step::Open || step == Step::Read ? source : destination;
    }
};

CopyResult copy_file(const std::string& source, const std::string& destination,
                     const CopyOptions& options = {});

}  // namespace common
