// Entry points whose areas are not built yet. They are weak and live in a
// library linked after the viewer's own, so a real definition anywhere in the
// viewer replaces them.

#include <string>

#include "viewer/shell/entry_points.h"

#define ORBELO_PENDING __attribute__((weak))

namespace viewer {


}  // namespace viewer
