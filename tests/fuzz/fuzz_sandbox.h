#pragma once
// A private directory for the fuzz targets that read and write real files: it
// becomes the current directory, the home and the configuration directory, so
// nothing a fuzzed input names can reach the files of the user running it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace fuzz {

// Made once per process; libFuzzer runs every input in the same process.
inline const std::filesystem::path& sandbox()
{
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbelo-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        const std::filesystem::path made = pattern;
        std::filesystem::create_directories(made / "config");
        ::setenv("HOME", made.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (made / "config").c_str(), 1);
        std::filesystem::current_path(made);
        return made;
    }();
    return dir;
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void require(bool holds, const char* reader, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "%s: %s\n", reader, what);
        std::abort();
    }
}

}  // namespace fuzz
