// The stages of the terrain generator, and all of them together, on a hill with a platform.
#include <benchmark/benchmark.h>

#include "generation/height_fit.h"
#include "generation/platform_builder.h"
#include "generation/spline_collector.h"
#include "generation/surface_builder.h"
#include "support/terrain_fixture.h"

namespace {

// Times single stages of the generator, then a whole build, on a scene that the fixture makes
// before a run and drops after it. Input that a stage needs is prepared ahead of its loop, by
// sampling the splines or by a full build, and so stays out of the measured time.
constexpr int kLevel = 10;
constexpr Point2 kOrigin{-110, -110};
constexpr float kExtent = 220;
// 8 << 10 is 8192, so the step is 220 / 8192, about 0.027.
constexpr float kSampleStep = kExtent / (8 << kLevel);

class Stage : public benchmark::Fixture {
public:
    using Fixture::SetUp;
    using Fixture::TearDown;

    // The base class has a second overload for a non-const State, which this override would hide
    // without the using declarations.
    void SetUp(const benchmark::State& /*state*/) override {
        scene.emplace();
        scene->PickShape(kSplineNode, HillContours());
        const Mesh pad = Quad({21, -19, 28}, {63, -17, 27}, {62, 22, 27.5}, {20, 20, 28.5});
        scene->Pick(kPlatformNode, AddMesh(scene->app.scene, "pad", pad));
        // The same level that Fitted passes on, so the Fit stage and the full build agree.
        scene->pblock->SetValue(kIterations, 0, kLevel);
    }

    void TearDown(const benchmark::State& /*state*/) override { scene.reset(); }

protected:
    BulkVector<Point3> Samples() const {
        SplineCollector splines;
        splines.Collect(scene->pblock);
        return splines.Sample(kSampleStep, kOrigin);
    }

    // Starts from a new grid on each call, so no iteration profits from an earlier fit.
    static HeightGrid Fitted(std::span<const Point3> samples) {
        HeightGrid grid = InitGrid(kOrigin, kExtent);
        FitHeightGrid(grid, samples, kLevel);
        return grid;
    }

    HeightGrid FinishedGround() const {
        SurfaceBuilder builder;
        builder.Build(scene->pblock);
        // A member of a local is not moved on return by itself; without std::move the grid would
        // be copied.
        return std::move(builder.grid);
    }

    // Empty outside a run, because the library keeps fixture objects from registration on. The
    // helpers need it filled.
    std::optional<TerrainScene> scene;
};

BENCHMARK_F(Stage, Sampling)(benchmark::State& state) {
    while (state.KeepRunning()) benchmark::DoNotOptimize(Samples());
}

BENCHMARK_F(Stage, Fit)(benchmark::State& state) {
    const BulkVector<Point3> samples = Samples();
    while (state.KeepRunning()) benchmark::DoNotOptimize(Fitted(samples));
}

BENCHMARK_F(Stage, Platform)(benchmark::State& state) {
    HeightGrid grid = FinishedGround();
    while (state.KeepRunning()) ApplyPlatforms(CollectPlatforms(scene->pblock), grid);
}

BENCHMARK_F(Stage, Distortion)(benchmark::State& state) {
    const HeightGrid grid = FinishedGround();
    while (state.KeepRunning()) benchmark::DoNotOptimize(BuildDistortion(grid, grid.cellSize));
}

BENCHMARK_F(Stage, Mesher)(benchmark::State& state) {
    const HeightGrid grid = FinishedGround();
    const DistortionField field = BuildDistortion(grid, grid.cellSize);
    while (state.KeepRunning()) benchmark::DoNotOptimize(GrowMesh(grid, field, {{-100, -100}, {100, 100}}));
}

BENCHMARK_F(Stage, All)(benchmark::State& state) {
    while (state.KeepRunning()) benchmark::DoNotOptimize(FinishedGround());
}

}  // namespace
