#pragma once
// Every text the importers give the user, English and German side by side.

#include <string>
#include <string_view>

namespace importer {

struct ImportMessage {
    std::string english;
    std::string german;
};

struct SceneCounts;

// A file the importer could not read, with the reason.
ImportMessage cannot_import(std::string_view file_name, const ImportMessage& reason);

// A reason the libraries give, in their own words (English only).
ImportMessage library_reason(std::string_view text);
// The reasons of our own.
ImportMessage file_too_large_reason(unsigned long long bytes, unsigned long long limit);
ImportMessage no_mesh_reason();
ImportMessage no_atoms_reason();
ImportMessage import_timed_out_reason(int seconds);
ImportMessage unknown_format_reason();

// A model whose scene would pass the tables' limits: the numbers, what helps
// and, when a simpler form fits, that form's numbers.
enum class ModelKind : int;
struct Simplified {
    bool fits = false;
    std::string english_how;  // "crease angle 47 degrees", "without hydrogen atoms"
    std::string german_how;
    long long points = 0;
    long long polylines = 0;
};
ImportMessage model_too_large(std::string_view file_name, ModelKind kind, const SceneCounts& needed,
                              const Simplified& simplified);

// The question a viewer asks after model_too_large, when a simpler form fits.
ImportMessage load_simplified_question();
// What a model loaded simplified left out.
ImportMessage loaded_simplified(std::string_view file_name, const Simplified& simplified);

}  // namespace importer
