#include "viewer/shell/show_message.h"

#include "platform/message_box.h"
#include "platform/mouse.h"

namespace viewer {

void show_message(Program& program, Language language, std::string_view text, std::string_view title)
{
    const bool wanted = (language == Language::german) == is_german(program);
    if (!wanted || (language != Language::english && language != Language::german))
        return;
    platform::set_pointer_shape(platform::PointerShape::Arrow);
    platform::message_box(program.current_output_window, text, title, platform::MessageButtons::Ok);
}

void show_message_pair(Program& program, std::string_view english_text, std::string_view english_title,
                       std::string_view german_text, std::string_view german_title)
{
    show_message(program, Language::english, english_text, english_title);
    show_message(program, Language::german, german_text, german_title);
}

void use_message_boxes(Program& program)
{
    program.message_sink = [](Program& owner, const Message& message) {
        show_message_pair(owner, message.english_text, message.english_title, message.german_text,
                          message.german_title);
    };
}

}  // namespace viewer
