#include "viewer/shell/run_viewer.h"

// Orbelo [FILE]: FILE is the model to show first.
int main(int argc, char** argv)
{
    viewer::Program program;
    if (argc > 1)
        program.start_file = argv[1];
    viewer::run_viewer(program);
    return 0;
}
