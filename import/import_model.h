#pragma once
// Opening a mesh or a molecule file as the viewer's scene. The reading, which
// may take long, and the building of the scene, which is quick, are separate
// steps, so that a model too large for the tables is read once while the
// user is asked whether to load it simplified.

#include <string>
#include <vector>

#include "import/import_messages.h"
#include "import/mesh_edges.h"
#include "import/mesh_reader.h"
#include "import/model_formats.h"
#include "import/molecule_reader.h"
#include "import/scene_parts.h"
#include "viewer/scene/scene.h"

namespace importer {

struct ImportOptions {
    EdgeChoice edges = EdgeChoice::feature;
    double crease_degrees = 30;
    // A model too large for the tables loads in its fullest form that fits
    // (meshes: the smallest larger crease angle; molecules: without hydrogen,
    // then only the backbone) instead of not at all.
    bool simplify = false;
};

// Files longer than these are not read: the tables could not hold them
// anyway. Open Babel takes some ten seconds for a molecule file of the
// limit, and cannot be stopped once it reads.
inline constexpr unsigned long long max_mesh_bytes = 512ULL << 20;
inline constexpr unsigned long long max_molecule_bytes = 64ULL << 20;

struct ModelContent {
    ModelKind kind = ModelKind::mesh;
    std::string file_name;
    MeshModel mesh;
    std::vector<Molecule> molecules;
};

struct ReadOutcome {
    bool ok = false;
    ModelContent content;
    ImportMessage failure;  // the whole message, naming the file
};

// Reads a mesh or a molecule file (the kind given, from model_kind).
ReadOutcome read_model_file(const std::string& file_name, ModelKind kind);

enum class ImportStatus { loaded, too_large };

struct ImportResult {
    ImportStatus status = ImportStatus::loaded;
    viewer::Scene scene;    // loaded: the tables, counts and objects
    SceneCounts needed;     // what the model needs with the options given
    Simplified simplified;  // too large, or loaded simplified: the simpler form
    bool was_simplified = false;
    ImportMessage message;  // too large: the numbers and what helps; loaded simplified: what it left out
};

ImportResult build_model_scene(const ModelContent& content, const ImportOptions& options);

}  // namespace importer
