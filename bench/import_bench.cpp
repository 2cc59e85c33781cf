// The importers: a mesh of a million triangles turned into its feature edges
// and a molecule of 100,000 atoms read, its bonds perceived, and made into a
// scene. The inputs are generated here; the medians of the repetitions give
// the figures printed at the end:
//
//   ratio import-mesh-ms-per-million-triangles: 150.00
//   ratio import-molecule-ms-per-100k-atoms: 900.00

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "import/import_model.h"

namespace {

// A cube whose six sides are cut into n x n squares of two triangles, every
// triangle with three vertices of its own, as STL files have them: the
// welding, the edge table and the angles all work at full size, and the
// twelve edges of the cube are the feature edges that remain.
importer::MeshPart subdivided_cube(int n)
{
    importer::MeshPart part;
    part.name = "cube";
    part.face_starts.push_back(0);
    const auto corner = [&](int side, int i, int j) {
        const float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
        const float faces[6][3] = {{u, v, 0}, {v, u, 1}, {0, u, v}, {1, v, u}, {v, 0, u}, {u, 1, v}};
        part.positions.insert(part.positions.end(), {faces[side][0], faces[side][1], faces[side][2]});
        part.indices.push_back(static_cast<std::uint32_t>(part.indices.size()));
    };
    for (int side = 0; side < 6; ++side)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                for (const auto& [a, b] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}})
                    corner(side, i + a, j + b);
                part.face_starts.push_back(static_cast<std::uint32_t>(part.indices.size()));
                for (const auto& [a, b] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 1}})
                    corner(side, i + a, j + b);
                part.face_starts.push_back(static_cast<std::uint32_t>(part.indices.size()));
            }
    return part;
}

constexpr int cube_cuts = 289;  // 6 x 2 x 289 x 289 = 1,002,252 triangles
constexpr double cube_triangles = 6.0 * 2 * cube_cuts * cube_cuts;

void BM_ImportMeshFeatureEdges(benchmark::State& state)
{
    const importer::MeshPart part = subdivided_cube(cube_cuts);
    importer::ModelContent content;
    content.kind = importer::ModelKind::mesh;
    for (auto _ : state) {
        content.mesh.objects.clear();
        content.mesh.objects.push_back({part.name, "", importer::collect_mesh_edges(part)});
        const importer::ImportResult result = importer::build_model_scene(content, {});
        benchmark::DoNotOptimize(result.scene.points.data());
        if (result.scene.point_count != 12 * (cube_cuts - 1) + 8)
            state.SkipWithError("the cube's edges were not found");
    }
    state.counters["triangles"] = cube_triangles;
}

// A box of water molecules, 100,002 atoms without bonds in an XYZ file:
// Open Babel perceives the bonds from the distances.
constexpr int waters_per_side = 33;
constexpr int water_layers = 31;  // 33 x 33 x 31 = 33,759 waters; the first 33,334 are written
constexpr int water_count = 33334;

std::string water_box_xyz()
{
    std::string text = std::to_string(water_count * 3) + "\nwater box\n";
    char line[96];
    for (int w = 0; w < water_count; ++w) {
        const double x = (w % waters_per_side) * 3.1, y = (w / waters_per_side % waters_per_side) * 3.1,
                     z = (w / (waters_per_side * waters_per_side) % water_layers) * 3.1;
        std::snprintf(line, sizeof line, "O %.3f %.3f %.3f\nH %.3f %.3f %.3f\nH %.3f %.3f %.3f\n", x, y,
                      z + 0.117, x, y + 0.757, z - 0.467, x, y - 0.757, z - 0.467);
        text += line;
    }
    return text;
}

void BM_ImportMolecule(benchmark::State& state)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("orbelo-import-bench-" + std::to_string(::getpid()) + ".xyz");
    std::ofstream(path, std::ios::binary) << water_box_xyz();
    for (auto _ : state) {
        const importer::ReadOutcome read =
            importer::read_model_file(path.string(), importer::ModelKind::molecule);
        if (!read.ok) {
            state.SkipWithError(read.failure.english.c_str());
            break;
        }
        const importer::ImportResult result = importer::build_model_scene(read.content, {.simplify = true});
        benchmark::DoNotOptimize(result.scene.points.data());
        state.counters["bonds"] = static_cast<double>(read.content.molecules.front().bonds.size());
    }
    state.counters["atoms"] = water_count * 3;
    std::filesystem::remove(path);
}

BENCHMARK(BM_ImportMeshFeatureEdges)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportMolecule)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The median of each case's repetitions, in milliseconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> median_ms;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && run.iterations > 0)
                median_ms[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations) * 1e3;
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto print = [&](const char* name, const char* function, double scale) {
        const auto found = reporter.median_ms.find(function);
        if (found != reporter.median_ms.end())
            std::printf("ratio %s: %.2f\n", name, found->second * scale);
    };
    print("import-mesh-ms-per-million-triangles", "BM_ImportMeshFeatureEdges", 1e6 / cube_triangles);
    print("import-molecule-ms-per-100k-atoms", "BM_ImportMolecule", 1e5 / (water_count * 3));
    return 0;
}
