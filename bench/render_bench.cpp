// The render benchmark: Orbelo's raster renderer against QPainter and against
// floors of clearing, copying and touching a frame's pixels. Google Benchmark
// runs every case in repetitions (9 unless --benchmark_repetitions says
// otherwise) in random interleaving, and the medians of the repetitions give
// the ratios printed at the end:
//
//   ratio dense-black-vs-qpainter: 6.4
//
// A "-vs-qpainter" ratio is QPainter's time divided by Orbelo's (one thread),
// "sparse-vs-floor" and "logo-vs-floor" Orbelo's time divided by the floor's,
// "dense-vs-rmw-floor" the dense frame's time (one thread) over the time of
// filling the frame and one read-modify-write per pixel its lines set,
// "dense-ns-per-segment" the dense frame's time (one thread) over its segments
// that have a length, "dense-two-threads-vs-one" the dense frame's time on one
// thread over its time with the eye images on two. Lines starting "info"
// are figures without a goal. Besides Google Benchmark's options:
//   --once=CASE     set up CASE, draw it once outside any measurement and
//                   once inside measured_frame(), then exit (for callgrind);
//                   CASE is dense-black-orbelo or dense-black-qpainter

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_scenes.h"
#include "bench/qpainter_peer.h"
#include "platform/surface/raster_surface.h"
#include "viewer/render/render_view.h"

namespace {

using bench::Background;

// One thing that is timed: a frame, or a batch of segments.
struct Case {
    std::string name;
    int iterations = 1;  // per repetition
    std::function<void()> run;
};

struct DenseCase {
    viewer::Program program;
    platform::RasterSurface surface{bench::frame_width, bench::frame_height};
    bench::RecordedFrame recorded;
    bench::QPainterFrame qpainter;

    enum class Order { AsGenerated, Shuffled };

    explicit DenseCase(Background background, Order order = Order::AsGenerated)
    {
        bench::make_dense_scene(program, background);
        if (order == Order::Shuffled)
            bench::shuffle_polylines(program.scene, 99);
        recorded = bench::record_frame(program);
        qpainter = bench::make_qpainter_frame(recorded, background);
        program.current_surface = &surface;
    }
    void orbelo(viewer::EyeThreads threads = viewer::EyeThreads::One)
    {
        viewer::render_view(program, threads);
        benchmark::DoNotOptimize(surface.pixels());
        benchmark::ClobberMemory();
    }
    void peer()
    {
        bench::draw_qpainter_frame(qpainter);
        benchmark::DoNotOptimize(qpainter.image.constBits());
        benchmark::ClobberMemory();
    }
};

// The least a dense frame on black can cost: the background filled, then one
// read-modify-write (OR) per pixel of the lines' paths, in the order the
// renderer draws them, from a list of the pixels' offsets made beforehand.
struct RmwFloorCase {
    struct Run {
        platform::Pixel colour;
        std::vector<std::uint32_t> offsets;
    };
    std::vector<Run> runs;
    platform::RasterSurface surface{bench::frame_width, bench::frame_height};
    long long pixels = 0;

    explicit RmwFloorCase(const bench::RecordedFrame& frame)
    {
        for (const bench::SegmentRun& run : frame.runs) {
            runs.push_back({platform::pixel_from_colour(run.colour), {}});
            for (std::size_t i = 0; i + 3 < run.coordinates.size(); i += 4)
                bench::append_path_offsets(run.coordinates.data() + i, bench::frame_width,
                                           bench::frame_height, runs.back().offsets);
            pixels += static_cast<long long>(runs.back().offsets.size());
        }
    }
    void floor()
    {
        platform::Pixel* const buffer = surface.pixels();
        std::fill_n(buffer, static_cast<std::size_t>(bench::frame_width) * bench::frame_height, 0u);
        for (const Run& run : runs)
            for (const std::uint32_t offset : run.offsets)
                buffer[offset] |= run.colour;
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
};

struct SparseCase {
    viewer::Program program;
    platform::RasterSurface surface{bench::frame_width, bench::frame_height};
    std::vector<platform::Pixel> window;  // where a frame is presented

