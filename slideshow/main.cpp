// The help launcher: opens the viewer's help at its slide show. Its command
// line is read before the window system is started, so --help and --version
// need no display.

#include <string>
#include <vector>

#include "common/command_line.h"
#include "slideshow/run_slideshow.h"

namespace {

constexpr common::ProgramSynopsis synopsis{
    .name = "slideshow",
    .forms = "",
    .description =
        "Opens Orbelo's help at its slide show in orbelo-help, in the language of the settings file\n"
        "3d_ini.dat (its first value), or in the language chosen when there is none, and ends.\n",
    .epilogue = "Exit status: 0 when the help was started, 1 without a display or when it could not be,\n"
                "2 for a usage error.\n",
};

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> operands;
    if (const auto status = common::answer_standard_options(synopsis, argc, argv, operands))
        return *status;
    return slideshow::run_slideshow();
}
