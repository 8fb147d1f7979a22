// Sweeps that limit how fast values may change across a grid. A sweep works in place and in the order of its direction,
// so it carries a value any number of steps. Distances are in cells.
#pragma once

#include "generation/plane.h"

// Lowers every value that exceeds the one a step of (dx, dy) before it by more than `rise` for each cell of that step.
void GrowUpperBound(Plane<float>& values, float rise, int dx, int dy);

// Likewise raises every value that falls short by more than `drop` for each cell.
void GrowLowerBound(Plane<float>& values, float drop, int dx, int dy);

// Lowers every value to at most any other plus `step` for each cell of the shortest way between the two along rows,
// columns and diagonals.
void PropagateSlopeMin(Plane<float>& values, float step);
