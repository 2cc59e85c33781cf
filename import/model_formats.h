#pragma once
// The kinds of model file the viewer opens, by name: one list that the load
// dispatch, the file chooser's filters and the desktop's file types share.

#include <span>
#include <string>
#include <string_view>

namespace importer {

enum class ModelKind : int { model_3dl, mesh, molecule };

struct ModelFormat {
    ModelKind kind;
    std::string_view extension;  // lower case, without the dot
};

std::span<const ModelFormat> model_formats();

// The kind of a file by its extension (compared in any case); 3DL for every
// name the importers do not know, so that the 3DL reader has the last word.
ModelKind model_kind(std::string_view file_name);

// The lower-case extension of a name, empty when it has none.
std::string file_extension(std::string_view file_name);
// The name without its folders and its extension: what a model is called.
std::string file_stem(const std::string& file_name);

// "*.obj;*.stl;..." for a chooser filter (which matches in any case): every
// extension of the kind.
std::string chooser_patterns(ModelKind kind);
// Every extension the program opens.
std::string all_model_patterns();

}  // namespace importer
