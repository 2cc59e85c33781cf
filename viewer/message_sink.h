#pragma once
// What the model core needs from the program around it: somewhere to report
// to the user, and the pointer. Every message comes in both languages; the
// program that owns the record decides how to show them (the viewer's shell
// shows a message box in the interface language, the batch renderer prints
// it).

#include <functional>
#include <string_view>

namespace viewer {

struct Model;

struct Message {
    std::string_view english_text;
    std::string_view english_title;
    std::string_view german_text;
    std::string_view german_title;
};

using MessageSink = std::function<void(Model& model, const Message& message)>;

// A load shows the busy pointer while it reads and the arrow when it ends.
enum class PointerShapeRequest { arrow, busy };
using PointerShapeSink = std::function<void(PointerShapeRequest shape)>;

// A saved view puts the pointer where it was when the view was saved, in the
// view window's client pixels, so that the view shows that orientation again.
struct ClientPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ClientPoint&, const ClientPoint&) = default;
};
using PointerPlacer = std::function<void(ClientPoint position)>;

}  // namespace viewer
