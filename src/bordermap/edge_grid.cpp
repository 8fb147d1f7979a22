#include "bordermap/edge_grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

constexpr double kSmallestCell = 0.001;

// The cells and the entries of their lists may number this many together. A segment of ordinary length takes up to
// sixteen entries.
constexpr double kBaseBudget = 1 << 21;
constexpr double kBudgetPerSegment = 32;

double MeanLength(const std::vector<EdgeSegment>& segments) {
    double total = 0;
    for (const EdgeSegment& segment : segments) total += Length(segment.end - segment.start);
    return total / static_cast<double>(segments.size());
}

// The foot of the perpendicular from p, or the end nearer to it.
Point3 ProjectPointOnSegment(Point3 p, const EdgeSegment& segment) {
    const Point3 along = segment.end - segment.start;
    const float projection = DotProd(p - segment.start, along);
    if (projection <= 0) return segment.start;
    const float lengthSquared = LengthSquared(along);
    return projection < lengthSquared ? segment.start + along * (projection / lengthSquared) : segment.end;
}

}  // namespace

EdgeGrid::EdgeGrid(std::vector<EdgeSegment> edges, float reach, int cMult) : segments(std::move(edges)) {
    if (segments.empty()) return;
    for (const EdgeSegment& segment : segments) {
        box += segment.start;
        box += segment.end;
    }
    cellSize = MeanLength(segments) * cMult;
    if (cellSize < reach) cellSize = double{reach} * cMult;
    if (cellSize < kSmallestCell) return;

    // Larger cells give the same answers within the reach, only more slowly.
    while (!TryCellSize()) cellSize *= 2;
    BuildGrid();
}

// Counts the columns and rows, and says whether the grid would keep to its budget. Short segments far apart ask for
// too many cells, and long ones among them for too many entries.
bool EdgeGrid::TryCellSize() {
    const double budget = kBaseBudget + kBudgetPerSegment * static_cast<double>(segments.size());
    const double across = std::trunc(ColumnAt(box.pmax.x)) + 1;
    const double along = std::trunc(RowAt(box.pmax.y)) + 1;
    double needed = across * along;
    if (needed > budget) return false;

    columns = static_cast<int>(across);
    rows = static_cast<int>(along);
    for (const EdgeSegment& segment : segments) {
        const CellBlock block = CellsAround(segment);
        needed += (block.column1 - block.column0 + 1) * (block.row1 - block.row0 + 1);
    }
    return needed <= budget;
}

// A counting sort. Each list is filled from its end, last segment first, which leaves its start behind.
void EdgeGrid::BuildGrid() {
    const auto forEachCell = [&](const EdgeSegment& segment, const auto& visit) {
        const CellBlock block = CellsAround(segment);
        for (int row = block.row0; row <= block.row1; ++row) {
            for (int column = block.column0; column <= block.column1; ++column) visit(row * columns + column);
        }
    };
    cellStarts.assign(columns * rows + 1, 0);
    for (const EdgeSegment& segment : segments) forEachCell(segment, [&](int cell) { ++cellStarts[cell]; });
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());

    segmentIndices.resize(cellStarts.back());
    for (int i = static_cast<int>(segments.size()) - 1; i >= 0; --i) {
        forEachCell(segments[i], [&](int cell) { segmentIndices[--cellStarts[cell]] = i; });
    }
}

// The block between the cells of the two ends, and one more cell all round.
EdgeGrid::CellBlock EdgeGrid::CellsAround(const EdgeSegment& segment) const {
    const auto [x0, x1] = std::minmax(segment.start.x, segment.end.x);
    const auto [y0, y1] = std::minmax(segment.start.y, segment.end.y);
    return {
        .column0 = std::max(static_cast<int>(ColumnAt(x0)) - 1, 0),
        .column1 = std::min(static_cast<int>(ColumnAt(x1)) + 1, columns - 1),
        .row0 = std::max(static_cast<int>(RowAt(y0)) - 1, 0),
        .row1 = std::min(static_cast<int>(RowAt(y1)) + 1, rows - 1),
    };
}

// The outermost cells also serve the points up to one cell beyond them, which an edge can still reach.
std::span<const int> EdgeGrid::CellAt(Point3 p) const {
    if (cellStarts.empty()) return {};
    const double column = ColumnAt(p.x), row = RowAt(p.y);
    const bool inReach = column > -1 && column < columns + 1 && row > -1 && row < rows + 1;
    if (!inReach) return {};
    const int cell =
        std::min(static_cast<int>(row), rows - 1) * columns + std::min(static_cast<int>(column), columns - 1);
    return std::span(segmentIndices).subspan(cellStarts[cell], cellStarts[cell + 1] - cellStarts[cell]);
}

float EdgeGrid::NearestEdgeDistance(Point3 p, Point3& nearest) const {
    float bestSquared = kNoEdgeDistance * kNoEdgeDistance;
    for (const int i : CellAt(p)) {
        const Point3 foot = ProjectPointOnSegment(p, segments[i]);
        const float squared = LengthSquared(p - foot);
        if (squared < bestSquared) {
            bestSquared = squared;
            nearest = foot;
        }
    }
    return std::sqrt(bestSquared);
}
