// The grid kernels in their most obvious form, node by node. Tests hold the fast ones against these, and the
// benchmarks set the two side by side.
#pragma once

#include <span>

#include "generation/distortion_field.h"
#include "generation/height_grid.h"

namespace plain {

// Takes every stride-th sample. They are measured from the grid's origin.
void FitSamples(HeightGrid& grid, std::span<const Point3> samples, int stride);
void RelaxHeightGrid(Plane<float>& heights);
void GrowUpperBound(Plane<float>& values, float rise, int dx, int dy);
void GrowLowerBound(Plane<float>& values, float drop, int dx, int dy);
void PropagateSlopeMin(Plane<float>& values, float step);
// For each node, what MetricAt should answer.
Plane<Metric2> BuildDistortion(const HeightGrid& grid);

}  // namespace plain

// Values spread evenly from 0 to `range`, the same for the same seed.
Plane<float> NoisePlane(int width, int height, float range, unsigned seed);
