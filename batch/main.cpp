// orbelo-render: Orbelo's pictures from the command line.

#include <string>
#include <vector>

#include "batch/run_batch.h"

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return batch::run_batch(arguments);
}
