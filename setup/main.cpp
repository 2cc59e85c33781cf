// The installer: copies the distribution into a directory of the user's
// choice and adds its menu entries.

#include "setup/setup_flow.h"

int main() { return setup::run_setup(); }
