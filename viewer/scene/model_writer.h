#pragma once
// The 3DL writer.

#include <string>

#include "viewer/model.h"

namespace viewer {

// Writes the whole scene as one object to the file the user chose; an empty
// name (a cancelled chooser) saves nothing and says so. The chosen name
// becomes the current file once the file is written.
void save_model_file(Model& model, const std::string& chosen_name);

}  // namespace viewer
