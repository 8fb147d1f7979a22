#include "generation/mesher.h"

#include <functional>
#include <queue>
#include <utility>

#include "generation/linked_mesh.h"
#include "generation/progress_bar.h"

namespace {

constexpr int kSeedSides = 6;
constexpr float kIdealAngle = PI / 3;
constexpr float kWidestOpening = 5 * kIdealAngle;  // Anything wider is a front that has crossed itself.
constexpr float kExcessKept = 0.6f;                // The share of its excess length that a long front edge keeps.
constexpr int kSmoothingPasses = 2;

// The front knows nothing beyond its neighbours, and about once in a few hundred meshes it turns a triangle over or
// cuts a corner. Growth from another centre is unlikely to do so too. These are offsets as shares of the grid's side.
constexpr std::array<Point2, 8> kCentreOffsets{{{0, 0},
                                                {0.03f, 0.01f},
                                                {-0.02f, 0.04f},
                                                {-0.05f, -0.03f},
                                                {0.04f, -0.07f},
                                                {0.1f, 0.06f},
                                                {-0.08f, 0.12f},
                                                {-0.14f, -0.1f}}};

// The plane as seen from a vertex, in the metric under which the edges preferred there have length 1.
struct LocalFrame {
    Point2 origin;
    Metric2 metric;

    Point2 ToWorld(Point2 local) const { return origin + metric.Apply(local); }
    Point2 FromWorld(Point2 world) const { return metric.Inverse().Apply(world - origin); }
};

// The advancing front. It always takes the vertex nearest to the centre, and closes the angle there with a fan of
// triangles that are about equilateral in the metric of the distortion field.
class Mesher {
public:
    Mesher(const HeightGrid& grid, const DistortionField& field, Point2 centreOffset)
        : grid(grid),
          field(field),
          side(grid.Size() * grid.cellSize),
          square{grid.origin, grid.origin + Point2{side, side}},
          centre(grid.origin + (Point2{0.5f, 0.5f} + centreOffset) * side),
          vertexLimit(kSpareVertices + kVerticesPerNode * grid.Size() * grid.Size()) {
        InitMesher();
    }

    // False when the growth has ended. The nearest vertex may well be nearer than the last one: along a straight ridge
    // the triangles are so long that the front comes back to the centre from their ends.
    bool AdvanceFront() {
        while (!queue.empty() && front.size() < vertexLimit) {
            const auto [dist, v] = queue.top();
            queue.pop();
            if (!front[v].active || front[v].dist != dist) continue;
            frontRadius = dist;
            front[v].active = false;
            ExpandVertex(v);
            return true;
        }
        return false;
    }

    // Of the way from the middle of the grid to a corner.
    int Percent() const { return static_cast<int>(frontRadius * 100 / (side / std::numbers::sqrt2_v<float>)); }

    LinkedMesh mesh;

private:
    // Edges are about a cell long at the least, so only a front that runs in circles makes this many vertices.
    static constexpr std::size_t kVerticesPerNode = 2;
    static constexpr std::size_t kSpareVertices = 1000;

    struct FrontVertex {
        float dist = 0;  // From the centre.
        bool active = true;
    };

    // A distance and a vertex. The queue keeps an entry when its vertex moves, and passes it over when it comes up.
    using QueueEntry = std::pair<float, int>;

    void InitMesher() {
        const LocalFrame frame{centre, field.MetricAt(grid, centre)};
        const int hub = AddVertex(centre);
        for (int k = 0; k < kSeedSides; ++k) {
            AddVertex(frame.ToWorld({std::cos(k * kIdealAngle), std::sin(k * kIdealAngle)}));
        }
        for (int k = 1; k <= kSeedSides; ++k) mesh.AddTriangle(hub, k, k % kSeedSides + 1, grid.MaterialIdAt(centre));
    }

    void ExpandVertex(int v) {
        const Point2 at = mesh.Position(v);
        const auto neighbours = square.Contains(at) ? mesh.FindFrontNeighbours(v) : std::nullopt;
        if (!neighbours) return;
        const auto [prev, next] = *neighbours;

        const LocalFrame frame{at, field.MetricAt(grid, at)};
        const Point2 toPrev = frame.FromWorld(mesh.Position(prev));
        const Point2 toNext = frame.FromWorld(mesh.Position(next));
        const Point2 across{-toPrev.y, toPrev.x};
        const float open = PI - std::atan2(DotProd(toNext, across), -DotProd(toNext, toPrev));
        if (open < kIdealAngle / 2 || open > kWidestOpening) return MergeVertices(prev, next);

        PullIn(next, toNext, frame);
        const Point2 along = PullIn(prev, toPrev, frame);

        const int count = static_cast<int>(std::lround(open / kIdealAngle));
        const int materialId = grid.MaterialIdAt(at);
        int from = prev;
        for (int k = 1; k < count; ++k) {
            const float angle = open * k / count;
            const int to = AddVertex(frame.ToWorld(Normalize(along * std::cos(angle) + across * std::sin(angle))));
            mesh.AddTriangle(v, from, to, materialId);
            from = to;
        }
        mesh.AddTriangle(v, from, next, materialId);
    }

    // Shortens the edge to a neighbour if it is too long, and answers where in the frame the neighbour then lies.
    Point2 PullIn(int neighbour, Point2 edge, const LocalFrame& frame) {
        const float length = Length(edge);
        if (length <= 1) return edge;
        const Point2 shorter = edge * ((kExcessKept * length + (1 - kExcessKept)) / length);
        MoveVertex(neighbour, frame.ToWorld(shorter));
        return shorter;
    }

    int AddVertex(Point2 position) {
        const int v = mesh.AddVertex(position);
        front.emplace_back();
        Enqueue(v);
        return v;
    }

    void MoveVertex(int v, Point2 position) {
        mesh.MoveVertex(v, position);
        Enqueue(v);
    }

    void MergeVertices(int kept, int dropped) {
        mesh.ReplaceVertex(dropped, kept);
        MoveVertex(kept, (mesh.Position(kept) + mesh.Position(dropped)) * 0.5f);
        front[dropped].active = false;
    }

    void Enqueue(int v) {
        front[v].dist = Length(mesh.Position(v) - centre);
        queue.emplace(front[v].dist, v);
    }

    const HeightGrid& grid;
    const DistortionField& field;
    const float side;
    const FBox2 square;  // The front stops once it is outside.
    const Point2 centre;
    const std::size_t vertexLimit;
    std::vector<FrontVertex> front;  // For every vertex of the mesh.
    std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<>> queue;
    float frontRadius = 0;
};

}  // namespace

std::optional<PlanMesh> GrowMesh(const HeightGrid& grid, const DistortionField& field, const FBox2& required) {
    ProgressBar progress("Mesh Building");
    for (const Point2 offset : kCentreOffsets) {
        Mesher mesher(grid, field, offset);
        while (mesher.AdvanceFront()) {
            progress.UpdateIfChanged(mesher.Percent());
            if (progress.Cancelled()) break;
        }
        if (progress.Cancelled() || mesher.mesh.IsSoundOver(required)) {
            for (int pass = 0; pass < kSmoothingPasses; ++pass) mesher.mesh.SmoothMaterialIds();
            return std::move(mesher.mesh).Take();
        }
    }
    return std::nullopt;
}
