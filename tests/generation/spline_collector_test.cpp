/*
 * Feeds short lines to SplineCollector and checks where its samples fall, in which order, and
 * which slots it reads.
 */
#include "generation/spline_collector.h"

#include "support/terrain_fixture.h"

namespace {

std::vector<Point3> SamplesOf(const PolyLine& line, double step, Point2 origin = {}) {
    standin::Scene scene;
    SplineCollector splines;
    splines.AddNode(AddShape(scene, "line", {line}));
    const BulkVector<Point3> samples = splines.Sample(step, origin);
    return {samples.begin(), samples.end()};
}

TEST(SplineCollector, SamplesEachSegmentBackwardsFromWhatTheLastLeftOver) {
    // The upright segment places no sample, and the very last one is dropped.
    const PolyLine line = OpenLine({{10, 0, 0}, {14, 0, 8}, {14, 0, 0}, {14, 6, 0}});
    // Distances are in plan. The first segment is 4 long and rises by 2 per unit; its first sample
    // lies at 5, one past the end, hence at height 10. The last segment gives 5 and 3, and the
    // sample at 1 is dropped.
    EXPECT_EQ(SamplesOf(line, 2, {10, 0}),
              (std::vector<Point3>{{5, 0, 10}, {3, 0, 6}, {1, 0, 2}, {4, 5, 0}, {4, 3, 0}}));
}

TEST(SplineCollector, CollectsEverySlotInUse) {
    TerrainScene scene;
    for (const int slot : {1, 3, kSlotCount - 1}) {
        const auto length = static_cast<float>(slot);
        scene.pblock->SetValue(kSplineNode, 0, AddShape(scene.app.scene, "line", {OpenLine({{}, {length, 0}})}), slot);
    }
    SplineCollector splines;
    ASSERT_TRUE(splines.Collect(scene.pblock));
    EXPECT_EQ(splines.CountSamples(1), 1 + 3 + kSlotCount - 1);
}

TEST(SplineCollector, ANearlyUprightFirstSegmentDoesNotThrowItsSampleSkyHigh) {
    const PolyLine line = OpenLine({{0, 0, 0}, {1e-6f, 0, 5}, {10, 0, 5}});
    // The first segment rises by 5 million per unit, so a sample one unit past its end would land
    // that high.
    EXPECT_EQ(SamplesOf(line, 2).front().z, 5);
}

}  // namespace
