#pragma once
// The few platform services the model code still calls, for a page that has
// no windows: no chooser, no input box; the pointer a saved view places is
// remembered rather than moved.

#include "platform/geometry.h"

namespace web::stubs {

void set_screen_size(platform::Size size);
void forget_pointer_moves();
bool pointer_moved();

}  // namespace web::stubs