    SparseCase() : window(static_cast<std::size_t>(bench::frame_width) * bench::frame_height)
    {
        bench::make_logo_scene(program);
        program.current_surface = &surface;
    }
    void present()
    {
        std::memcpy(window.data(), surface.pixels(), window.size() * sizeof(platform::Pixel));
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
    // One thread, as the viewer draws a small scene.
    void orbelo()
    {
        viewer::render_view(program, viewer::EyeThreads::One);
        present();
    }
    // Whatever the viewer chooses on this machine.
    void viewer_frame()
    {
        viewer::render_view(program);
        present();
    }
    void floor()
    {
        surface.fill_background(platform::BackgroundFill::Black, bench::frame_width, bench::frame_height);
        present();
    }
};

struct SegmentCase {
    std::vector<int> coordinates;
    std::vector<QLine> lines;
    platform::RasterSurface surface{bench::frame_width, bench::frame_height};
    QImage image{bench::frame_width, bench::frame_height, QImage::Format_RGB32};
    static constexpr platform::ColourValue colour = 0x402000;  // red 0, green 32, blue 64

    SegmentCase(int count, double length, std::uint64_t seed)
        : coordinates(bench::make_segments(count, length, seed)), lines(bench::qlines(coordinates))
    {
        surface.set_raster_op(platform::RasterOp::MergePen);
        surface.select_pen(colour);
        image.fill(0xFF000000u);
    }
    void orbelo()
    {
        // Through the interface, as the renderer draws.
        platform::DrawingSurface& target = surface;
        for (std::size_t i = 0; i + 3 < coordinates.size(); i += 4) {
            target.move_to(coordinates[i], coordinates[i + 1]);
            target.line_to(coordinates[i + 2], coordinates[i + 3]);
        }
        benchmark::DoNotOptimize(surface.pixels());
        benchmark::ClobberMemory();
    }
    void peer()
    {
        bench::draw_qpainter_segments(image, lines, bench::qcolor_from_value(colour));
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
};

// The median milliseconds per iteration of each case, by name.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> median_ms;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                median_ms[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// Kept out of line, apart (no identical-code folding) and named plainly, so
// that callgrind can collect exactly one frame (--toggle-collect=measured_frame).
// Clang has no noipa, and folds no functions of their own names either.
#if __has_cpp_attribute(gnu::noipa)
#define ORBELO_BENCH_APART gnu::noipa
#else
#define ORBELO_BENCH_APART gnu::noinline
#endif
extern "C" [[ORBELO_BENCH_APART]] void measured_frame(const std::function<void()>* run) { (*run)(); }
extern "C" [[ORBELO_BENCH_APART]] void warm_up_frame(const std::function<void()>* run) { (*run)(); }

// The mean number of pixels of the segments with a length: their length along
// the longer axis.
double mean_length(const bench::RecordedFrame& frame)
{
    double total = 0;
    long long count = 0;
    for (const bench::SegmentRun& run : frame.runs) {
        for (std::size_t i = 0; i + 3 < run.coordinates.size(); i += 4) {
            const double dx = run.coordinates[i + 2] - run.coordinates[i];
            const double dy = run.coordinates[i + 3] - run.coordinates[i + 1];
            if (dx != 0 || dy != 0) {
                total += std::max(std::abs(dx), std::abs(dy));
                ++count;
            }
        }
    }
    return count > 0 ? total / static_cast<double>(count) : 0;
}

int run_once(const std::string& name)
{
    DenseCase dense(Background::Black);
    std::function<void()> run;
    if (name == "dense-black-orbelo")
        run = [&] { dense.orbelo(); };
    else if (name == "dense-black-qpainter")
        run = [&] { dense.peer(); };
    else {
        std::fprintf(stderr, "unknown case %s (dense-black-orbelo or dense-black-qpainter)\n", name.c_str());
        return 2;
    }
    warm_up_frame(&run);
    measured_frame(&run);
    std::printf("segments %s: %lld drawn of %lld\n", name.c_str(), dense.recorded.drawn_segments,
                dense.recorded.segments);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Defaults that the command line may override (a later flag wins).
    std::vector<char*> arguments{argv[0]};
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.end(), {repetitions.data(), interleaving.data(), aggregates.data()});
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--once=", 0) == 0)
            return run_once(argument.substr(7));
        arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    std::printf("setting up the scenes...\n");
    std::fflush(stdout);
    DenseCase black(Background::Black);
    DenseCase white(Background::White);
    DenseCase shuffled(Background::Black, DenseCase::Order::Shuffled);
    RmwFloorCase rmw_floor(black.recorded);
    // The floor sets the very pixels of the frame, or it is no floor of it.
    black.orbelo();
    rmw_floor.floor();
    if (!std::equal(black.surface.pixels(), black.surface.pixels() + bench::frame_width * bench::frame_height,
                    rmw_floor.surface.pixels())) {
        std::fprintf(stderr, "the read-modify-write floor does not set the dense frame's pixels\n");
        return 1;
    }
    SparseCase sparse;
    SegmentCase segments50(1000, 50, 7);
    SegmentCase segments5(1000000, 5, 11);

