#pragma once
// The metafile of the picture on the screen.

#include <string>

#include "viewer/model.h"

namespace viewer {

// Error numbers of the metafile export, named in its error report.
inline constexpr int metafile_error_out_of_memory = 7;
inline constexpr int metafile_error_not_written = 57;
inline constexpr int metafile_error_not_created = 78;

// Records one more rendering of the current view into a metafile at `path`
// (used as given: no extension is added) and reports the outcome.
void export_metafile(Model& model, const std::string& path);

}  // namespace viewer
