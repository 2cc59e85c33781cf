#pragma once

#include <string>
#include <string_view>

#include "platform/window.h"

namespace platform {

// A modal one-line entry box centred on the screen: a prompt, the field
// holding `initial` with the caret at its end, and an "&Ok" button. Closing
// the box answers an empty text.
std::string input_box(WindowHandle owner, std::string_view title, std::string_view prompt,
                      std::string_view initial);

}  // namespace platform
