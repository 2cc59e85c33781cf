// Loading models whose generators fill the tables almost to the 16-bit limit:
// a ring of 91 points and 90 segments, turned into 360 copies either by a
// rotation (32,760 points, 32,491 polylines) or by a copy block (32,760
// points, 32,400 polylines). Each iteration is one whole load from the file.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/headless.h"
#include "viewer/scene/model_reader.h"

namespace {

// The largest ring that fits 360 times: 91 x 360 = 32,760, while 92 x 360 = 33,120 would pass the
// 16-bit limit of 32,767.
constexpr int ring_points = 91;

std::string ring_object()
{
    std::string text = "BEGINOBJECT,ring\r\nBEGINPLOT\r\n";
    for (int i = 0; i < ring_points; ++i) {
        // Steps of 4 degrees, one full turn over the 90 steps. Line p0 reads 0, 60.000000,
        // 0.000000 after its label and p45 reads 45, 40.000000, 0.000000.
        const double angle = i * 3.14159265358979 / 45;
        text += "p" + std::to_string(i) + "," + std::to_string(i) + "," +
                std::to_string(50 + 10 * std::cos(angle)) + "," + std::to_string(10 * std::sin(angle)) +
                "\r\n";
    }
    text += "ENDPLOT\r\nBEGINLINE\r\n";
    // The last two fields count points from 1, not from 0 as the labels do: the final line ends in
    // 90,91, and 91 is the last point.
    for (int i = 1; i < ring_points; ++i)
        text += "s," + std::to_string(2) + "," + std::to_string(i) + "," + std::to_string(i + 1) + "\r\n";
    text += "ENDLINE\r\n";
    return text;
}

std::string rotated_model() { return ring_object() + "=ALPHA ROTATE,0,359,1\r\nENDOBJECT\r\n"; }

std::string copied_model()
{
    // The ring itself is the first of the 360, so 359 copies are listed. The number after
    // BEGINCOPY and the loop bound below must agree.
    std::string text = ring_object() + "BEGINCOPY,359\r\n";
    for (int k = 1; k <= 359; ++k)
        text += "c," + std::to_string(k) + ",0,0\r\n";
    return text + "ENDCOPY\r\nENDOBJECT\r\n";
}

void load_generated(benchmark::State& state, const std::string& text, int expected_points)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("orbelo-load-bench-" + std::to_string(expected_points) + ".3DL");
    // The temporary stream is closed at the end of this statement, so the whole file is written
    // before the first load; binary mode keeps the \r\n endings as they are.
    std::ofstream(path, std::ios::binary) << text;
    platform::headless::reset();
    viewer::Model program;
    program.view.surface_width = 640;
    program.view.surface_height = 480;
    // One Model serves all iterations, so points left over from an earlier load would show up in
    // the count checked below.
    for (auto _ : state) {
        viewer::load_model_file(program, path.string());
        benchmark::DoNotOptimize(program.scene.points.data());
    }
    // Checked after the loop, outside the timing, and against the state the last load left.
    if (program.scene.point_count != expected_points || !platform::headless::message_boxes().empty())
        state.SkipWithError("the model did not load as generated");
    state.counters["points"] = program.scene.point_count;
    state.counters["polylines"] = program.scene.polyline_count;
    state.counters["file_bytes"] = static_cast<double>(text.size());
    std::filesystem::remove(path);
}

void BM_LoadRotatedRing(benchmark::State& state) { load_generated(state, rotated_model(), 32760); }
void BM_LoadCopiedRing(benchmark::State& state) { load_generated(state, copied_model(), 32760); }

// Each repetition calls the function anew, with a freshly written file and a new Model; only the
// aggregates over the nine are reported.
BENCHMARK(BM_LoadRotatedRing)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadCopiedRing)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
