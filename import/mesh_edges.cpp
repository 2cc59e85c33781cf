#include "import/mesh_edges.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace importer {

namespace {

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

// Open addressing with linear probing over a power-of-two table at most two
// thirds full: a million faces make a few million look-ups, where a
// node-based map would spend most of its time allocating and chasing pointers.
std::size_t table_size_for(std::size_t entries)
{
    return std::bit_ceil(std::max<std::size_t>(16, entries + entries / 2));
}

std::uint64_t mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// The bits of a coordinate, with -0 and +0 one position.
std::uint32_t coordinate_bits(float value)
{
    if (value == 0)
        return 0;
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::size_t position_hash(const float* p)
{
    const std::uint32_t x = coordinate_bits(p[0]), y = coordinate_bits(p[1]), z = coordinate_bits(p[2]);
    return mix((std::uint64_t{x} << 32 | y) ^ (std::uint64_t{z} * 0x9e3779b97f4a7c15ULL));
}

// Each vertex's welded number, `none` for a vertex with a coordinate that is
// not finite.
std::vector<std::uint32_t> weld_vertices(const std::vector<float>& positions, std::vector<float>& welded)
{
    const std::size_t count = positions.size() / 3;
    std::vector<std::uint32_t> remap(count, none);
    std::vector<std::uint32_t> bits;
    bits.reserve(count * 3);
    const std::size_t size = table_size_for(count);
    const std::size_t mask = size - 1;
    std::vector<std::uint32_t> slots(size, none);
    // The table is far larger than the caches: the slot of a vertex some
    // steps ahead is fetched while this one is looked up.
    constexpr std::size_t ahead = 16;
    for (std::size_t v = 0; v < count; ++v) {
        if (v + ahead < count)
            __builtin_prefetch(&slots[position_hash(&positions[(v + ahead) * 3]) & mask]);
        const float* p = &positions[v * 3];
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
            continue;
        const std::uint32_t x = coordinate_bits(p[0]), y = coordinate_bits(p[1]), z = coordinate_bits(p[2]);
        for (std::size_t slot = position_hash(p) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t w = slots[slot];
            if (w == none) {
                const auto number = static_cast<std::uint32_t>(bits.size() / 3);
                slots[slot] = number;
                bits.insert(bits.end(), {x, y, z});
                remap[v] = number;
                break;
            }
            if (bits[w * 3] == x && bits[w * 3 + 1] == y && bits[w * 3 + 2] == z) {
                remap[v] = w;
                break;
            }
        }
    }
    welded.resize(bits.size());
    if (!bits.empty())
        std::memcpy(welded.data(), bits.data(), bits.size() * sizeof(float));
    return remap;
}

struct Normal {
    float x = 0, y = 0, z = 0;
};

// The unit normal of a face (Newell's method, exact for a plane polygon);
// zero for a face without area.
Normal face_normal(const std::vector<float>& welded, const std::uint32_t* corners, std::size_t count)
{
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float* p = &welded[std::size_t{corners[i]} * 3];
        const float* q = &welded[std::size_t{corners[(i + 1) % count]} * 3];
        nx += (double{p[1]} - q[1]) * (double{p[2]} + q[2]);
        ny += (double{p[2]} - q[2]) * (double{p[0]} + q[0]);
        nz += (double{p[0]} - q[0]) * (double{p[1]} + q[1]);
    }
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(length > 0) || !std::isfinite(length))
        return {};
    return {static_cast<float>(nx / length), static_cast<float>(ny / length),
            static_cast<float>(nz / length)};
}

// A face's side as met from its lower vertex: the upper vertex, the face and
// whether the face runs from lower to upper.
struct Side {
    std::uint32_t upper = 0;
    std::uint32_t face_and_direction = 0;  // face << 1 | forward
};

// The faces of the part as welded corners, with their normals; a face that
// is left out has no corners.
struct WeldedFaces {
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> corners;
    std::vector<Normal> normals;
    std::vector<bool> is_line;
};

