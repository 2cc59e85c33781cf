#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

// A further filter the user may pick: "Meshes" with "*.obj;*.stl".
struct NamedFileFilter {
    std::string name;
    std::string patterns;
};

struct FileChooserRequest {
    WindowHandle owner;
    std::string title;
    std::string filter;                              // patterns separated by ";", for example "*.3D;*.3DL"
    std::string proposed_name;                       // may be empty
    bool for_saving = false;                         // the chooser's button reads Save, not Open
    std::vector<NamedFileFilter> more_filters = {};  // after `filter`, which is chosen first
    std::string directory = {};                      // the folder it opens in; empty: the current directory
    // Choosing an existing file asks whether to replace it (the toolkit's own
    // question, in the interface language); else it asks nothing.
    bool confirm_overwrite = false;
};

// The chosen path, or an empty text when the user cancelled. The file need
// not exist. A name typed is taken as typed, double quotes included.
std::string choose_file(const FileChooserRequest& request);

}  // namespace platform
