// Feeds arbitrary bytes to the installer as the content of "install.inf" and
// runs the whole file step on the headless backend: copies, literal texts,
// version questions (answered Yes), progress and messages. Every path the
// installer makes is one of its directories (source, target, configuration
// and library directory) followed by a text of the input, so a directory
// deeper in the sandbox than the input has characters keeps even a line that
// climbs out with ".." inside it: three characters ("../") go one level up.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/headless/headless.h"
#include "setup/install_files.h"
#include "tests/fuzz/fuzz_sandbox.h"

namespace {

namespace fs = std::filesystem;

// The longest input run; scripts/fuzz gives libFuzzer the same -max_len.
constexpr std::size_t max_input = 2048;

// The files of the distribution that the seeds name, one line each.
const char* const shipped[] = {"Orbelo",       "slideshow",    "orbelo-help", "3DLOGO.3DL",
                               "infoengl.txt", "infodeut.txt", "Voduvud.eru", "Vuvidiv.avu"};

void empty_directory(const fs::path& dir)
{
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(dir, ignored);
}

// More levels than an input can climb, with room for the longest input below.
const fs::path& deep_directory()
{
    static const fs::path deep = [] {
        fs::path dir = fuzz::sandbox();
        for (std::size_t level = 0; level < max_input / 3 + 4; ++level)
            dir /= "d";
        fs::create_directories(dir);
        return dir;
    }();
    return deep;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > max_input)
        return -1;
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    const fs::path& root = deep_directory();
    static const bool sources_made = [&] {
        fs::create_directories(root / "dist");
        for (const char* name : shipped)
            fuzz::write_file(root / "dist" / name, name);
        // The configuration and library directories lie as deep as the rest.
        ::setenv("HOME", root.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        return true;
    }();
    (void)sources_made;
    empty_directory(root / "target");
    empty_directory(root / "config");
    empty_directory(root / ".local");
    fuzz::write_file(root / "dist" / "install.inf", list);

    platform::headless::reset();
    setup::SetupState state;
    state.source_dir = (root / "dist").string();
    state.install_dir = (root / "target").string();
    setup::install_files(state, size % 2 == 0 ? setup::SetupLanguage::English : setup::SetupLanguage::German);
    return 0;
}
