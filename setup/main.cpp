// The installer: copies the distribution into a directory of the user's
// choice and adds its menu entries. Its command line is read before the
// window system is started, so --help and --version need no display.

#include <string>
#include <vector>

#include "common/command_line.h"
#include "setup/setup_flow.h"

namespace {

constexpr common::ProgramSynopsis synopsis{
    .name = "setup",
    .forms = "",
    .description =
        "Installs Orbelo: asks for the language and a target directory (default ~/3d), copies the\n"
        "files that install.inf lists from the directory holding install.inf (the current one, else\n"
        "the program's own) and adds the menu group of pm_ini.inf: the viewer and the slide show,\n"
        "the model file type and its icon.\n",
    .epilogue =
        "Exit status: 0 when setup ends (installed or not), 1 without a display, 2 for a usage error.\n",
};

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> operands;
    if (const auto status = common::answer_standard_options(synopsis, argc, argv, operands))
        return *status;
    return setup::run_setup();
}
