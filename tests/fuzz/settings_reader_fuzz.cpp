// Feeds arbitrary bytes to the settings reader as the content of "3d_ini.dat"
// and checks that what it read survives a save and a second read unchanged:
// the settings file is the only memory the viewer has between two runs. A
// file that is no settings file is never written.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"
#include "tests/fuzz/fuzz_sandbox.h"
#include "viewer/settings_file.h"
#include "viewer/shell/show_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::write_file(fuzz::sandbox() / "3d_ini.dat",
                     std::string_view(reinterpret_cast<const char*>(data), size));
    platform::headless::reset();
    viewer::Program first;
    viewer::use_message_boxes(first);
    viewer::load_settings(first);
    const std::size_t told_at_start = platform::headless::message_boxes().size();
    const bool written = viewer::save_settings(first);
    if (first.settings_file_unreadable) {
        // A file that is no settings file was reported at the start and
        // stays exactly as it was.
        fuzz::require(!written, "settings reader", "a file that is no settings file was overwritten");
        fuzz::require(fuzz::read_file(fuzz::sandbox() / "3d_ini.dat") ==
                          std::string_view(reinterpret_cast<const char*>(data), size),
                      "settings reader", "a file that is no settings file changed");
        return 0;
    }
    fuzz::require(written && platform::headless::message_boxes().size() == told_at_start, "settings reader",
                  "the save was refused");

    viewer::Program second;
    viewer::load_settings(second);
    const std::string saved = viewer::settings_text(first);
    const std::string again = viewer::settings_text(second);
    if (again != saved)
        std::fprintf(stderr, "saved:\n%s\nread back:\n%s\n", saved.c_str(), again.c_str());
    fuzz::require(again == saved, "settings reader", "saved settings read back differently");
    return 0;
}
