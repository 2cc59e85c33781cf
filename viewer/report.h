#pragma once

#include <string_view>

#include "viewer/model.h"

namespace viewer {

// Hands one message to the model's sink; without a sink it is dropped.
inline void report(Model& model, std::string_view english_text, std::string_view english_title,
                   std::string_view german_text, std::string_view german_title)
{
    if (model.message_sink)
        model.message_sink(model, Message{english_text, english_title, german_text, german_title});
}

// The pointer shape the core asks for; without a sink nothing happens.
inline void request_pointer_shape(Model& model, PointerShapeRequest shape)
{
    if (model.pointer_shape_sink)
        model.pointer_shape_sink(shape);
}

}  // namespace viewer
