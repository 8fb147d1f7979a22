#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "bordermap/qualifying_edges.h"
#include "host/box.h"

// The distance to an edge that is out of reach.
constexpr float kNoEdgeDistance = 1e9f;

// Finds the segment nearest to a point. Square cells cover the segments in plan, and each lists those in it and next to
// it, so a query looks into one cell only. It never changes, and any number of threads may ask it.
class EdgeGrid {
public:
    // The segments are finite. Cells are cMult mean segment lengths wide or, if that is less than the reach, cMult
    // times the reach. If that makes them narrower than 0.001, there is no grid and nothing is in reach.
    EdgeGrid(std::vector<EdgeSegment> edges, float reach, int cMult);

    // The distance in space, if it is below the reach; otherwise at least the reach. `nearest` receives the point at
    // that distance, unless the answer is kNoEdgeDistance. Of segments equally near, the first counts.
    float NearestEdgeDistance(Point3 p, Point3& nearest) const;

private:
    // The first and the last column and row.
    struct CellBlock {
        int column0, column1, row0, row1;
    };

    bool TryCellSize();
    void BuildGrid();
    CellBlock CellsAround(const EdgeSegment& segment) const;
    std::span<const int> CellAt(Point3 p) const;
    // In cells from the low corner of the box.
    double ColumnAt(float x) const { return (double{x} - box.pmin.x) / cellSize; }
    double RowAt(float y) const { return (double{y} - box.pmin.y) / cellSize; }

    std::vector<EdgeSegment> segments;
    Box3 box;
    double cellSize = 0;
    int columns = 0;
    int rows = 0;
    // The cells' lists, row by row and end to end: that of cell i runs from cellStarts[i] to cellStarts[i + 1].
    std::vector<std::size_t> cellStarts;
    std::vector<int> segmentIndices;
};
