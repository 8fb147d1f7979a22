#include "generation/distortion_field.h"

#include <array>

#include "common/geometry.h"
#include "generation/progress_bar.h"
#include "generation/sweeps.h"
#include "generation/vectorized.h"

namespace {

constexpr int kDirectionCount = 32;
constexpr float kGradation = 0.3f;  // How much longer the edges may get from one node to the next.
constexpr float kSagScale = 4;      // An edge across a bend of curvature k has the length sqrt(kSagScale / k).

// Direction k of `count` that share half a turn.
Point2 Direction(int k, int count) {
    const auto angle = static_cast<float>(std::numbers::pi * k / count);
    return {std::cos(angle), std::sin(angle)};
}

const auto kPrincipalDirectionSamples = []() noexcept {
    std::array<Point2, 8> samples;
    for (std::size_t k = 0; k < samples.size(); ++k) samples[k] = Direction(k, samples.size());
    return samples;
}();

// The principal axes of a symmetric matrix, minor then major, each as long as the root of its eigenvalue's magnitude
// and at most maxLength. Written without branches, so that a row of nodes can be done at once.
Metric2 PrincipalDirection(const Metric2& curvature, float maxLength) {
    Point2 longest;
    float best = 0;
    for (const Point2 sample : kPrincipalDirectionSamples) {
        const Point2 image = curvature.Apply(sample);
        const float squared = DotProd(image, image);
        longest = {squared > best ? image.x : longest.x, squared > best ? image.y : longest.y};
        best = std::max(best, squared);
    }
    const float major = std::sqrt(best);
    const float divisor = major > 0 ? major : 1;
    const float minor = std::abs(curvature.Determinant()) / divisor;
    const Point2 axis = longest / divisor;
    return {Point2{-axis.y, axis.x} * std::min(std::sqrt(minor), maxLength),
            axis * std::min(std::sqrt(major), maxLength)};
}

// The map under which a preferred edge has length 1, from the 3 by 3 heights around a node.
Metric2 LocalMetric(const float* below, const float* here, const float* above, float cellSize, float maxLength) {
    const float left = below[-1] + here[-1] + above[-1];
    const float centre = below[0] + here[0] + above[0];
    const float right = below[1] + here[1] + above[1];
    const float bottom = below[-1] + below[0] + below[1];
    const float middle = here[-1] + here[0] + here[1];
    const float top = above[-1] + above[0] + above[1];

    const Point2 slope = Point2{right - left, top - bottom} * (1 / (6 * cellSize));
    const float scale = 1 / (kSagScale * cellSize * std::sqrt(DotProd(slope, slope) + 1));
    const float zxx = (left + right - 2 * centre) * scale * (1.0f / 3);
    const float zyy = (bottom + top - 2 * middle) * scale * (1.0f / 3);
    const float zxy = (above[1] - above[-1] + below[-1] - below[1]) * scale * (1.0f / 4);
    return PrincipalDirection({{zxx, zxy}, {zxy, zyy}}, maxLength).Transpose();
}

// A metric for each node. Turning its image changes no length, so it is kept turned until col0 lies along X. Each of
// the three numbers that remain has a row of its own, so that one vector holds it for several nodes.
class LocalMetrics {
public:
    explicit LocalMetrics(int size) : numbers(size, 3 * size) {}

    float LengthAt(int x, int y, Point2 v) const {
        return Length(Point2{numbers[3 * y][x] * v.x + numbers[3 * y + 1][x] * v.y, numbers[3 * y + 2][x] * v.y});
    }

    void Set(int x, int y, const Metric2& metric) {
        const float length = Length(metric.col0);
        const Point2 axis{length > 0 ? metric.col0.x / length : 1, length > 0 ? metric.col0.y / length : 0};
        numbers[3 * y][x] = length;
        numbers[3 * y + 1][x] = DotProd(axis, metric.col1);
        numbers[3 * y + 2][x] = Cross2D(axis, metric.col1);
    }

private:
    Plane<float> numbers;
};

void SetBorderMetrics(int size, LocalMetrics& metrics) {
    const float perCell = 1 / (size * kBorderEdgeShare);
    const Metric2 isotropic{{perCell, 0}, {0, perCell}};
    for (int i = 0; i < size; ++i) {
        for (const int side : {0, size - 1}) {
            metrics.Set(i, side, isotropic);
            metrics.Set(side, i, isotropic);
        }
    }
}

VECTORIZED void SetInteriorMetrics(const HeightGrid& grid, float maxLength, LocalMetrics& metrics) {
    const int size = grid.Size();
    const float cellSize = grid.cellSize;
    for (int y = 1; y < size - 1; ++y) {
        const float* below = grid.heights[y - 1];
        const float* here = grid.heights[y];
        const float* above = grid.heights[y + 1];
        INDEPENDENT_STEPS
        for (int x = 1; x < size - 1; ++x) {
            metrics.Set(x, y, LocalMetric(below + x, here + x, above + x, cellSize, maxLength));
        }
    }
}

// Infinite where the ground does not bend that way, until the gradation brings in the lengths of the border.
VECTORIZED void MeasureEdges(const LocalMetrics& metrics, Point2 direction, Plane<float>& lengths) {
    const int size = lengths.Width();
    for (int y = 0; y < size; ++y) {
        float* __restrict row = lengths[y];
        for (int x = 0; x < size; ++x) row[x] = 1 / metrics.LengthAt(x, y, direction);
    }
}

void GradedEdges(const LocalMetrics& metrics, Point2 direction, Plane<float>& lengths) {
    MeasureEdges(metrics, direction, lengths);
    PropagateSlopeMin(lengths, kGradation);
}

VECTORIZED void KeepHighest(const Plane<float>& lengths, Point2 direction, DistortionField& field) {
    const int size = lengths.Width();
    for (int y = 0; y < size; ++y) {
        float* __restrict topX = field.topX[y];
        float* __restrict topY = field.topY[y];
        for (int x = 0; x < size; ++x) {
            const Point2 end = direction * lengths[y][x];
            topX[x] = end.y > topY[x] ? end.x : topX[x];
            topY[x] = std::max(topY[x], end.y);
        }
    }
}

}  // namespace

DistortionField BuildDistortion(const HeightGrid& grid, float shortestEdge) {
    ProgressBar progress("Mesh Distortion Building");
    progress.Update(0);

    const int size = grid.Size();
    LocalMetrics metrics(size);
    SetBorderMetrics(size, metrics);
    SetInteriorMetrics(grid, std::min(1.0f, grid.cellSize / shortestEdge), metrics);

    // The X axis comes last, so that its plane can serve the other directions until then.
    DistortionField field{{size, size}, {size, size}, {size, size}};
    for (int k = 1; k < kDirectionCount; ++k) {
        progress.Update(k * 100 / kDirectionCount);
        const Point2 direction = Direction(k, kDirectionCount);
        GradedEdges(metrics, direction, field.axisX);
        KeepHighest(field.axisX, direction, field);
    }
    GradedEdges(metrics, {1, 0}, field.axisX);
    return field;
}
