/*
 * Opens message boxes in the interface language and connects the model's requests to the desktop.
 * Callers hand over both language versions; a pair becomes two show_message calls, of which at
 * most one passes the language test. The form for table messages fills in the values first and
 * then takes the same path. use_message_boxes stores three functions in the program, so later
 * requests for messages, pointer shapes and pointer positions end in platform calls.
 */
#include "viewer/shell/show_message.h"

#include <algorithm>

#include "common/message_table.h"
#include "platform/message_box.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace viewer {

void show_message(Program& program, Language language, std::string_view text, std::string_view title)
{
    // With a German interface, german gives true == true and english false == true. Another value
    // would count as english here, so the next test also names both languages.
    const bool wanted = (language == Language::german) == is_german(program);
    if (!wanted || (language != Language::english && language != Language::german))
        return;
    // The shape is not put back after the box, so a caller with more work to do has to ask for the
    // busy pointer again.
    platform::set_pointer_shape(platform::PointerShape::Arrow);
    platform::message_box(program.current_output_window, text, title, platform::MessageButtons::Ok);
}

void show_message_pair(Program& program, std::string_view english_text, std::string_view english_title,
                       std::string_view german_text, std::string_view german_title)
{
    show_message(program, Language::english, english_text, english_title);
    show_message(program, Language::german, german_text, german_title);
}

void show_message_pair(Program& program, const MessageText& message,
                       std::initializer_list<std::string_view> values)
{
    show_message_pair(program, common::fill_places(message.text.english, values), message.title.english,
                      common::fill_places(message.text.german, values), message.title.german);
}

void use_message_boxes(Program& program)
{
    // Set on the viewer's own record only, so the model reporting is that Program.
    program.message_sink = [](Model& owner, const Message& message) {
        show_message_pair(static_cast<Program&>(owner), message.english_text, message.english_title,
                          message.german_text, message.german_title);
    };
    // Requests other than busy end in the arrow.
    program.pointer_shape_sink = [](PointerShapeRequest shape) {
        platform::set_pointer_shape(shape == PointerShapeRequest::busy ? platform::PointerShape::Busy
                                                                       : platform::PointerShape::Arrow);
    };
    // The view window's client area begins at the frame's inset from the
    // screen's corner; the pointer stays on the screen.
    program.pointer_placer = [](ClientPoint position) {
        // Read at each call, so a changed screen size counts. The inner max keeps clamp's upper
        // limit from falling below 0, which clamp does not allow.
        const platform::Size screen = platform::screen_size();
        platform::move_pointer_to(
            {std::clamp(position.x + platform::view_window_frame.left, 0, std::max(screen.width, 0)),
             std::clamp(position.y + platform::view_window_frame.top, 0, std::max(screen.height, 0))});
    };
}

}  // namespace viewer
