#pragma once
// The message queue: one message per call, dialog keyboard handling applied.

#include "platform/event.h"

namespace platform {

enum class Wait {
    No,          // return at once with EventKind::None when nothing is pending
    UntilEvent,  // idle loops sleep here until something happens
};

// Mouse messages arrive as MouseEvent with `button_held` set as it was; the
// program decides which of them are MouseButtonEvents.
Event next_event(Wait wait);

}  // namespace platform
