// Each grid kernel beside its plain form, on a grid of the default size.
#include <benchmark/benchmark.h>

#include "generation/height_fit.h"
#include "generation/spline_collector.h"
#include "generation/sweeps.h"
#include "host/driver/application.h"
#include "support/plain_kernels.h"
#include "support/scenery.h"

namespace {

// Times grid kernels in pairs, the generator's form next to its counterpart in the plain
// namespace, both on the same noise, so that neighbouring results can be compared. Kernel runs a
// function that takes nothing but a plane, and the two templates bind the remaining arguments to
// make one. Fit and Distortion need more than a plane, so a flag given at registration picks the
// form.
constexpr int kSize = 1025;

// 1025 samples a side leave 1024 gaps, so a cell is 220 / 1024, about 0.215.
HeightGrid NoisyGrid() { return {{}, 220.0f / (kSize - 1), NoisePlane(kSize, kSize, 1, 1), {}}; }

// The plain loops branch on the values, so each run gets fresh ones.
void Kernel(benchmark::State& state, void (*kernel)(Plane<float>&)) {
    const Plane<float> noise = NoisePlane(kSize, kSize, 100, 1);
    Plane<float> values = noise;
    while (state.KeepRunning()) {
        kernel(values);
        // The copy is kept out of the measured time.
        state.PauseTiming();
        values = noise;
        state.ResumeTiming();
    }
}

// The kernel is a template argument, so that each instance has the signature Kernel expects.
template <auto grow>
void SomeSlopeSweeps(Plane<float>& values) {
    // The sweeps share one plane, so each starts from what the one before left.
    for (const auto [dx, dy] : {IPoint2{-1, -8}, {3, -5}, {-7, 2}, {4, 7}}) grow(values, 0.2f, dx, dy);
}

template <auto propagate>
void Gradation(Plane<float>& values) {
    propagate(values, 0.3f);
}

BENCHMARK_CAPTURE(Kernel, Relax, RelaxHeightGrid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, RelaxPlain, plain::RelaxHeightGrid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, Slopes, SomeSlopeSweeps<GrowUpperBound>)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, SlopesPlain, SomeSlopeSweeps<plain::GrowUpperBound>)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, Gradation, Gradation<PropagateSlopeMin>)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kernel, GradationPlain, Gradation<plain::PropagateSlopeMin>)->Unit(benchmark::kMillisecond);

// The ten passes of the finest level, with the ordering of the samples that they share.
void Fit(benchmark::State& state, bool fast) {
    constexpr int kPasses = 10;
    constexpr int kStride = 2;
    standin::Application app;
    HeightGrid grid = NoisyGrid();
    SplineCollector splines;
    splines.AddNode(AddShape(app.scene, "hill", HillContours()));
    const BulkVector<Point3> samples = splines.Sample(grid.cellSize / 8, {-110, -110});
    while (state.KeepRunning()) {
        if (fast) {
            // Locating and ordering are timed too, once for the ten passes, while the plain form
            // takes the raw samples in each pass.
            const BulkVector<CellSample> used = InterleaveSamples(LocateSamples(grid, samples, kStride), kSize);
            for (int pass = 0; pass < kPasses; ++pass) FitSamples(grid.heights, used);
        } else {
            for (int pass = 0; pass < kPasses; ++pass) plain::FitSamples(grid, samples, kStride);
        }
    }
}
BENCHMARK_CAPTURE(Fit, Fast, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fit, Plain, false)->Unit(benchmark::kMillisecond);

void Distortion(benchmark::State& state, bool fast) {
    const standin::Application app;
    const HeightGrid grid = NoisyGrid();
    while (state.KeepRunning()) {
        if (fast) {
            // Nothing else uses the result, and without DoNotOptimize the compiler might drop the
            // work.
            benchmark::DoNotOptimize(BuildDistortion(grid, grid.cellSize));
        } else {
            benchmark::DoNotOptimize(plain::BuildDistortion(grid));
        }
    }
}
BENCHMARK_CAPTURE(Distortion, Fast, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Distortion, Plain, false)->Unit(benchmark::kMillisecond);

}  // namespace
