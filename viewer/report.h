#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/message_table.h"
#include "viewer/messages.h"
#include "viewer/model.h"

namespace viewer {

// Hands one message to the model's sink; without a sink it is dropped. The
// texts are shown as they are: made already, or from a table of their own.
inline void report(Model& model, std::string_view english_text, std::string_view english_title,
                   std::string_view german_text, std::string_view german_title)
{
    if (model.message_sink)
        model.message_sink(model, Message{english_text, english_title, german_text, german_title});
}

// The same for a message of the viewer's table, its values filled in.
inline void report(Model& model, const MessageText& message,
                   std::initializer_list<std::string_view> values = {})
{
    if (!model.message_sink)
        return;
    report(model, common::fill_places(message.text.english, values), message.title.english,
           common::fill_places(message.text.german, values), message.title.german);
}

// The pointer shape the core asks for; without a sink nothing happens.
inline void request_pointer_shape(Model& model, PointerShapeRequest shape)
{
    if (model.pointer_shape_sink)
        model.pointer_shape_sink(shape);
}

}  // namespace viewer
