// Outlines that repeat, touch or run along each other are ordinary, but Triangle crashes on a repeated point and
// refines without end in the gap that rounding leaves between two copies of a line.
#include "generation/graph_cleaning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "generation/box_tree.h"

namespace {

constexpr int kNone = -1;
constexpr int kMaxRounds = 24;
constexpr std::size_t kMaxCrossings = 1'000'000;

// How near a point something must come to be drawn into it.
float ReachOf(Point2 p, float tolerance) {
    const float magnitude = std::max(std::abs(p.x), std::abs(p.y));
    return std::max(tolerance, std::nextafter(magnitude, std::numeric_limits<float>::max()) - magnitude);
}

BoxTree IndexPoints(const std::vector<Point2>& points, float tolerance) {
    std::vector<FBox2> boxes;
    boxes.reserve(points.size());
    for (const Point2 p : points) {
        const float reach = ReachOf(p, tolerance);
        boxes.push_back({p - Point2{reach, reach}, p + Point2{reach, reach}});
    }
    return BoxTree(boxes);
}

FBox2 BoxOf(Point2 a, Point2 b) { return FBox2{a, a} += b; }

BoxTree IndexSegments(const PlanarGraph& graph) {
    std::vector<FBox2> boxes;
    boxes.reserve(graph.segments.size());
    for (const GraphSegment& segment : graph.segments) {
        boxes.push_back(BoxOf(graph.points[segment.a], graph.points[segment.b]));
    }
    return BoxTree(boxes);
}

// Of points that are close together, the earliest stays where it is and stands for the others.
void WeldPoints(PlanarGraph& graph, float tolerance) {
    const BoxTree tree = IndexPoints(graph.points, tolerance);
    std::vector<Point2> kept;
    std::vector<int> newIndex(graph.points.size(), kNone);
    for (std::size_t i = 0; i < graph.points.size(); ++i) {
        if (newIndex[i] != kNone) continue;
        const Point2 p = graph.points[i];
        const float reach = ReachOf(p, tolerance);
        tree.ForEachOverlapping({p, p}, [&](int other) {
            if (newIndex[other] != kNone || Distance(p, graph.points[other]) >= reach) return;
            newIndex[other] = static_cast<int>(kept.size());
        });
        kept.push_back(p);
    }

    graph.points = std::move(kept);
    for (GraphSegment& segment : graph.segments) segment = {newIndex[segment.a], newIndex[segment.b], segment.split};
}

void DropNeedlessSegments(std::vector<GraphSegment>& segments) {
    std::erase_if(segments, [](const GraphSegment& segment) { return segment.a == segment.b; });
    for (GraphSegment& segment : segments) {
        if (segment.a > segment.b) std::swap(segment.a, segment.b);
    }
    // A split copy sorts first, and so is the one that stays.
    std::sort(segments.begin(), segments.end(), [](const GraphSegment& s, const GraphSegment& t) {
        return std::tuple(s.a, s.b, !s.split) < std::tuple(t.a, t.b, !t.split);
    });
    const auto sameEnds = [](const GraphSegment& s, const GraphSegment& t) { return s.a == t.a && s.b == t.b; };
    segments.erase(std::unique(segments.begin(), segments.end(), sameEnds), segments.end());
}

// The point closest beside a segment, if any is close; among equals, the one nearest its middle. Only a point that sees
// the ends at an obtuse angle counts: both pieces are then shorter than the segment, so that splitting comes to an end.
int PointBeside(GraphSegment segment, const std::vector<Point2>& points, const BoxTree& tree, float tolerance) {
    const Point2 a = points[segment.a];
    const Point2 b = points[segment.b];
    std::tuple best{std::numeric_limits<double>::infinity(), 0.0, kNone};
    tree.ForEachOverlapping(BoxOf(a, b), [&](int i) {
        const Point2 p = points[i];
        const double dot = (double{a.x} - p.x) * (double{b.x} - p.x) + (double{a.y} - p.y) * (double{b.y} - p.y);
        if (dot >= 0) return;
        const double gap = std::abs(DoubledArea(p, a, b)) / Distance(a, b);
        if (gap < ReachOf(p, tolerance)) best = std::min(best, std::tuple(gap, dot, i));
    });
    return std::get<int>(best);
}

void SplitAtPoints(PlanarGraph& graph, float tolerance) {
    const BoxTree tree = IndexPoints(graph.points, tolerance);
    std::vector<GraphSegment> pending = std::exchange(graph.segments, {});
    while (!pending.empty()) {
        const GraphSegment segment = pending.back();
        pending.pop_back();
        if (const int point = PointBeside(segment, graph.points, tree, tolerance); point != kNone) {
            pending.push_back({segment.a, point, segment.split});
            pending.push_back({point, segment.b, segment.split});
        } else {
            graph.segments.push_back(segment);
        }
    }
}

// The fraction of the way from a to b at which it passes from one side of the line through c and d to the other.
std::optional<double> CrossingFraction(Point2 a, Point2 b, Point2 c, Point2 d) {
    const double before = DoubledArea(a, c, d);
    const double after = DoubledArea(b, c, d);
    return before * after < 0 ? std::optional(before / (before - after)) : std::nullopt;
}

// A place where a segment is to be split.
struct Cut {
    int segment;
    double fraction;
    int point;
};

// Adds a point at each crossing, and answers the two cuts that each of them makes. None when there are too many.
std::optional<std::vector<Cut>> AddCrossings(PlanarGraph& graph) {
    const BoxTree tree = IndexSegments(graph);
    std::vector<Cut> cuts;
    for (int i = 0; i < std::ssize(graph.segments); ++i) {
        const Point2 a = graph.points[graph.segments[i].a];
        const Point2 b = graph.points[graph.segments[i].b];
        tree.ForEachOverlapping(BoxOf(a, b), [&](int j) {
            if (j <= i) return;
            const Point2 c = graph.points[graph.segments[j].a];
            const Point2 d = graph.points[graph.segments[j].b];
            const std::optional<double> s = CrossingFraction(a, b, c, d);
            const std::optional<double> t = CrossingFraction(c, d, a, b);
            if (!s || !t) return;
            cuts.push_back({i, *s, static_cast<int>(graph.points.size())});
            cuts.push_back({j, *t, static_cast<int>(graph.points.size())});
            graph.points.push_back({static_cast<float>(std::lerp(double{a.x}, double{b.x}, *s)),
                                    static_cast<float>(std::lerp(double{a.y}, double{b.y}, *s))});
        });
        if (cuts.size() > 2 * kMaxCrossings) return std::nullopt;
    }
    return cuts;
}

void SplitAtCuts(std::vector<GraphSegment>& segments, std::vector<Cut> cuts) {
    std::sort(cuts.begin(), cuts.end(), [](const Cut& s, const Cut& t) {
        return std::tie(s.segment, s.fraction, s.point) < std::tie(t.segment, t.fraction, t.point);
    });
    for (const Cut& cut : cuts) {
        GraphSegment& rest = segments[cut.segment];
        segments.push_back({std::exchange(rest.a, cut.point), cut.point, rest.split});
    }
}

}  // namespace

// Rounding a crossing to floats, or welding it, bends its segments a little and may make new crossings; hence the
// rounds.
bool CleanGraph(PlanarGraph& graph, float tolerance) {
    for (int round = 0; round < kMaxRounds; ++round) {
        WeldPoints(graph, tolerance);
        DropNeedlessSegments(graph.segments);
        SplitAtPoints(graph, tolerance);
        DropNeedlessSegments(graph.segments);

        std::optional<std::vector<Cut>> cuts = AddCrossings(graph);
        if (!cuts) return false;
        if (cuts->empty()) return true;
        SplitAtCuts(graph.segments, std::move(*cuts));
    }
    return false;
}
