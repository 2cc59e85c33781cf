#pragma once
// Meshes through Assimp: every mesh of the file's node tree, with its node's
// transform applied, reduced to its edges.

#include <string>
#include <vector>

#include "import/import_messages.h"
#include "import/mesh_edges.h"
#include "import/scene_parts.h"

namespace importer {

struct MeshObject {
    std::string name;   // its node's
    std::string label;  // its mesh's
    MeshEdges edges;
};

struct MeshModel {
    UpAxis up = UpAxis::y;
    std::vector<MeshObject> objects;
};

// A reading that takes longer than this is given up.
inline constexpr int mesh_read_seconds = 60;

// Reads the file into `model`; false with the reason when it cannot.
bool read_mesh_file(const std::string& file_name, MeshModel& model, ImportMessage& reason);

// The objects' edges at one threshold (see drawn_below), as scene parts.
std::vector<ScenePart> mesh_parts(const MeshModel& model, float threshold);

}  // namespace importer
