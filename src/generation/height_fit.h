// Fits the height grid to the spline samples, from coarse to fine. At each level the grid is pulled towards the samples
// and smoothed, in turns.
#pragma once

#include <cstdint>
#include <span>

#include "generation/height_grid.h"

// A sample as one level of the grid sees it.
struct CellSample {
    std::uint16_t x;  // Its cell.
    std::uint16_t y;
    float fx;  // Where in the cell it lies, from 0 to 1.
    float fy;
    float z;
};

// A single cell at height 0.
HeightGrid InitGrid(Point2 origin, float extent);

// Halves the cells and keeps the surface.
void RefineGrid(HeightGrid& grid);

// Every stride-th sample. They are measured from the grid's origin, and lie inside the grid.
BulkVector<CellSample> LocateSamples(const HeightGrid& grid, std::span<const Point3> samples, int stride);

// The samples in an order that gives FitSamples the very same result in a fraction of the time.
BulkVector<CellSample> InterleaveSamples(std::span<const CellSample> samples, int gridSize);

// Pulls the corners of each sample's cell towards it, one sample after the other, four times over.
void FitSamples(Plane<float>& heights, std::span<const CellSample> samples);

// One step of descent on the bending along rows, columns and diagonals. It keeps planes, and the sum of the heights.
void RelaxHeightGrid(Plane<float>& heights);

// Takes a grid from InitGrid to 2^level cells a side, under a progress bar. Cancelling only makes the fit rougher.
void FitHeightGrid(HeightGrid& grid, std::span<const Point3> samples, int level);
