#pragma once
// A badly broken model file reports one message per bad line: thousands of
// boxes, each waiting for OK. A front end shows the first messages of a load
// and counts the rest, which it reports once, in one message, when the load ends.

#include <functional>
#include <string>

#include "viewer/model.h"
#include "viewer/scene/model_reader.h"

namespace viewer {

// The messages of one load shown one by one; the rest are counted.
inline constexpr int shown_load_messages = 20;

// One of the reader's loads: load_model_file, or load_named_model_file for a
// name from outside.
using ModelLoad = std::function<void(Model& model, const std::string& file_name)>;

// A load with the model's messages capped for this one load.
void load_model_with_capped_messages(Model& model, const std::string& file_name,
                                     ModelLoad load = load_model_file);

}  // namespace viewer
