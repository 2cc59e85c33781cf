// Feeds arbitrary bytes to the installer as the content of "install.inf" and
// runs the whole file step on the headless backend: copies, literal texts,
// version questions (answered Yes), progress and messages. Sources and
// targets stay inside the fuzz sandbox; inputs that climb out of it with ".."
// are not run.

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

// The files of the distribution that the seeds name, one line each.
const char* const shipped[] = {"Orbelo",       "slideshow",    "orbelo-help", "3DLOGO.3DL",
                               "infoengl.txt", "infodeut.txt", "Voduvud.eru", "Vuvidiv.avu"};

void empty_directory(const fs::path& dir)
{
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(dir, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    if (list.find("..") != std::string_view::npos)
        return -1;
    const fs::path& root = fuzz::sandbox();
    static const bool sources_made = [&] {
        fs::create_directories(root / "dist");
        for (const char* name : shipped)
            fuzz::write_file(root / "dist" / name, name);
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
