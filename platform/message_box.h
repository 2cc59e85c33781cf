#pragma once

#include <string_view>

#include "platform/window.h"

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A modal box without icon, owned by `owner` (or by nothing).
MessageAnswer message_box(WindowHandle owner, std::string_view text, std::string_view title,
                          MessageButtons buttons);

}  // namespace platform
