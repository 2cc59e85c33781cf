/*
 * Reads a model file into memory and turns the content into a scene within the tables' limits.
 * read_model_file checks the file, then hands it to the reader for its kind; a failure comes back
 * as a finished message. build_model_scene makes a Form of parts and counts from the content and
 * looks for a simpler one when the first is too large. It leaves the content unchanged, so it can
 * run once to ask the user and again with simplify set.
 */
#include "import/import_model.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace importer {

namespace {

// Why a file cannot be read at all, before any library sees it; empty when it can.
bool check_file(const std::string& file_name, unsigned long long max_bytes, ImportMessage& reason)
{
    std::error_code error;
    const auto status = std::filesystem::status(file_name, error);
    if (error || !std::filesystem::exists(status)) {
        reason = library_reason(error ? error.message() + "." : "No such file or directory.");
        return false;
    }
    // Symbolic links are followed, so a link to a regular file passes, while a directory stops
    // here before any reader opens it.
    if (!std::filesystem::is_regular_file(status)) {
        reason = library_reason("Not a regular file.");
        return false;
    }
    const auto bytes = std::filesystem::file_size(file_name, error);
    if (error) {
        reason = library_reason(error.message() + ".");
        return false;
    }
    if (bytes > max_bytes) {
        reason = file_too_large_reason(bytes, max_bytes);
        return false;
    }
    if (!std::ifstream(file_name, std::ios::binary)) {
        reason = library_reason("Permission denied.");
        return false;
    }
    return true;
}

// counts belongs to parts: both builders below set it after the last part is in, and the limit
// tests look at counts alone.
struct Form {
    std::vector<ScenePart> parts;
    SceneCounts counts;
};

Form mesh_form(const MeshModel& mesh, float threshold)
{
    Form form{mesh_parts(mesh, threshold), {}};
    form.counts = count_parts(form.parts);
    return form;
}

Form molecule_form(const std::vector<Molecule>& molecules, AtomChoice choice)
{
    Form form;
    for (const Molecule& molecule : molecules)
        form.parts.push_back(molecule_part(molecule, choice));
    form.counts = count_parts(form.parts);
    return form;
}

// A form without lines would pass the limits but show nothing, so it does not count as a
// simplification.
bool fits_and_shows(const Form& form) { return fits_scene(form.counts) && form.counts.polylines > 0; }

// The smallest whole crease angle above the one asked for at which the mesh
// fits; the counts grow with a smaller angle, so a binary search finds it.
bool simplest_mesh_form(const MeshModel& mesh, const ImportOptions& options, Form& form,
                        Simplified& simplified)
{
    // The angle asked for has already failed, so the search begins at the next whole degree: 30
    // and 30.5 both give 31. With all edges asked for it begins at 0.
    int low = options.edges == EdgeChoice::all
                  ? 0
                  : static_cast<int>(std::floor(std::clamp(options.crease_degrees, 0.0, 180.0))) + 1;
    int high = 180;
    Form at_high = mesh_form(mesh, drawn_below(EdgeChoice::feature, high));
    if (!fits_and_shows(at_high))
        return false;
    // high passes the test at every step and at_high is its form, so nothing is rebuilt at the
    // end. From 31 to 180 the first middle is 105: a pass makes high 105, a failure makes low 106.
    while (low < high) {
        const int middle = (low + high) / 2;
        Form at_middle = mesh_form(mesh, drawn_below(EdgeChoice::feature, middle));
        if (fits_and_shows(at_middle)) {
            high = middle;
            at_high = std::move(at_middle);
        } else {
            low = middle + 1;
        }
    }
    form = std::move(at_high);
    simplified = {true, "crease angle " + std::to_string(high) + " degrees",
                  "Knickwinkel " + std::to_string(high) + " Grad", form.counts.points, form.counts.polylines};
    return true;
}

bool simplest_molecule_form(const std::vector<Molecule>& molecules, Form& form, Simplified& simplified)
{
    struct Step {
        AtomChoice choice;
        const char* english;
        const char* german;
    };
    // The steps go from the fuller form to the barer, and the first that fits wins. When neither
    // does, simplified is left untouched and its fits stays false.
    for (const Step& step : {Step{AtomChoice::no_hydrogen, "without hydrogen atoms", "ohne Wasserstoffatome"},
                             Step{AtomChoice::backbone, "only the backbone", "nur das Rückgrat"}}) {
        Form candidate = molecule_form(molecules, step.choice);
        if (fits_and_shows(candidate)) {
            form = std::move(candidate);
            simplified = {true, step.english, step.german, form.counts.points, form.counts.polylines};
            return true;
        }
    }
    return false;
}

}  // namespace

ReadOutcome read_model_file(const std::string& file_name, ModelKind kind)
{
    ReadOutcome outcome;
    outcome.content.kind = kind;
    outcome.content.file_name = file_name;
    ImportMessage reason;
    // The empty branch is for a file that failed the check: reason is already set and ok stays
    // false, so no reader is started.
    if (!check_file(file_name, kind == ModelKind::molecule ? max_molecule_bytes : max_mesh_bytes, reason)) {
    } else if (kind == ModelKind::mesh) {
        outcome.ok = read_mesh_file(file_name, outcome.content.mesh, reason);
    } else if (kind == ModelKind::molecule) {
        outcome.ok = read_molecule_file(file_name, outcome.content.molecules, reason);
    } else {
        reason = unknown_format_reason();
    }
    if (!outcome.ok)
        outcome.failure = cannot_import(file_name, reason);
    return outcome;
}

ImportResult build_model_scene(const ModelContent& content, const ImportOptions& options)
{
    ImportResult result;
    const bool is_mesh = content.kind == ModelKind::mesh;
    Form form = is_mesh ? mesh_form(content.mesh, drawn_below(options.edges, options.crease_degrees))
                        : molecule_form(content.molecules, AtomChoice::all);
    // These remain the counts of the model as asked for, even when a simpler form replaces it.
    result.needed = form.counts;
    if (!fits_scene(form.counts)) {
        // The simpler form is sought even when simplify is off, because the message states its
        // numbers.
        Form simpler;
        const bool found = is_mesh ? simplest_mesh_form(content.mesh, options, simpler, result.simplified)
                                   : simplest_molecule_form(content.molecules, simpler, result.simplified);
        if (!found || !options.simplify) {
            result.status = ImportStatus::too_large;
            result.message =
                model_too_large(content.file_name, content.kind, result.needed, result.simplified);
            return result;
        }
        form = std::move(simpler);
        result.was_simplified = true;
        result.message = loaded_simplified(content.file_name, result.simplified);
    }
    // A mesh brings its own up axis; molecules are placed with y up.
    fill_scene(form.parts, is_mesh ? content.mesh.up : UpAxis::y, result.scene);
    return result;
}

}  // namespace importer
