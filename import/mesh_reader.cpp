/*
 * Reads a mesh file with Assimp into a MeshModel and later turns that model into drawable parts.
 * read_mesh_file loads the scene under a time limit, then collect_node walks the node tree from
 * the root, handing the accumulated transform and the last usable name down; each mesh on the way
 * is reduced to its edges. mesh_parts works from those kept edges alone, so another threshold
 * needs no second reading.
 */
#include "import/mesh_reader.h"

#include <assimp/Importer.hpp>
#include <assimp/ProgressHandler.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <chrono>

#include "import/model_formats.h"
#include "viewer/scene/scene.h"

namespace importer {

namespace {

// Gives up a reading that runs past its time: Assimp asks between its steps.
class Deadline : public Assimp::ProgressHandler {
public:
    explicit Deadline(std::chrono::steady_clock::time_point end) : end_(end) {}
    bool Update(float) override
    {
        // Once set, the flag stays set, so expired() still tells of the timeout after the read has
        // returned.
        expired_ = expired_ || std::chrono::steady_clock::now() > end_;
        return !expired_;
    }
    bool expired() const { return expired_; }

private:
    std::chrono::steady_clock::time_point end_;
    bool expired_ = false;
};

// Readers name nodes they made up themselves in angle brackets ("<STL_BINARY>").
bool is_made_up_name(std::string_view name)
{
    return name.empty() || (name.front() == '<' && name.back() == '>');
}

MeshPart transformed_mesh(const aiMesh& mesh, const aiMatrix4x4& transform)
{
    MeshPart part;
    part.positions.reserve(std::size_t{mesh.mNumVertices} * 3);
    for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
        const aiVector3D p = transform * mesh.mVertices[v];
        part.positions.insert(part.positions.end(), {p.x, p.y, p.z});
    }
    part.face_starts.reserve(std::size_t{mesh.mNumFaces} + 1);
    part.face_starts.push_back(0);
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        if (face.mIndices != nullptr)
            part.indices.insert(part.indices.end(), face.mIndices, face.mIndices + face.mNumIndices);
        // Pushed for a face without indices too, which keeps the face numbers in step: a quad
        // followed by a triangle gives the starts 0, 4, 7.
        part.face_starts.push_back(static_cast<std::uint32_t>(part.indices.size()));
    }
    return part;
}

void collect_node(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent,
                  const std::string& inherited_name, MeshModel& model)
{
    // The node's own transform acts on a vertex first and its ancestors' after it, so the order of
    // this product matters.
    const aiMatrix4x4 transform = parent * node.mTransformation;
    const std::string own_name = node.mName.C_Str();
    // A made-up name gives way to that of the nearest named ancestor, or to the file's stem when
    // there is none.
    const std::string name = is_made_up_name(own_name) ? inherited_name : clean_label(own_name);
    for (unsigned m = 0; m < node.mNumMeshes; ++m) {
        if (node.mMeshes[m] >= scene.mNumMeshes || scene.mMeshes[node.mMeshes[m]] == nullptr)
            continue;
        const aiMesh& mesh = *scene.mMeshes[node.mMeshes[m]];
        MeshObject object;
        object.name = name;
        object.label = is_made_up_name(mesh.mName.C_Str()) ? "" : clean_label(mesh.mName.C_Str());
        object.edges = collect_mesh_edges(transformed_mesh(mesh, transform));
        // A mesh left without edges adds no object, which is how read_mesh_file recognises a file
        // with nothing to draw.
        if (!object.edges.edges.empty())
            model.objects.push_back(std::move(object));
    }
    for (unsigned c = 0; c < node.mNumChildren; ++c)
        if (node.mChildren[c] != nullptr)
            collect_node(scene, *node.mChildren[c], transform, name, model);
}

}  // namespace

bool read_mesh_file(const std::string& file_name, MeshModel& model, ImportMessage& reason)
{
    Assimp::Importer importer;
    Deadline deadline(std::chrono::steady_clock::now() + std::chrono::seconds(mesh_read_seconds));
    importer.SetProgressHandler(&deadline);
    // Only the checks that keep a broken file from reaching us: the faces are
    // taken as they are (no triangulation, so a quad keeps four edges).
    const aiScene* scene = importer.ReadFile(file_name, aiProcess_ValidateDataStructure);
    const bool expired = deadline.expired();
    // Emptied even when the read failed, so no objects of an earlier file survive.
    model = {};
    if (scene != nullptr && scene->mRootNode != nullptr) {
        const std::string extension = file_extension(file_name);
        model.up = extension == "stl" || extension == "3mf" ? UpAxis::z : UpAxis::y;
        collect_node(*scene, *scene->mRootNode, aiMatrix4x4(), clean_label(file_stem(file_name)), model);
    }
    const std::string error = importer.GetErrorString();
    // The deadline is declared after the importer and so destroyed before it; the importer must
    // not hold it by then.
    importer.SetProgressHandler(nullptr);  // ours lives on the stack
    // Tested first, so that running out of time is the reason given even when the scene is null as
    // well.
    if (expired) {
        reason = import_timed_out_reason(mesh_read_seconds);
        return false;
    }
    if (scene == nullptr) {
        reason = library_reason(error.empty() ? "the reader gave no reason." : error);
        return false;
    }
    if (model.objects.empty()) {
        reason = no_mesh_reason();
        return false;
    }
    return true;
}

std::vector<ScenePart> mesh_parts(const MeshModel& model, float threshold)
{
    std::vector<ScenePart> parts;
    parts.reserve(model.objects.size());
    for (const MeshObject& object : model.objects) {
        const EdgeChains chains = chain_edges(object.edges, threshold, viewer::max_polyline_vertices);
        ScenePart part;
        part.name = object.name;
        part.line_label = object.label;
        part.positions.reserve(chains.point_vertex.size() * 3);
        // Point i takes the position of welded vertex point_vertex[i], so the chains' point
        // numbers can be copied unchanged: with point_vertex {7, 2}, point 0 gets the floats 21 to
        // 23 and point 1 the floats 6 to 8.
        for (const std::uint32_t v : chains.point_vertex)
            part.positions.insert(part.positions.end(), {object.edges.positions[std::size_t{v} * 3],
                                                         object.edges.positions[std::size_t{v} * 3 + 1],
                                                         object.edges.positions[std::size_t{v} * 3 + 2]});
        part.line_starts = chains.line_starts;
        part.line_points = chains.line_points;
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace importer
