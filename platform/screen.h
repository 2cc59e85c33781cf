/*
 * Lets callers query the screen's dimensions, returned by value as a Size.
 */
#pragma once

#include "platform/geometry.h"

namespace platform {

Size screen_size();

}  // namespace platform
