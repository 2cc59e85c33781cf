#pragma once
// The edges of a polygon mesh as a person draws them: every edge once (the
// edge two faces share is one edge), each with the angle at which its faces
// meet, so that the choice of edges (all of them, or only the boundary and
// the creases sharper than an angle) can be made and made again cheaply.

#include <cstdint>
#include <string>
#include <vector>

namespace importer {

// One mesh as read, its node's transform already applied.
struct MeshPart {
    std::string name;                        // the object's name: its node's
    std::string label;                       // what follows "name/" in its lines' labels
    std::vector<float> positions;            // x, y, z per vertex
    std::vector<std::uint32_t> face_starts;  // face f: indices[face_starts[f] .. face_starts[f + 1])
    std::vector<std::uint32_t> indices;      // vertex numbers; a face of two is a line, always drawn
};

// The cosine of the angle between the normals of an edge's two faces (1: the
// faces lie flat, -1: folded onto each other). An edge with one face, with
// more than two, or from a line has always_drawn, below every threshold.
struct MeshEdge {
    std::uint32_t a = 0;  // welded vertex numbers, a < b
    std::uint32_t b = 0;
    float cosine = 0;
};
inline constexpr float always_drawn = -2;

struct MeshEdges {
    std::vector<float> positions;  // the welded vertices: x, y, z each
    std::vector<MeshEdge> edges;
};

// Welds the vertices of equal position (formats such as STL repeat them for
// every face), then collects every edge once with its angle. Faces with a
// vertex that is not finite, or without area, are left out; so are edges
// whose ends weld into one vertex.
MeshEdges collect_mesh_edges(const MeshPart& part);

// Whether an edge is drawn: always for all edges (crease 0 and `all`),
// otherwise when its faces meet at more than the crease angle.
enum class EdgeChoice { feature, all };
float drawn_below(EdgeChoice choice, double crease_degrees);  // drawn when cosine < this
inline bool is_drawn(const MeshEdge& edge, float threshold) { return edge.cosine < threshold; }

// Drawn edges chained into polylines of at most `max_vertices` vertices.
// Points are the vertices the polylines use, numbered from 0 in the order of
// their first use; a polyline is a run of point numbers.
struct EdgeChains {
    std::vector<std::uint32_t> point_vertex;  // welded vertex of each point
    std::vector<std::uint32_t> line_starts;   // line l: line_points[line_starts[l] .. line_starts[l + 1])
    std::vector<std::uint32_t> line_points;
    std::size_t line_count() const { return line_starts.empty() ? 0 : line_starts.size() - 1; }
};
EdgeChains chain_edges(const MeshEdges& mesh, float threshold, int max_vertices);

}  // namespace importer