WeldedFaces weld_faces(const MeshPart& part, const std::vector<std::uint32_t>& remap,
                       const std::vector<float>& welded)
{
    WeldedFaces faces;
    const std::size_t face_count = part.face_starts.empty() ? 0 : part.face_starts.size() - 1;
    faces.starts.reserve(face_count + 1);
    faces.corners.reserve(part.indices.size());
    faces.normals.resize(face_count);
    faces.is_line.resize(face_count);
    faces.starts.push_back(0);
    for (std::size_t f = 0; f < face_count; ++f) {
        const std::size_t begin = faces.corners.size();
        const std::size_t end = std::min<std::size_t>(part.face_starts[f + 1], part.indices.size());
        bool usable = true;
        for (std::size_t i = part.face_starts[f]; i < end && usable; ++i) {
            const std::uint32_t index = part.indices[i];
            usable = index < remap.size() && remap[index] != none;
            if (usable)
                faces.corners.push_back(remap[index]);
        }
        const std::size_t count = faces.corners.size() - begin;
        faces.is_line[f] = count == 2;
        if (usable && count > 2) {
            faces.normals[f] = face_normal(welded, &faces.corners[begin], count);
            usable = faces.normals[f].x != 0 || faces.normals[f].y != 0 || faces.normals[f].z != 0;
        }
        if (!usable || count < 2)
            faces.corners.resize(begin);
        faces.starts.push_back(static_cast<std::uint32_t>(faces.corners.size()));
    }
    return faces;
}

// Calls visit(lower, side) for every side of every face kept; a line has one side.
template <typename Visit>
void for_each_side(const WeldedFaces& faces, Visit&& visit)
{
    for (std::size_t f = 0; f + 1 < faces.starts.size(); ++f) {
        const std::uint32_t begin = faces.starts[f], end = faces.starts[f + 1];
        if (begin == end)
            continue;
        const std::uint32_t last = faces.is_line[f] ? begin + 1 : end;
        for (std::uint32_t i = begin; i < last; ++i) {
            const std::uint32_t u = faces.corners[i], v = faces.corners[i + 1 < end ? i + 1 : begin];
            if (u == v)
                continue;
            const bool forward = u < v;
            visit(forward ? u : v,
                  Side{forward ? v : u, static_cast<std::uint32_t>(f) << 1 | (forward ? 1u : 0u)});
        }
    }
}

// The edge of the sides [first, last), which all join the same two vertices.
MeshEdge edge_of_sides(std::uint32_t lower, const Side* first, const Side* last, const WeldedFaces& faces)
{
    MeshEdge edge{lower, first->upper, always_drawn};
    if (last - first != 2)
        return edge;  // a boundary, or more than two faces
    const std::uint32_t f1 = first->face_and_direction >> 1, f2 = first[1].face_and_direction >> 1;
    if (faces.is_line[f1] || faces.is_line[f2])
        return edge;
    // Two faces wound alike run along their shared edge in opposite
    // directions; when they run alike, one of them is wound the other way
    // round and its normal is turned back for the comparison.
    const Normal& n1 = faces.normals[f1];
    const Normal& n2 = faces.normals[f2];
    const float dot = n1.x * n2.x + n1.y * n2.y + n1.z * n2.z;
    const bool alike = (first->face_and_direction & 1) == (first[1].face_and_direction & 1);
    edge.cosine = std::clamp(alike ? -dot : dot, -1.0f, 1.0f);
    return edge;
}

}  // namespace

MeshEdges collect_mesh_edges(const MeshPart& part)
{
    MeshEdges result;
    const std::vector<std::uint32_t> remap = weld_vertices(part.positions, result.positions);
    const WeldedFaces faces = weld_faces(part, remap, result.positions);
    const std::size_t vertex_count = result.positions.size() / 3;

    // The sides bucketed by their lower vertex (a counting sort): the sides
    // of one edge meet in one small bucket, and the whole pass reads and
    // writes memory in order, where a hash table of edges would jump about.
    std::vector<std::uint32_t> bucket_start(vertex_count + 1, 0);
    for_each_side(faces, [&](std::uint32_t lower, const Side&) { ++bucket_start[lower + 1]; });
    for (std::size_t v = 0; v < vertex_count; ++v)
        bucket_start[v + 1] += bucket_start[v];
    std::vector<Side> sides(bucket_start[vertex_count]);
    {
        std::vector<std::uint32_t> fill(bucket_start.begin(), bucket_start.end() - 1);
        for_each_side(faces, [&](std::uint32_t lower, const Side& side) { sides[fill[lower]++] = side; });
    }
    result.edges.reserve(sides.size() / 2 + 16);
    for (std::uint32_t v = 0; v < vertex_count; ++v) {
        Side* first = sides.data() + bucket_start[v];
        Side* last = sides.data() + bucket_start[v + 1];
        // Stable, so that the faces of an edge stay in the order of the file.
        std::stable_sort(first, last, [](const Side& a, const Side& b) { return a.upper < b.upper; });
        while (first != last) {
            Side* same = first + 1;
            while (same != last && same->upper == first->upper)
                ++same;
            result.edges.push_back(edge_of_sides(v, first, same, faces));
            first = same;
        }
    }
    return result;
}

