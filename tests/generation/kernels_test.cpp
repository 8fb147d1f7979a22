// Each fast kernel against its plain form.
#include <gtest/gtest.h>

#include "generation/height_fit.h"
#include "generation/spline_collector.h"
#include "generation/sweeps.h"
#include "host/driver/application.h"
#include "support/plain_kernels.h"
#include "support/scenery.h"

namespace {

// Too small for a vector or a group of rows, exactly one, and several with a remainder.
constexpr int kSizes[] = {2, 3, 8, 9, 33, 65};

// Reports the first cell that differs by more than the tolerance, which at 0 demands equal values.
// A NaN on either side fails the comparison and so counts as a difference. The bounds come from
// plain, so fast must be at least as large.
testing::AssertionResult Agree(const Plane<float>& fast, const Plane<float>& plain, float tolerance = 0) {
    for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) {
            if (std::abs(fast[y][x] - plain[y][x]) <= tolerance) continue;
            return testing::AssertionFailure() << fast[y][x] << " for " << plain[y][x] << " at " << x << ", " << y;
        }
    }
    return testing::AssertionSuccess();
}

TEST(Kernels, RelaxationAgreesWithItsPlainForm) {
    for (const int size : kSizes) {
        Plane<float> fast = NoisePlane(size, size, 1, size);
        // Both forms work in place, so the copy must be taken before either runs.
        Plane<float> expected = fast;
        RelaxHeightGrid(fast);
        plain::RelaxHeightGrid(expected);
        EXPECT_TRUE(Agree(fast, expected, 1e-6f)) << size;
    }
}

TEST(Kernels, SlopeSweepsAgreeWithTheirPlainForms) {
    for (const int size : kSizes) {
        // The steps cover both directions along each axis and all four combinations of signs
        // between them. On a plane 2 cells wide a step of 8 finds no partner, and both forms must
        // still agree.
        for (const auto [dx, dy] : {IPoint2{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {8, 1}, {-3, 7}, {5, -6}, {-1, -8}}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", step " << dx << ", " << dy);
            const Plane<float> noise = NoisePlane(size, size + 4, 10, size);
            Plane<float> fast = noise;
            Plane<float> expected = noise;
            GrowUpperBound(fast, 0.1f, dx, dy);
            plain::GrowUpperBound(expected, 0.1f, dx, dy);
            EXPECT_TRUE(Agree(fast, expected));

            fast = expected = noise;
            GrowLowerBound(fast, 0.1f, dx, dy);
            plain::GrowLowerBound(expected, 0.1f, dx, dy);
            EXPECT_TRUE(Agree(fast, expected));
        }
    }
}

TEST(Kernels, GradationAgreesWithItsPlainForm) {
    for (const int size : kSizes) {
        Plane<float> fast = NoisePlane(size, size, 100, size);
        // The plain form takes no steps along the last column. None are needed there, as the border is all alike.
        for (int y = 0; y < size; ++y) fast[y][size - 1] = 2;
        Plane<float> expected = fast;
        PropagateSlopeMin(fast, 0.3f);
        plain::PropagateSlopeMin(expected, 0.3f);
        EXPECT_TRUE(Agree(fast, expected, 1e-5f)) << size;
    }
}

TEST(Kernels, DistortionAgreesWithItsPlainForm) {
    const standin::Application app;
    // Level ground, gentle bends, and bends that would ask for edges shorter than a cell.
    for (const float roughness : {0.0f, 0.3f, 100.0f}) {
        const HeightGrid grid{{10, 20}, 2, NoisePlane(33, 33, roughness, 1), {}};
        const DistortionField field = BuildDistortion(grid, 1);
        const Plane<Metric2> expected = plain::BuildDistortion(grid);
        for (int y = 0; y < grid.Size(); ++y) {
            for (int x = 0; x < grid.Size(); ++x) {
                // The position is 0.9 of the way into the cell, so the lookup must round down: for
                // x = 0 it lies at 10 + 0.9 * 2 = 11.8 and belongs to cell 0, although node 1 is
                // nearer. The origin is not 0 and the cell size not 1, so leaving either out
                // shows.
                const Metric2 metric = field.MetricAt(grid, grid.origin + Point2{x + 0.9f, y + 0.9f} * grid.cellSize);
                const float error =
                    Length(metric.col0 - expected[y][x].col0) + Length(metric.col1 - expected[y][x].col1);
                ASSERT_LT(error, 1e-3) << "roughness " << roughness << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Kernels, FitAgreesWithItsPlainFormAndInterleavingChangesNothing) {
    standin::Application app;
    SplineCollector splines;
    splines.AddNode(AddShape(app.scene, "hill", HillContours()));
    // The samples come out relative to (-110, -110), which suits the grid below, with its origin
    // at 0 and 64 cells over 220 units.
    const BulkVector<Point3> samples = splines.Sample(0.02, {-110, -110});

    // The first stride gives more samples than are reordered at a time.
    for (const int stride : {2, 64}) {
        HeightGrid expected{{}, 220.0f / 64, NoisePlane(65, 65, 50, 1), {}};
        Plane<float> inOrder = expected.heights;
        Plane<float> interleaved = expected.heights;
        const BulkVector<CellSample> located = LocateSamples(expected, samples, stride);
        FitSamples(inOrder, located);
        FitSamples(interleaved, InterleaveSamples(located, expected.Size()));
        // Runs last, as it changes in place the grid from which the two copies were made.
        plain::FitSamples(expected, samples, stride);
        EXPECT_TRUE(Agree(inOrder, expected.heights, 1e-3f)) << stride;
        // No tolerance here: reordering may only exchange samples whose order makes no difference
        // to the heights.
        EXPECT_TRUE(Agree(interleaved, inOrder)) << stride;
    }
}

}  // namespace
