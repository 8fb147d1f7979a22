#pragma once

#include <cstdint>
#include <vector>

#include "generation/bulk_vector.h"
#include "host/box.h"
#include "host/param_block.h"

struct SplineSegment {
    Point3 start;
    Point3 end;
};

// The guide splines as straight segments in world space, and points spaced evenly along them.
class SplineCollector {
public:
    // Adds the splines of a terrain's parameter block. False when there is still no segment.
    bool Collect(IParamBlock2* pblock);
    // Adds nothing for a null node, or one that is no shape.
    void AddNode(INode* node);
    void AddSegment(SplineSegment segment) { segments.push_back(segment); }

    bool IsFinite() const;
    Box3 Bounds() const;

    // The step is a distance in plan.
    std::int64_t CountSamples(double step) const;
    // X and Y are measured from `origin`, which keeps the samples precise however far out the splines lie.
    BulkVector<Point3> Sample(double step, Point2 origin) const;

private:
    std::vector<SplineSegment> segments;
};
