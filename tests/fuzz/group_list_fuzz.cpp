// Feeds arbitrary bytes to the installer as the content of "pm_ini.inf" and
// builds the program manager's command text from it, for both languages and
// a target directory that itself holds markers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"
#include "setup/program_group.h"
#include "tests/fuzz/fuzz_sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& root = fuzz::sandbox();
    fuzz::write_file(root / "pm_ini.inf", std::string_view(reinterpret_cast<const char*>(data), size));
    for (const setup::SetupLanguage language :
         {setup::SetupLanguage::English, setup::SetupLanguage::German}) {
        platform::headless::reset();
        setup::SetupState state;
        state.source_dir = root.string() + "/";
        state.install_dir = "/home/u/@@3d@#1/";
        const platform::CommandText commands = setup::build_group_commands(state, language);
        fuzz::require(!state.abort_requested || commands.empty(), "group list",
                      "a refused file yields no commands");
    }
    return 0;
}
