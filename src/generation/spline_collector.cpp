#include "generation/spline_collector.h"

#include "common/geometry.h"
#include "common/terrain_params.h"
#include "generation/shape_lines.h"

namespace {

float PlanLength(const SplineSegment& segment) { return Length(MakePoint2(segment.end - segment.start)); }

}  // namespace

bool SplineCollector::Collect(IParamBlock2* pblock) {
    for (int slot = 0; slot < kSlotCount; ++slot) AddNode(pblock->GetINode(kSplineNode, 0, slot));
    return !segments.empty();
}

void SplineCollector::AddNode(INode* node) {
    for (const PolyLine& line : WorldLinesOf(node)) {
        for (std::size_t i = 1; i < line.pts.size(); ++i) AddSegment({line.pts[i - 1].p, line.pts[i].p});
        if (line.IsClosed() && !line.pts.empty()) AddSegment({line.pts.back().p, line.pts.front().p});
    }
}

bool SplineCollector::IsFinite() const {
    return std::all_of(segments.begin(), segments.end(), [](const SplineSegment& segment) {
        return ::IsFinite(segment.start) && ::IsFinite(segment.end);
    });
}

Box3 SplineCollector::Bounds() const {
    Box3 box;
    for (const SplineSegment& segment : segments) {
        box += segment.start;
        box += segment.end;
    }
    return box;
}

std::int64_t SplineCollector::CountSamples(double step) const {
    double total = step * 0.5;
    for (const SplineSegment& segment : segments) total += PlanLength(segment);
    return static_cast<std::int64_t>(total / step);
}

// Each segment is sampled backwards from its end, starting with whatever the one before it left over.
BulkVector<Point3> SplineCollector::Sample(double step, Point2 origin) const {
    const auto count = static_cast<std::size_t>(CountSamples(step));
    BulkVector<Point3> samples;
    samples.reserve(count);

    double distance = step * 0.5;
    for (const SplineSegment& segment : segments) {
        const float length = PlanLength(segment);
        if (length == 0) continue;
        const Point3 start = segment.start - Point3{origin.x, origin.y, 0};
        const Point3 direction = (segment.end - segment.start) / length;
        for (distance += length; distance >= 0 && samples.size() < count; distance -= step) {
            Point3 sample = start + direction * static_cast<float>(distance);
            // The very first sample lies past its segment's end. If the segment is shorter than that overshoot, its
            // slope says nothing about the ground there, and a near-vertical one would throw the sample sky-high.
            if (distance > 2 * length) sample.z = segment.end.z;
            samples.push_back(sample);
        }
    }
    return samples;
}