    // Iterations per repetition, so that one takes some tens of milliseconds.
    const std::vector<Case> cases = {
        {"dense-black-orbelo", 1, [&] { black.orbelo(); }},
        {"dense-black-qpainter", 1, [&] { black.peer(); }},
        {"dense-white-orbelo", 1, [&] { white.orbelo(); }},
        {"dense-white-qpainter", 1, [&] { white.peer(); }},
        {"dense-shuffled-orbelo", 1, [&] { shuffled.orbelo(); }},
        {"dense-shuffled-qpainter", 1, [&] { shuffled.peer(); }},
        {"dense-rmw-floor", 1, [&] { rmw_floor.floor(); }},
        {"dense-two-threads", 1, [&] { black.orbelo(viewer::EyeThreads::Two); }},
        {"dense-one-thread", 1, [&] { black.orbelo(viewer::EyeThreads::One); }},
        {"sparse-orbelo", 20, [&] { sparse.orbelo(); }},
        {"sparse-floor", 20, [&] { sparse.floor(); }},
        {"logo-orbelo", 20, [&] { sparse.viewer_frame(); }},
        {"logo-floor", 20, [&] { sparse.floor(); }},
        {"segments50-orbelo", 2000, [&] { segments50.orbelo(); }},
        {"segments50-qpainter", 200, [&] { segments50.peer(); }},
        {"segments5-orbelo", 4, [&] { segments5.orbelo(); }},
        {"segments5-qpainter", 1, [&] { segments5.peer(); }},
    };
    for (const Case& c : cases) {
        const std::function<void()>* run = &c.run;
        benchmark::RegisterBenchmark(c.name.c_str(),
                                     [run](benchmark::State& state) {
                                         for (auto _ : state)
                                             (*run)();
                                     })
            ->Iterations(c.iterations)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ms = [&](const std::string& name) {
        const auto found = reporter.median_ms.find(name);
        return found == reporter.median_ms.end() ? 0.0 : found->second;
    };
    std::printf("\nmedians of the repetitions (milliseconds per frame or batch):\n");
    for (const Case& c : cases)
        if (ms(c.name) > 0)
            std::printf("median %s: %.4f\n", c.name.c_str(), ms(c.name));
    std::printf("dense frame: %lld segments issued, %lld with a length, %lld pixels on their paths, both eye "
                "images\n",
                black.recorded.segments, black.recorded.drawn_segments, rmw_floor.pixels);

    // One line per figure, the goals last; a figure whose cases were filtered
    // out is left out.
    const auto print = [&](const char* kind, const char* name, double numerator, double denominator) {
        if (numerator > 0 && denominator > 0)
            std::printf("%s %s: %.2f\n", kind, name, numerator / denominator);
    };
    const auto drawn = [](const DenseCase& dense) {
        return static_cast<double>(dense.recorded.drawn_segments);
    };
    print("info", "dense-pixels-per-segment", mean_length(black.recorded), 1);
    print("info", "dense-shuffled-vs-qpainter", ms("dense-shuffled-qpainter"), ms("dense-shuffled-orbelo"));
    print("info", "dense-shuffled-ns-per-segment", ms("dense-shuffled-orbelo") * 1e6, drawn(shuffled));
    print("ratio", "dense-black-vs-qpainter", ms("dense-black-qpainter"), ms("dense-black-orbelo"));
    print("ratio", "dense-white-vs-qpainter", ms("dense-white-qpainter"), ms("dense-white-orbelo"));
    print("ratio", "dense-vs-rmw-floor", ms("dense-black-orbelo"), ms("dense-rmw-floor"));
    print("ratio", "sparse-vs-floor", ms("sparse-orbelo"), ms("sparse-floor"));
    print("ratio", "logo-vs-floor", ms("logo-orbelo"), ms("logo-floor"));
    print("ratio", "segments50-vs-qpainter", ms("segments50-qpainter"), ms("segments50-orbelo"));
    print("ratio", "segments5-vs-qpainter", ms("segments5-qpainter"), ms("segments5-orbelo"));
    // The slower of the two backgrounds, one thread.
    print("ratio", "dense-ns-per-segment", std::max(ms("dense-black-orbelo"), ms("dense-white-orbelo")) * 1e6,
          drawn(black));
    print("info", "dense-two-threads-ns-per-segment", ms("dense-two-threads") * 1e6, drawn(black));
    print("ratio", "dense-two-threads-vs-one", ms("dense-one-thread"), ms("dense-two-threads"));
    return 0;
}
