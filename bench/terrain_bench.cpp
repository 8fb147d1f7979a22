// What follows the generator: the strip mapping and the height index.
#include <random>

#include <benchmark/benchmark.h>

#include "generation/height_index.h"
#include "generation/strip_mapping.h"
#include "support/terrain_fixture.h"

namespace {

// Measures building a height index, querying it, and mapping strips, all on generated ground whose
// size is the first argument. Query points and strip centres come from the same scatter over the
// ground's square.
constexpr float kExtent = 1000;

// Rolling ground with about as many faces as the benchmark's first argument.
Mesh Ground(const benchmark::State& state) {
    // Each cell gives two faces, and the root is rounded down: 10,000 asks for 70 cells a side and
    // gets 9,800 faces.
    const auto cells = static_cast<DWORD>(std::sqrt(state.range(0) / 2));
    Mesh mesh;
    for (DWORD row = 0; row <= cells; ++row) {
        for (DWORD column = 0; column <= cells; ++column) {
            const float x = kExtent * column / cells, y = kExtent * row / cells;
            mesh.verts.push_back({x, y, 30 * std::sin(x / 70) * std::cos(y / 90)});
            // The last row and column only supply vertices, since no cell starts there.
            if (row == cells || column == cells) continue;
            // A row has cells + 1 vertices, so with 70 cells the vertex above 0 is 71. Both faces
            // run anticlockwise seen from above and share the diagonal from low to high + 1.
            const DWORD low = row * (cells + 1) + column, high = low + cells + 1;
            mesh.faces.push_back({{low, low + 1, high + 1}});
            mesh.faces.push_back({{low, high + 1, high}});
        }
    }
    return mesh;
}

std::vector<Point2> ScatteredPoints(int count) {
    // The fixed seed repeats the same points, which keeps runs comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(0, kExtent);
    std::vector<Point2> points(count);
    for (Point2& point : points) point = {coordinate(random), coordinate(random)};
    return points;
}

void BuildHeightIndex(benchmark::State& state) {
    const Mesh mesh = Ground(state);
    TerrainHeightIndex index;
    while (state.KeepRunning()) index.Build(mesh);
}
BENCHMARK(BuildHeightIndex)->ArgName("faces")->Arg(10'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void QueryHeight(benchmark::State& state) {
    TerrainHeightIndex index;
    index.Build(Ground(state));
    const std::vector<Point2> points = ScatteredPoints(100'000);
    float height = 0;
    // Counts each query as an iteration, so the reported time is for one query and not for the
    // whole batch.
    while (state.KeepRunningBatch(std::ssize(points))) {
        for (const Point2 point : points) index.HeightAt(point, height);
    }
}
BENCHMARK(QueryHeight)->ArgName("faces")->Arg(10'000)->Arg(200'000);

// Each strip is a ring of 100 points, and they take turns on eight channels.
void MapStrips(benchmark::State& state) {
    TerrainScene scene;
    // With 0 strips the loop is skipped, which leaves the cost of mapping without strips as a
    // baseline.
    for (const Point2 centre : ScatteredPoints(state.range(1))) {
        const int slot = scene.PickShape(kStripNode, {Ring({centre.x, centre.y, 0}, 25, 100)});
        scene.pblock->SetValue(kStripZone, 0, 10.0f, slot);
        // Channels 2 to 9: slot 7 gets 9, and slot 8 starts again at 2.
        scene.pblock->SetValue(kStripChannel, 0, 2 + slot % 8, slot);
    }
    Mesh mesh = Ground(state);
    PolyShape outline;
    while (state.KeepRunning()) ApplyStripUVWMapping(mesh, scene.pblock, {}, outline);
}
BENCHMARK(MapStrips)
    ->ArgNames({"faces", "strips"})
    ->ArgsProduct({{10'000, 200'000}, {0, kSlotCount}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
