/*
 * Works on height grids with plain loops over the nodes. The kernels that limit slopes share
 * ForEachStep, which hands values on from node to node in one direction. BuildDistortion gets a
 * metric for each node from the ground's curvature, turns it into edge lengths in 32 directions,
 * limits how fast these grow from node to node, and keeps two edges for each node.
 */
#include "support/plain_kernels.h"

#include <random>

namespace plain {
namespace {

// Calls visit(source, target) for all nodes a step apart within the first `width` columns, sources first.
template <typename Visit>
void ForEachStep(Plane<float>& values, int width, int dx, int dy, Visit visit) {
    const int height = values.Height();
    // Starts |dy| rows in, so that the source lies in the plane. With height 4, dy = 1 visits y =
    // 1, 2, 3 and dy = -1 visits 2, 1, 0. Each source is final before it is read, which carries a
    // value across the plane in one pass.
    for (int row = std::abs(dy); row < height; ++row) {
        const int y = dy > 0 ? row : height - 1 - row;
        for (int column = std::abs(dx); column < width; ++column) {
            const int x = dx > 0 ? column : width - 1 - column;
            visit(values[y - dy][x - dx], values[y][x]);
        }
    }
}

void LimitRise(Plane<float>& values, int width, float rise, int dx, int dy) {
    const float step = std::hypot(static_cast<float>(dx), static_cast<float>(dy)) * rise;
    // With dx = 1 and a step of 1, the row 0 10 10 becomes 0 1 2.
    ForEachStep(values, width, dx, dy, [&](float source, float& target) { target = std::min(target, source + step); });
}

Point2 UnitVector(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Takes the longest image of a direction as the main axis, and gets the other strength from the
// determinant, which is the product of both. Curvature {4, 0}, {0, 1} gives major 4 and minor 4 /
// 4 = 1, hence the vectors (0, 1) and (2, 0) if maxLength allows. Flat ground gives two zero
// vectors.
Metric2 PrincipalDirection(const Metric2& curvature, std::span<const Point2> directions, float maxLength) {
    Point2 axis{0, 1};
    float major = 0;
    for (const Point2 direction : directions) {
        const Point2 image = curvature.Apply(direction);
        if (Length(image) > major) {
            major = Length(image);
            axis = image / major;
        }
    }
    const float minor = major > 0 ? std::abs(curvature.Determinant()) / major : 0;
    return {Point2{-axis.y, axis.x} * std::min(std::sqrt(minor), maxLength),
            axis * std::min(std::sqrt(major), maxLength)};
}

Metric2 Curvature(const HeightGrid& grid, int x, int y) {
    const float s = grid.cellSize;
    const auto z = [&](int dx, int dy) { return grid.heights[y + dy][x + dx]; };
    const auto column = [&](int dx) { return z(dx, -1) + z(dx, 0) + z(dx, 1); };
    const auto row = [&](int dy) { return z(-1, dy) + z(0, dy) + z(1, dy); };
    // Each sum covers three nodes and the two columns lie 2 cells apart, hence the 6.
    const float gx = (column(1) - column(-1)) / s / 6;
    const float gy = (row(1) - row(-1)) / s / 6;
    const float scale = std::sqrt(1 / (gx * gx + gy * gy + 1)) / (s * s) / (4 * s);
    const float zxx = scale * (column(-1) + column(1) - 2 * column(0)) / 3;
    const float zyy = scale * (row(-1) + row(1) - 2 * row(0)) / 3;
    const float zxy = scale * (z(1, 1) - z(-1, 1) + z(-1, -1) - z(1, -1)) / 4;
    return {{zxx, zxy}, {zxy, zyy}};
}

Plane<Metric2> LocalMetrics(const HeightGrid& grid) {
    const int size = grid.Size();
    std::vector<Point2> directions(8);
    // Opposite directions have images of equal length, so half a turn is enough.
    for (int k = 0; k < 8; ++k) directions[k] = UnitVector(k * PI / 8);

    const float borderEdge = size * grid.cellSize * 0.1f;
    // Border nodes lack a full ring of neighbours and keep this metric, which makes an edge a
    // tenth of the grid's width: 100 nodes with cells of 2 give 20.
    Plane<Metric2> metrics(size, size, {{1 / borderEdge, 0}, {0, 1 / borderEdge}});
    for (int y = 1; y < size - 1; ++y) {
        for (int x = 1; x < size - 1; ++x) {
            metrics[y][x] = PrincipalDirection(Curvature(grid, x, y), directions, 1 / grid.cellSize).Transpose();
        }
    }
    return metrics;
}

}  // namespace

void FitSamples(HeightGrid& grid, std::span<const Point3> samples, int stride) {
    Plane<float>& h = grid.heights;
    for (int sweep = 0; sweep < 4; ++sweep) {
        for (std::size_t i = 0; i < samples.size(); i += stride) {
            const Point2 g = Point2{samples[i].x, samples[i].y} / grid.cellSize;
            const int x = static_cast<int>(g.x);
            const int y = static_cast<int>(g.y);
            const float fx = g.x - x;
            const float fy = g.y - y;
            const float fitted = (h[y][x] * (1 - fx) + h[y][x + 1] * fx) * (1 - fy) +
                                 (h[y + 1][x] * (1 - fx) + h[y + 1][x + 1] * fx) * fy;
            // A sample right on a node moves the fit 0.3 of the way; at a cell's centre, where
            // each weight is 1/4, only 0.075 of the way. Later samples see the heights that
            // earlier ones have moved.
            const float pull = (samples[i].z - fitted) * 0.3f;
            h[y][x] += pull * (1 - fx) * (1 - fy);
            h[y][x + 1] += pull * fx * (1 - fy);
            h[y + 1][x] += pull * (1 - fx) * fy;
            h[y + 1][x + 1] += pull * fx * fy;
        }
    }
}

void RelaxHeightGrid(Plane<float>& heights) {
    const int size = heights.Width();
    // Gathers the changes apart, so that every bend is measured on the old heights.
    Plane<float> change(size, size);
    for (const auto [dx, dy] : {IPoint2{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        const float stiffness = dx == 0 || dy == 0 ? 0.125f : 0.0625f;
        for (int y = std::abs(dy); y < size - std::abs(dy); ++y) {
            for (int x = dx; x < size - dx; ++x) {
                const float mean = (heights[y - dy][x - dx] + heights[y + dy][x + dx]) * 0.5f;
                const float bend = (heights[y][x] - mean) * stiffness;
                change[y - dy][x - dx] += bend;
                // The three shares add up to 0, so relaxing moves height around but keeps its sum,
                // apart from rounding.
                change[y][x] -= 2 * bend;
                change[y + dy][x + dx] += bend;
            }
        }
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) heights[y][x] += change[y][x] * 0.5f;
    }
}

void GrowUpperBound(Plane<float>& values, float rise, int dx, int dy) {
    LimitRise(values, values.Width(), rise, dx, dy);
}

void GrowLowerBound(Plane<float>& values, float drop, int dx, int dy) {
    const float step = std::hypot(static_cast<float>(dx), static_cast<float>(dy)) * drop;
    ForEachStep(values, values.Width(), dx, dy,
                [&](float source, float& target) { target = std::max(target, source - step); });
}

void PropagateSlopeMin(Plane<float>& values, float step) {
    for (const auto [dx, dy] : {IPoint2{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}) {
        // The two passes with dx = 0 leave out the last column, which only the other passes read
        // or change.
        LimitRise(values, dx == 0 ? values.Width() - 1 : values.Width(), step, dx, dy);
    }
}

Plane<Metric2> BuildDistortion(const HeightGrid& grid) {
    const int size = grid.Size();
    const Plane<Metric2> metrics = LocalMetrics(grid);
    Plane<Metric2> field(size, size);
    Plane<float> lengths(size, size);
    for (int k = 0; k < 32; ++k) {
        const Point2 direction = UnitVector(k * PI / 32);
        for (int y = 0; y < size; ++y) {
            // The length at which the metric measures the edge as 1. A flat node's metric is zero
            // and gives infinity, which the slope limit then brings down to what its neighbours
            // allow.
            for (int x = 0; x < size; ++x) lengths[y][x] = 1 / Length(metrics[y][x].Apply(direction));
        }
        plain::PropagateSlopeMin(lengths, grid.cellSize * 0.3f);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Point2 edge = direction * lengths[y][x];
                if (k == 0) field[y][x].col0 = edge;
                // The first edge lies along x. Of the other directions, the one that reaches
                // highest in y is kept, which makes the largest triangle on the first edge; on a
                // tie the earlier one stays.
                if (edge.y > field[y][x].col1.y) field[y][x].col1 = edge;
            }
        }
    }
    return field;
}

}  // namespace plain

Plane<float> NoisePlane(int width, int height, float range, unsigned seed) {
    std::mt19937 random(seed);
    Plane<float> plane(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) plane[y][x] = std::uniform_real_distribution<float>(0, range)(random);
    }
    return plane;
}
