/*
 * Answers the platform calls from two variables kept here: screen_size returns what
 * set_screen_size last stored, and move_pointer_to drops the point and raises a flag that stays up
 * until forget_pointer_moves lowers it. The choosers answer with empty text.
 */
#include "web/platform_stubs.h"

#include <string>

#include "platform/file_chooser.h"
#include "platform/input_box.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace web::stubs {

namespace {

platform::Size screen{1920, 1080};
bool moved = false;

}  // namespace

void set_screen_size(platform::Size size) { screen = size; }
void forget_pointer_moves() { moved = false; }
bool pointer_moved() { return moved; }

}  // namespace web::stubs

namespace platform {

void set_pointer_shape(PointerShape) {}
void move_pointer_to(Point) { web::stubs::moved = true; }
Size screen_size() { return web::stubs::screen; }
std::string choose_file(const FileChooserRequest&) { return {}; }
std::string input_box(WindowHandle, std::string_view, std::string_view, std::string_view) { return {}; }

}  // namespace platform
