#pragma once

#include "generation/planar_graph.h"

// Makes a graph of finite points fit to be triangulated. Afterwards its points lie apart, its segments meet only at
// their ends, no point lies close beside a segment, and no segment is empty or repeated. A segment that stands for
// several is split when any of them was.
//
// "Close" is within the tolerance, or within the spacing of floats where that is wider. False when the segments cross
// too often to be worked out, which leaves the graph unfit.
[[nodiscard]] bool CleanGraph(PlanarGraph& graph, float tolerance);
