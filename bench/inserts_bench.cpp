// What inserts add to a generation.
#include <random>

#include <benchmark/benchmark.h>

#include "generation/surface_builder.h"
#include "support/terrain_fixture.h"

namespace {

// Every slot holds a ring of 100 points, of the radius given, somewhere on a hill 200 across. Some of them overlap.
void ApplyScatteredInserts(benchmark::State& state) {
    TerrainScene scene;
    scene.PickShape(kSplineNode, HillContours());
    scene.pblock->SetValue(kIterations, 0, 10);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-90, 90);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        scene.PickShape(kInsertNode, {Ring({coordinate(random), coordinate(random), 0}, state.range(0), 100)});
        scene.pblock->SetValue(kInsertType, 0, slot % 2 == 0 ? kInsertSetId : kInsertHole, slot);
        scene.pblock->SetValue(kInsertSplit, 0, slot % 3 == 0 ? 1 : 0, slot);
    }

    SurfaceBuilder builder;
    builder.Build(scene.pblock);
    Mesh mesh;
    while (state.KeepRunning()) {
        builder.CollectInserts(scene.pblock);
        if (!builder.ApplyInserts(mesh, {})) state.SkipWithError("The inserts were not applied");
    }
    state.counters["faces"] = mesh.getNumFaces();
}
BENCHMARK(ApplyScatteredInserts)->ArgName("radius")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
