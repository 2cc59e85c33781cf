#pragma once
// The one place where a file name becomes the scene: a 3DL file goes to the
// 3DL reader, a mesh or a molecule to its importer. Every front end loads
// through here; the viewer's shell and orbelo-render differ only in how they
// answer the question a model too large for the tables raises.

#include <functional>
#include <string>

#include "import/import_model.h"
#include "viewer/model.h"

namespace importer {

// Asked when a model needs more than the tables hold and a simpler form fits;
// the message says how much it needs and what the simpler form is. True
// loads that form, false loads nothing (the logo, as after a failed load).
using SimplifyQuestion = std::function<bool(viewer::Model& model, const ImportMessage& too_large)>;

struct OpenRequest {
    // A name from the command line or a drop: a missing file is reported,
    // where the 3DL reader passes over one silently.
    bool named_from_outside = false;
    ImportOptions options;
    SimplifyQuestion load_simplified;  // none: a model too large is refused
};

// Replaces the model's scene with the file's content, as the 3DL reader does
// for its files: the name becomes current_file_name, a failure is reported
// (title "Error" / "Fehler") and leaves the logo, a success fits the view.
// The saved views of an imported model are none; the search word stays.
void open_model_file(viewer::Model& model, const std::string& file_name, const OpenRequest& request);

}  // namespace importer
