/*
 * Runs the viewer on one Program, then returns 0.
 */
#include "viewer/shell/run_viewer.h"

int main()
{
    viewer::Program program;
    viewer::run_viewer(program);
    return 0;
}
