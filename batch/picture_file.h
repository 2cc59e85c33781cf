#pragma once
// The picture of a prepared view, written in the format its path names.

#include <string>

#include "batch/batch_options.h"
#include "viewer/model.h"

namespace batch {

// Draws the view into `picture_path`, replacing an existing file only once
// the new one is complete. Touches only `model`'s own state, so models
// draw in parallel. Empty when written, else why not, in the system's words.
std::string write_picture(viewer::Model& model, const std::string& picture_path, const BatchOptions& options);

// --convert: the loaded scene written as a 3DL file, as the viewer's
// xyz-Save writes it. Empty when written, else the writer's reason.
std::string write_3dl_file(viewer::Model& model, const std::string& path);

}  // namespace batch
