#pragma once
// The version of Orbelo, the project's version in the build, which every
// program gives for --version.

namespace common {

extern const char* const program_version;

}  // namespace common