float drawn_below(EdgeChoice choice, double crease_degrees)
{
    if (choice == EdgeChoice::all)
        return 2;
    const double crease = std::clamp(std::isfinite(crease_degrees) ? crease_degrees : 0.0, 0.0, 180.0);
    return static_cast<float>(std::cos(crease * 3.14159265358979323846 / 180));
}

EdgeChains chain_edges(const MeshEdges& mesh, float threshold, int max_vertices)
{
    const std::size_t max_points = static_cast<std::size_t>(std::max(2, max_vertices));
    const std::size_t vertex_count = mesh.positions.size() / 3;
    std::vector<std::uint32_t> adjacency_start(vertex_count + 1, 0);
    for (const MeshEdge& edge : mesh.edges)
        if (is_drawn(edge, threshold)) {
            ++adjacency_start[edge.a + 1];
            ++adjacency_start[edge.b + 1];
        }
    for (std::size_t v = 0; v < vertex_count; ++v)
        adjacency_start[v + 1] += adjacency_start[v];
    std::vector<std::uint32_t> adjacency(adjacency_start[vertex_count]);
    std::vector<std::uint32_t> cursor(adjacency_start.begin(), adjacency_start.end() - 1);
    for (std::uint32_t e = 0; e < mesh.edges.size(); ++e)
        if (is_drawn(mesh.edges[e], threshold)) {
            adjacency[cursor[mesh.edges[e].a]++] = e;
            adjacency[cursor[mesh.edges[e].b]++] = e;
        }
    std::copy(adjacency_start.begin(), adjacency_start.end() - 1, cursor.begin());

    std::vector<bool> used(mesh.edges.size(), false);
    // The next unused edge at a vertex; the cursor only moves forward, so the
    // whole walk visits every adjacency entry once.
    const auto next_edge = [&](std::uint32_t v) {
        std::uint32_t& at = cursor[v];
        while (at < adjacency_start[v + 1] && used[adjacency[at]])
            ++at;
        return at < adjacency_start[v + 1] ? adjacency[at] : none;
    };

    EdgeChains chains;
    std::vector<std::uint32_t> point_of_vertex(vertex_count, none);
    const auto add_point = [&](std::uint32_t v) {
        if (point_of_vertex[v] == none) {
            point_of_vertex[v] = static_cast<std::uint32_t>(chains.point_vertex.size());
            chains.point_vertex.push_back(v);
        }
        chains.line_points.push_back(point_of_vertex[v]);
    };
    chains.line_starts.push_back(0);
    const auto walk_from = [&](std::uint32_t start) {
        std::uint32_t edge = next_edge(start);
        while (edge != none) {
            std::uint32_t at = start;
            std::size_t length = 1;
            add_point(at);
            while (edge != none && length < max_points) {
                used[edge] = true;
                at = mesh.edges[edge].a == at ? mesh.edges[edge].b : mesh.edges[edge].a;
                add_point(at);
                ++length;
                edge = next_edge(at);
            }
            chains.line_starts.push_back(static_cast<std::uint32_t>(chains.line_points.size()));
            // A full polyline goes on from its last vertex; a path that ended
            // there starts again where it began, if edges are left there.
            if (edge == none) {
                edge = next_edge(start);
            } else {
                start = at;
            }
        }
    };
    // Paths start at the vertices of odd degree, where some path must end
    // anyway; what is left are closed loops.
    for (std::uint32_t v = 0; v < vertex_count; ++v)
        if ((adjacency_start[v + 1] - adjacency_start[v]) % 2 == 1)
            walk_from(v);
    for (std::uint32_t v = 0; v < vertex_count; ++v)
        walk_from(v);
    return chains;
}

}  // namespace importer
