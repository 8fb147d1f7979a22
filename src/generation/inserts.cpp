#include "generation/inserts.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/geometry.h"
#include "common/terrain_params.h"
#include "generation/box_tree.h"
#include "generation/graph_cleaning.h"
#include "generation/triangulation.h"

namespace {

// In extents of the terrain: the distance within which outlines count as touching, the thinnest face that is safe from
// later rounding, and the distance beyond which floats are coarser than the whole terrain.
constexpr float kTolerance = 1e-5f;
constexpr float kThinnestFace = kTolerance / 8;
constexpr double kFarthestPoint = 1e7;

// Enough for Triangle to make a million vertices.
constexpr std::size_t kTriangleMemory = std::size_t{256} << 20;

constexpr DWORD kAlongSegment = MN_USER;

FBox2 BoxOf(std::span<const Point2> points) {
    FBox2 box;
    for (const Point2 point : points) box += point;
    return box;
}

void AddContour(PlanarGraph& graph, const InsertContour& contour) {
    const int first = static_cast<int>(graph.points.size());
    graph.points.insert(graph.points.end(), contour.points.begin(), contour.points.end());
    const int last = static_cast<int>(graph.points.size()) - 1;
    for (int i = first; i < last; ++i) graph.segments.push_back({i, i + 1, contour.split});
    if (contour.closed && first < last) graph.segments.push_back({last, first, contour.split});
}

// A triangle's least height, negative when it is clockwise.
double Thickness(const Triangulation& plan, const std::array<int, 3>& triangle) {
    const Point2 a = plan.points[triangle[0]];
    const Point2 b = plan.points[triangle[1]];
    const Point2 c = plan.points[triangle[2]];
    const double longestSide = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
    return longestSide > 0 ? DoubledArea(a, b, c) / longestSide : 0;
}

// Refinement adds points that floats cannot always tell apart: in sharp corners, and far from the origin. The rounded
// points are then cleaned in their turn and triangulated as they are, which leaves nothing more to round.
std::optional<Triangulation> TriangulateSoundly(PlanarGraph graph, float extent) {
    if (!CleanGraph(graph, kTolerance * extent)) return std::nullopt;
    std::optional<Triangulation> plan = Triangulate(graph, Refinement::kQuality, kTriangleMemory);
    const auto isThick = [&](const auto& triangle) { return Thickness(*plan, triangle) > kThinnestFace * extent; };
    if (!plan || std::all_of(plan->triangles.begin(), plan->triangles.end(), isThick)) return plan;

    if (!CleanGraph(*plan, kTolerance * extent)) return std::nullopt;
    return Triangulate(*plan, Refinement::kNone, kTriangleMemory);
}

MNMesh MakeMesh(const Triangulation& plan) {
    MNMesh mn;
    mn.v.reserve(plan.points.size());
    for (const Point2 point : plan.points) mn.v.push_back({{}, {point.x, point.y, 0}});
    mn.f.reserve(plan.triangles.size());
    for (const std::array<int, 3>& triangle : plan.triangles) {
        MNFace& face = mn.f.emplace_back();
        face.MakePoly(triangle);
        face.smGroup = kTerrainSmoothingGroup;
    }
    mn.FillInMesh();

    for (const GraphSegment& segment : plan.segments) {
        const int edge = mn.FindEdgeFromVertToVert(segment.a, segment.b);
        if (edge >= 0) mn.e[edge].SetFlag(kAlongSegment | (segment.split ? MN_SEL : 0));
    }
    return mn;
}

// The segments divide the mesh into patches, each wholly inside or outside every contour. Answers, for each face, the
// thickest face of its patch, whose centre is well clear of the slight bends that cleaning gave the contours.
std::vector<int> FindPatchLeaders(const MNMesh& mn, const Triangulation& plan) {
    std::vector<double> thickness;
    thickness.reserve(plan.triangles.size());
    for (const std::array<int, 3>& triangle : plan.triangles) thickness.push_back(Thickness(plan, triangle));

    std::vector<int> leader(mn.f.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto leaderOf = [&](int face) {
        while (leader[face] != face) face = leader[face] = leader[leader[face]];
        return face;
    };
    for (const MNEdge& edge : mn.e) {
        if (edge.f2 < 0 || edge.GetFlag(kAlongSegment)) continue;
        const int a = leaderOf(edge.f1);
        const int b = leaderOf(edge.f2);
        leader[a] = leader[b] = thickness[a] > thickness[b] ? a : b;
    }
    for (int face = 0; face < std::ssize(leader); ++face) leader[face] = leaderOf(face);
    return leader;
}

// Decides what the contours make of a face.
class Classifier {
public:
    explicit Classifier(std::span<const InsertContour> contours) : contours(contours) {
        std::vector<FBox2> boxes;
        for (const InsertContour& contour : contours) {
            boxes.push_back(contour.closed && contour.type != kInsertNone ? BoxOf(contour.points) : FBox2{});
            if (contour.closed && contour.type == kInsertRegion) ++regionCount;
        }
        tree = BoxTree(boxes);
    }

    // The last contour that sets an ID wins. A face goes, by MN_SEL, when it is in any hole or outside any region.
    void Classify(MNFace& face, Point2 centre) const {
        int lastId = -1;
        int regionsAround = 0;
        tree.ForEachOverlapping({centre, centre}, [&](int i) {
            if (!PointInPolygon2D(centre, contours[i].points)) return;
            if (contours[i].type == kInsertSetId) lastId = std::max(lastId, i);
            if (contours[i].type == kInsertHole) face.SetFlag(MN_SEL);
            if (contours[i].type == kInsertRegion) ++regionsAround;
        });
        if (lastId >= 0) face.material = contours[lastId].id - 1;
        if (regionsAround < regionCount) face.SetFlag(MN_SEL);
    }

private:
    std::span<const InsertContour> contours;
    BoxTree tree;
    int regionCount = 0;
};

Point2 CentreOf(const Triangulation& plan, int face) {
    const auto [a, b, c] = plan.triangles[face];
    return plan.points[a] + ((plan.points[b] - plan.points[a]) + (plan.points[c] - plan.points[a])) / 3;
}

void ClassifyFaces(MNMesh& mn, const Triangulation& plan, std::span<const InsertContour> contours) {
    const Classifier classifier(contours);
    const std::vector<int> leader = FindPatchLeaders(mn, plan);
    for (int face = 0; face < std::ssize(mn.f); ++face) {
        if (leader[face] == face) classifier.Classify(mn.f[face], CentreOf(plan, face));
    }
    for (int face = 0; face < std::ssize(mn.f); ++face) {
        mn.f[face].material = mn.f[leader[face]].material;
        mn.f[face].flags = mn.f[leader[face]].flags;
    }
}

}  // namespace

std::optional<MNMesh> MeshWithInserts(PlanarGraph terrain, std::span<const InsertContour> contours) {
    const FBox2 box = BoxOf(terrain.points);
    const float extent = std::max(box.pmax.x - box.pmin.x, box.pmax.y - box.pmin.y);
    const auto isUsable = [&](Point2 point) { return Distance(box.pmin, point) < kFarthestPoint * extent; };
    for (const InsertContour& contour : contours) {
        if (!std::all_of(contour.points.begin(), contour.points.end(), isUsable)) return std::nullopt;
        AddContour(terrain, contour);
    }

    const std::optional<Triangulation> plan = TriangulateSoundly(std::move(terrain), extent);
    if (!plan) return std::nullopt;

    MNMesh mn = MakeMesh(*plan);
    ClassifyFaces(mn, *plan, contours);
    mn.DeleteFlaggedFaces(MN_SEL);
    mn.SplitFlaggedEdges(MN_SEL);
    return mn;
}
