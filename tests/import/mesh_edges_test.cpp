/*
 * Checks how the faces of a mesh become edges and how the edges become polylines. Small parts
 * built by hand go through collect_mesh_edges, which welds equal vertices and keeps each edge
 * once; a threshold then decides which edges are drawn, and chain_edges joins those into polylines
 * of limited length. Expected counts are worked out from the geometry, while the chains are
 * compared edge by edge with the mesh they came from. The same threshold must go to the chaining
 * and to the check, or the two speak of different edges.
 */
#include "import/mesh_edges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace importer {
namespace {

// Packs the faces into one index list, with face_starts holding one entry more than there are
// faces: face f runs from face_starts[f] up to, not including, face_starts[f + 1]. The faces {0,
// 1} and {2} give the indices 0, 1, 2 and the starts 0, 2, 3.
MeshPart part_of(std::vector<float> positions, const std::vector<std::vector<std::uint32_t>>& faces)
{
    MeshPart part;
    part.positions = std::move(positions);
    part.face_starts.push_back(0);
    for (const auto& face : faces) {
        part.indices.insert(part.indices.end(), face.begin(), face.end());
        part.face_starts.push_back(static_cast<std::uint32_t>(part.indices.size()));
    }
    return part;
}

// A unit cube: corner i at (i & 1, i >> 1 & 1, i >> 2 & 1).
std::vector<float> cube_corners()
{
    std::vector<float> corners;
    for (int i = 0; i < 8; ++i)
        corners.insert(corners.end(), {float(i & 1), float(i >> 1 & 1), float(i >> 2 & 1)});
    return corners;
}

// Corner numbers as cube_corners gives them, in order around each side and wound so that the
// normals point outward. The first quad is the side z = 0. Neighbouring sides run along their
// common edge in opposite directions.
const std::vector<std::vector<std::uint32_t>> cube_quads = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                            {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

// The cube as STL has it: two triangles per side, every triangle with its own
// three vertices.
MeshPart cube_as_separate_triangles()
{
    const std::vector<float> corners = cube_corners();
    std::vector<float> positions;
    std::vector<std::vector<std::uint32_t>> faces;
    // Both triangles of a side contain the diagonal from quad[0] to quad[2], so the cube gains six
    // flat edges. Twelve triangles give 36 vertices for 8 places.
    for (const auto& quad : cube_quads)
        for (const auto& triangle :
             {std::vector{quad[0], quad[1], quad[2]}, std::vector{quad[0], quad[2], quad[3]}}) {
            std::vector<std::uint32_t> face;
            for (const std::uint32_t corner : triangle) {
                // The number of the vertex about to be added, so it must be taken before the
                // insert.
                face.push_back(static_cast<std::uint32_t>(positions.size() / 3));
                positions.insert(positions.end(), corners.begin() + corner * 3,
                                 corners.begin() + corner * 3 + 3);
            }
            faces.push_back(face);
        }
    return part_of(positions, faces);
}

// Two triangles sharing the edge from (0,0,0) to (1,0,0); the second one
// folded up out of the first one's plane by `fold` degrees.
MeshPart folded_pair(double fold, bool second_wound_the_other_way)
{
    // The far corner of the second triangle is (0.5, -cos r, sin r). At 0 degrees that is (0.5,
    // -1, 0), flat and opposite the first triangle's corner; at 45 degrees it is about (0.5,
    // -0.71, 0.71).
    const double r = fold * 3.14159265358979 / 180;
    std::vector<float> positions = {
        0, 0, 0, 1, 0, 0, 0.5f, 1, 0, 0.5f, float(-std::cos(r)), float(std::sin(r))};
    // Runs along the shared edge against the first triangle's direction, so both normals agree
    // when flat. Swapping the first two numbers turns the second normal round without moving any
    // vertex.
    std::vector<std::uint32_t> second = {1, 0, 3};
    if (second_wound_the_other_way)
        std::swap(second[0], second[1]);
    return part_of(positions, {{0, 1, 2}, second});
}

std::size_t drawn_count(const MeshEdges& edges, float threshold)
{
    return static_cast<std::size_t>(std::count_if(edges.edges.begin(), edges.edges.end(),
                                                  [&](const MeshEdge& e) { return is_drawn(e, threshold); }));
}

TEST(MeshEdges, EdgesAreCountedOnceAndChosenByAngle)
{
    const float crease30 = drawn_below(EdgeChoice::feature, 30);
    const float all = drawn_below(EdgeChoice::all, 30);
    struct Case {
        const char* name;
        MeshPart part;
        // The vertices left after welding, the distinct edges, then how many of these are drawn at
        // a crease of 30 degrees and with all edges chosen.
        std::size_t vertices, edges, drawn_at_30, drawn_all;
    };
    // Two triangles with a common side have 3 + 3 - 1 = 5 edges, four of them boundary, so only
    // the shared one depends on the fold. Three triangles on one edge have 1 + 3 * 2 = 7. For the
    // cube of triangles 12 + 6 diagonals make 18. A face left out takes no finite vertex with it:
    // the mesh with the number 7 in its face still has three vertices and no edge.
    const Case cases[] = {
        {"cube of quads: twelve edges at right angles", part_of(cube_corners(), cube_quads), 8, 12, 12, 12},
        {"cube of separate triangles welds to eight corners; the diagonals lie flat",
         cube_as_separate_triangles(), 8, 18, 12, 18},
        {"flat square of two triangles: its four sides are boundary",
         part_of({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {{0, 1, 2}, {0, 2, 3}}), 4, 5, 4, 5},
        {"fold of 20 degrees is below the crease", folded_pair(20, false), 4, 5, 4, 5},
        {"fold of 45 degrees is above it", folded_pair(45, false), 4, 5, 5, 5},
        {"flat pair wound two ways is still flat", folded_pair(0, true), 4, 5, 4, 5},
        {"edge of three faces is always drawn",
         part_of({0, 0, 0, 1, 0, 0, 0.5f, 1, 0, 0.5f, -1, 0, 0.5f, 0, 1}, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}}),
         5, 7, 7, 7},
        {"a line is always drawn, a point never", part_of({0, 0, 0, 1, 0, 0, 2, 0, 0}, {{0, 1}, {2}}), 3, 1,
         1, 1},
        {"faces without area or with a vertex that is not finite are left out",
         part_of({0, 0, 0, 1, 0, 0, 2, 0, 0, NAN, 0, 0}, {{0, 1, 2}, {0, 1, 3}, {0, 0, 1}}), 3, 0, 0, 0},
        {"vertex numbers beyond the mesh leave their face out",
         part_of({0, 0, 0, 1, 0, 0, 1, 1, 0}, {{0, 1, 7}}), 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshEdges edges = collect_mesh_edges(c.part);
        EXPECT_EQ(edges.positions.size() / 3, c.vertices);
        EXPECT_EQ(edges.edges.size(), c.edges);
        EXPECT_EQ(drawn_count(edges, crease30), c.drawn_at_30);
        EXPECT_EQ(drawn_count(edges, all), c.drawn_all);
    }
}

TEST(MeshEdges, CreaseAngleIsTheAngleBetweenTheFaces)
{
    const MeshEdges edges = collect_mesh_edges(folded_pair(45, false));
    EXPECT_TRUE(std::any_of(edges.edges.begin(), edges.edges.end(), [&](const MeshEdge& e) {
        return is_drawn(e, drawn_below(EdgeChoice::feature, 44));
    }));
    // The 45 degree fold is tried one degree to either side: the shared edge is drawn at 44 and
    // dropped at 46, where the four boundary edges remain.
    EXPECT_EQ(drawn_count(edges, drawn_below(EdgeChoice::feature, 44)), 5u);
    EXPECT_EQ(drawn_count(edges, drawn_below(EdgeChoice::feature, 46)), 4u);
}

// Every drawn edge appears in exactly one polyline, and no polyline is longer
// than allowed or uses an edge that is not drawn.
void expect_exact_cover(const MeshEdges& mesh, float threshold, const EdgeChains& chains, int max_vertices)
{
    // Multisets, because an edge chained twice has to show as a difference; plain sets would hide
    // it.
    std::multiset<std::pair<std::uint32_t, std::uint32_t>> drawn, chained;
    for (const MeshEdge& e : mesh.edges)
        if (is_drawn(e, threshold))
            drawn.insert({e.a, e.b});
    for (std::size_t l = 0; l < chains.line_count(); ++l) {
        // line_starts has a closing entry after the last line, so l + 1 is valid for every line.
        const std::uint32_t begin = chains.line_starts[l], end = chains.line_starts[l + 1];
        // A failed ASSERT here leaves only this helper, and the calling test goes on with its next
        // check.
        ASSERT_GE(end - begin, 2u);
        ASSERT_LE(end - begin, static_cast<std::uint32_t>(max_vertices));
        for (std::uint32_t k = begin + 1; k < end; ++k) {
            // Two steps lead back to the mesh: line_points gives a point of the chains, and
            // point_vertex gives the mesh vertex behind that point.
            const std::uint32_t u = chains.point_vertex[chains.line_points[k - 1]];
            const std::uint32_t v = chains.point_vertex[chains.line_points[k]];
            // A polyline may run along an edge either way, so the lower number goes first. The
            // mesh's own pairs are inserted as stored, so the comparison needs a below b in each
            // MeshEdge.
            chained.insert({std::min(u, v), std::max(u, v)});
        }
    }
    EXPECT_EQ(chained, drawn);
}

// A grid of n x n squares, each cut into two triangles, its rows tilted
// alternately up and down so that every row edge is a crease.
MeshPart zigzag_grid(int n, float rise)
{
    std::vector<float> positions;
    std::vector<std::vector<std::uint32_t>> faces;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            positions.insert(positions.end(), {float(i), float(j), j % 2 == 0 ? 0.0f : rise});
    // Matches the order in which the loops above add vertices, row by row with n + 1 in each. For
    // n = 20, at(3, 2) is 2 * 21 + 3 = 45.
    const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // The four corners of a square lie in one tilted plane, so the diagonal between its
            // two triangles is flat.
            faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    return part_of(positions, faces);
}

TEST(MeshEdges, ChainsCoverEveryDrawnEdgeOnce)
{
    struct Case {
        const char* name;
        MeshPart part;
        float threshold;
        int max_vertices;
        std::size_t most_lines;
    };
    std::vector<float> ring;
    std::vector<std::vector<std::uint32_t>> ring_lines;
    // 100 steps of 0.0628 make 6.28, almost a full turn, and the modulo joins vertex 99 to vertex
    // 0. Each edge is a face of two vertices.
    for (std::uint32_t i = 0; i < 100; ++i) {
        ring.insert(ring.end(), {std::cos(i * 0.0628f), std::sin(i * 0.0628f), 0});
        ring_lines.push_back({i, (i + 1) % 100});
    }
    // A polyline of 38 vertices holds 37 edges, so 100 edges need at least 3 lines. Three edges
    // meet at each of the cube's 8 corners, so a line must end at every one, which takes at least
    // 4 lines. The grid of 20 has 420 + 420 + 400 = 1240 edges and may use 35 + 60 = 95 lines.
    // With a rise of 0.5 its rows fold by about 53 degrees, well above the crease of 30.
    const Case cases[] = {
        {"a ring of 100 edges in polylines of 38 vertices", part_of(ring, ring_lines), 2, 38, 3},
        {"the cube's twelve edges", part_of(cube_corners(), cube_quads), drawn_below(EdgeChoice::feature, 30),
         38, 4},
        {"every edge of a grid", zigzag_grid(20, 0.5f), 2, 38, 1300 / 37 + 60},
        {"the creases of a zigzag grid", zigzag_grid(20, 0.5f), drawn_below(EdgeChoice::feature, 30), 38, 40},
        {"polylines of two vertices are single edges", part_of(cube_corners(), cube_quads), 2, 2, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshEdges mesh = collect_mesh_edges(c.part);
        const EdgeChains chains = chain_edges(mesh, c.threshold, c.max_vertices);
        expect_exact_cover(mesh, c.threshold, chains, c.max_vertices);
        EXPECT_LE(chains.line_count(), c.most_lines);
        // A set drops repeats, so equal sizes mean that no mesh vertex was given two points.
        std::set<std::uint32_t> used(chains.point_vertex.begin(), chains.point_vertex.end());
        EXPECT_EQ(used.size(), chains.point_vertex.size()) << "a vertex became two points";
    }
}

}  // namespace
}  // namespace importer
