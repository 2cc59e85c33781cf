#pragma once
// The loaded scene as one line of JSON, for --dump-scene, valid JSON
// whatever bytes its paths and texts hold.

#include <string>
#include <vector>

#include "viewer/model.h"

namespace batch {

// Points with labels and radii, polylines with labels and vertices, the
// counts, the search word, the saved views and the reader's messages.
std::string scene_json(const std::string& model, const viewer::Model& program,
                       const std::vector<std::string>& messages, bool failed);

}  // namespace batch
