// The file of the latest drop, kept by the window that took it.

#include "platform/file_drop.h"
#include "platform/qt/backend.h"

namespace platform {

std::string dropped_file() { return qt::backend().dropped_file; }

}  // namespace platform
