#pragma once
// One model of a batch: loaded as the viewer loads it and prepared as the
// view command prepares a view (batch/picture_file.h draws it).

#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "viewer/model.h"

namespace batch {

struct LoadedModel {
    viewer::Model model;
    std::vector<std::string> messages;  // the reader's messages, "title: text", in order
    bool failed = false;                // no file, or the load failed: nothing is drawn
    std::string missing;                // no file: why, in the system's words
};

// Loads the model and prepares its view at the options' size. Touches only
// the model's own state, so models load in parallel. `settings` holds the
// values of --settings (or the defaults).
void load_for_view(LoadedModel& loaded, const std::string& path, const viewer::Model& settings,
                   const BatchOptions& options);

}  // namespace batch
