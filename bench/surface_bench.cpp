// The stages of the terrain generator.
#include <benchmark/benchmark.h>

#include "generation/surface_builder.h"
#include "support/terrain_fixture.h"

namespace {

void BuildSurface(benchmark::State& state) {
    TerrainScene scene;
    scene.PickShape(kSplineNode, HillContours());
    scene.pblock->SetValue(kIterations, 0, 10);
    SurfaceBuilder builder;
    while (state.KeepRunning()) builder.Build(scene.pblock);
}
BENCHMARK(BuildSurface)->Unit(benchmark::kMillisecond);

}  // namespace
