// Orbelo [FILE]: FILE is the model to show first; "--" before a FILE whose
// name begins with "-". The command line is read before the window system
// is started, so --help and --version need no display.

#include <string>
#include <vector>

#include "common/command_line.h"
#include "viewer/shell/run_viewer.h"

namespace {

constexpr common::ProgramSynopsis synopsis{
    .name = "Orbelo",
    .forms = "[FILE]\n-- FILE",
    .description =
        "Orbelo, the stereoscopic wire-frame viewer: its control panel, and from it the view of the\n"
        "3DL model FILE (else of the model its settings name) as a red/green or red/blue anaglyph.\n"
        "A FILE whose name begins with \"-\" follows \"--\".\n",
    .epilogue = "The settings file 3d_ini.dat is read at start and written at the end.\n"
                "Exit status: 0 at the end of the program, 1 without a display, 2 for a usage error.\n",
    .most_operands = 1,
};

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> operands;
    if (const auto status = common::answer_standard_options(synopsis, argc, argv, operands))
        return *status;
    viewer::Program program;
    if (!operands.empty())
        program.start_file = operands[0];
    viewer::run_viewer(program);
    return 0;
}
