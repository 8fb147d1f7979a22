// The border map: collecting a node's edges, and shading samples on one thread and on eight.
#include <cmath>
#include <optional>

#include <benchmark/benchmark.h>

#include "support/border_fixture.h"

namespace {

constexpr DWORD kSide = 256;

// 130,000 faces of one unit, in patches of two material IDs about 30 units across.
Mesh PatchedSheet() {
    Mesh mesh;
    for (DWORD i = 0; i < kSide * kSide; ++i) {
        const DWORD column = i % kSide, row = i / kSide;
        const Point3 p{static_cast<float>(column), static_cast<float>(row), 0};
        mesh.verts.push_back(p);
        if (column == 0 || row == 0) continue;
        for (Face face : {Face{{i, i - 1, i - kSide}}, Face{{i - kSide - 1, i - kSide, i - 1}}}) {
            face.flags = EDGE_ALL;
            face.setMatID(std::sin(p.x / 10) + std::sin(p.y / 10) > 0.5f);
            mesh.faces.push_back(face);
        }
    }
    return mesh;
}

struct PatchedScene : BorderScene {
    standin::Node* sheet = AddMesh(app.scene, "sheet", PatchedSheet());

    PatchedScene() {
        Set(kBorderDistance, 4.0f);
        Set(kBorderMatId, TRUE);
        CollectEdges();
    }

    // The first sample after an update does that.
    void CollectEdges() {
        map->Validity(0);
        map->EvalColor(standin::SampleContext(sheet, 0).At({}));
    }
};

void BorderEdgeCache(benchmark::State& state) {
    PatchedScene scene;
    while (state.KeepRunning()) scene.CollectEdges();
}
BENCHMARK(BorderEdgeCache)->Unit(benchmark::kMillisecond);

std::optional<PatchedScene> shared;

// Each thread shades the whole sheet, a sample for each unit square.
void BorderShading(benchmark::State& state) {
    standin::SampleContext sc(shared->sheet, 0);
    while (state.KeepRunning()) {
        for (DWORD row = 0; row < kSide; ++row) {
            for (DWORD column = 0; column < kSide; ++column) {
                benchmark::DoNotOptimize(shared->map->EvalColor(sc.At({column + 0.3f, row + 0.6f, 0})));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BorderShading)
    ->Setup([](const benchmark::State& /*state*/) { shared.emplace(); })
    ->Teardown([](const benchmark::State& /*state*/) { shared.reset(); })
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
