#pragma once
// The files the desktop integration writes, copies and removes: every file
// through a common::ReplacingFile (complete or not at all), every failure
// kept as one line for the report, and the paths examined without an
// exception whatever the system answers (a name too long, no right, a loop
// of links).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::desktop {

// What went wrong, one line each: "Cannot write PATH: reason (error N)".
struct Problems {
    std::vector<std::string> lines;
    void add(std::string_view what, const std::filesystem::path& path, int error);
};

// Makes the directory and its parents; false (and a problem) when it cannot.
bool make_directories(Problems& problems, const std::filesystem::path& directory);

// `text` as the whole new content of `path`, its directory made when missing.
bool write_text_file(Problems& problems, const std::filesystem::path& path, std::string_view text);

// A byte-for-byte copy of a regular file into `to`.
bool copy_regular_file(Problems& problems, const std::filesystem::path& from,
                       const std::filesystem::path& to);

// The whole content of a regular file, at most `limit` bytes; empty when it
// cannot be read (a problem then, unless the file is simply missing).
std::string read_small_file(Problems& problems, const std::filesystem::path& path, std::size_t limit);

// Removes a file or an empty directory; a missing one is no problem.
void remove_path(Problems& problems, const std::filesystem::path& path);

// The entries of a directory; none when it cannot be read (missing, or not a
// directory, is no problem).
std::vector<std::filesystem::path> directory_entries(Problems& problems,
                                                     const std::filesystem::path& directory);

// True for a regular file (links followed); false for anything else and on any error.
bool is_plain_file(const std::filesystem::path& path);

// A program named without a directory, as the system finds it on PATH; empty when not found.
std::filesystem::path find_on_path(std::string_view name);

// Runs a helper program without a shell and waits for it; its output and a
// failure do not matter (the menu works without it, only less well).
void run_quietly(const std::vector<std::string>& command);

}  // namespace platform::desktop
