#include "generation/mesher.h"

#include <optional>
#include <queue>
#include <utility>

#include "generation/progress_bar.h"

namespace {

constexpr int kNone = -1;

int NextVertex(const MesherTriangle& t, int v) {
    return v == t.vertex[0] ? t.vertex[1] : v == t.vertex[1] ? t.vertex[2] : v == t.vertex[2] ? t.vertex[0] : kNone;
}

int PrevVertex(const MesherTriangle& t, int v) {
    return v == t.vertex[0] ? t.vertex[2] : v == t.vertex[1] ? t.vertex[0] : v == t.vertex[2] ? t.vertex[1] : kNone;
}

class Mesher {
public:
    Mesher(const HeightGrid& grid, const DistortionField& field)
        : grid(grid),
          field(field),
          side(grid.Size() * grid.cellSize),
          centre(grid.origin + Point2{side, side} * 0.5f) {}

    void InitMesher() {
        const Metric2 metric = field.MetricAt(grid, centre);
        AddVertex(centre);
        for (int k = 0; k < 6; ++k) AddVertex(centre + metric.Apply({std::cos(k * PI / 3), std::sin(k * PI / 3)}));
        for (int k = 0; k < 6; ++k) AddTriangle(0, k + 1, (k + 1) % 6 + 1, grid.MaterialIdAt(centre));
    }

    bool AdvanceFront() {
        while (!queue.empty()) {
            const auto [dist, v] = queue.top();
            queue.pop();
            if (!states[v].active || states[v].dist != dist) continue;
            if (frontRadius > 1.5f * dist) return false;
            frontRadius = dist;
            states[v].active = false;
            ExpandVertex(v);
            return true;
        }
        return false;
    }

    int Percent() const { return static_cast<int>(frontRadius * 100 / (side / std::numbers::sqrt2_v<float>)); }

    void SmoothMaterialIds() {
        for (MesherTriangle& triangle : mesh.triangles) {
            const auto [u, v, w] = triangle.vertex;
            const int a = NeighbourMaterialId(u, v);
            const int b = NeighbourMaterialId(v, w);
            const int c = NeighbourMaterialId(w, u);
            const int shared = a == b || a == c ? a : b == c ? b : 0;
            if (shared > 0) triangle.materialId = shared;
        }
    }

    PlanMesh mesh;

private:
    struct State {
        std::vector<int> faces;
        bool active = true;
        float dist = 0;
    };

    Point2 Position(int v) const { return mesh.vertices[v].position; }

    void Place(int v, Point2 position) {
        mesh.vertices[v].position = position;
        states[v].dist = Length(position - centre);
        if (states[v].active) queue.emplace(states[v].dist, v);
    }

    int AddVertex(Point2 position) {
        const int v = static_cast<int>(states.size());
        mesh.vertices.emplace_back();
        states.emplace_back();
        Place(v, position);
        return v;
    }

    void AddTriangle(int a, int b, int c, int id) {
        for (const int v : {a, b, c}) states[v].faces.push_back(static_cast<int>(mesh.triangles.size()));
        mesh.triangles.push_back({{a, b, c}, id});
    }

    std::optional<std::pair<int, int>> FindFrontNeighbours(int v) const {
        int prev = kNone;
        int next = kNone;
        for (const int f : states[v].faces) {
            if (prev == kNone) prev = PrevVertex(mesh.triangles[f], v);
            if (next == kNone) next = NextVertex(mesh.triangles[f], v);
            for (const int g : states[v].faces) {
                if (NextVertex(mesh.triangles[g], v) == prev) prev = kNone;
                if (PrevVertex(mesh.triangles[g], v) == next) next = kNone;
            }
        }
        if (prev == kNone || next == kNone) return std::nullopt;
        return std::pair(prev, next);
    }

    void MergeVertices(int a, int b) {
        for (const int f : std::vector(states[b].faces)) {
            std::replace(mesh.triangles[f].vertex.begin(), mesh.triangles[f].vertex.end(), b, a);
            states[a].faces.push_back(f);
        }
        Place(a, (Position(a) + Position(b)) * 0.5f);
        states[b].active = false;
    }

    void ExpandVertex(int vi) {
        const Point2 v = Position(vi);
        const Point2 offset = v - grid.origin;
        if (offset.x < 0 || offset.y < 0 || offset.x > side || offset.y > side) return;
        const auto neighbours = FindFrontNeighbours(vi);
        if (!neighbours) return;
        const auto [prev, next] = *neighbours;
        const Metric2 metric = field.MetricAt(grid, v);
        const Metric2 inverse = metric.Inverse();
        Point2 dp = inverse.Apply(Position(next) - v);
        Point2 dpy = inverse.Apply(v - Position(prev));
        const Point2 dpx{dpy.y, -dpy.x};
        float open = PI - std::atan2(DotProd(dp, dpx), DotProd(dp, dpy));
        if (open > 5.0f / 3 * PI) open -= 2 * PI;
        const int count = static_cast<int>(open / PI * 3 + 0.5f);
        if (count < 1) return MergeVertices(prev, next);
        if (const float length = Length(dp); length > 1) {
            dp = dp * ((0.6f * length + 0.4f) / length);
            Place(next, v + metric.Apply(dp));
        }
        if (const float length = Length(dpy); length > 1) {
            dpy = dpy * ((0.6f * length + 0.4f) / length);
            Place(prev, v - metric.Apply(dpy));
        }
        int from = prev;
        for (int k = 1; k <= count; ++k) {
            const float angle = open * k / count;
            const Point2 direction = Normalize(dpx * std::sin(angle) - dpy * std::cos(angle));
            const int to = k < count ? AddVertex(v + metric.Apply(direction)) : next;
            AddTriangle(vi, from, to, grid.MaterialIdAt(v));
            from = to;
        }
    }

    int NeighbourMaterialId(int a, int b) const {
        for (const int f : states[a].faces) {
            if (PrevVertex(mesh.triangles[f], a) == b) return mesh.triangles[f].materialId;
        }
        return 0;
    }

    const HeightGrid& grid;
    const DistortionField& field;
    const float side;
    const Point2 centre;
    std::vector<State> states;
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> queue;
    float frontRadius = 0;
};

}  // namespace

PlanMesh GrowMesh(const HeightGrid& grid, const DistortionField& field) {
    Mesher mesher(grid, field);
    mesher.InitMesher();
    ProgressBar progress("Mesh Building");
    while (mesher.AdvanceFront()) {
        progress.UpdateIfChanged(mesher.Percent());
        if (progress.Cancelled()) break;
    }
    mesher.SmoothMaterialIds();
    mesher.SmoothMaterialIds();
    return std::move(mesher.mesh);
}
