// The builder's last stage: from the mesher's plan and the inserts to the terrain's mesh.
#include <algorithm>
#include <utility>

#include "common/geometry.h"
#include "common/terrain_params.h"
#include "generation/shape_lines.h"
#include "generation/surface_builder.h"
#include "host/mesh_edges.h"

namespace {

// Stands the vertices of a flat mesh on the ground, in the node's space. Taking the translation off first keeps them
// precise when the node and the ground are both far from the origin.
void Raise(Mesh& mesh, const SurfaceBuilder& builder, const Matrix3& tm) {
    const Matrix3 inverse = Inverse(tm);
    for (Point3& vertex : mesh.verts) {
        vertex = VectorTransform(builder.SurfacePointAt(MakePoint2(vertex)) - tm.GetTrans(), inverse);
    }
    mesh.buildBoundingBox();
}

// The mesh must be BuildMesh's, whose vertices are the mesher's.
PlanarGraph VerticesAndBorder(const std::vector<MesherVertex>& vertices, const Mesh& mesh) {
    PlanarGraph graph;
    for (const MesherVertex& vertex : vertices) graph.points.push_back(vertex.position);
    MeshTempData topology(&mesh);
    for (const MEdge& edge : topology.AdjEList()->edges) {
        if (edge.f[1] != UNDEFINED) continue;
        graph.segments.push_back({static_cast<int>(edge.v[0]), static_cast<int>(edge.v[1])});
    }
    return graph;
}

}  // namespace

void SurfaceBuilder::CollectInserts(IParamBlock2* pblock) {
    inserts.clear();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const PolyLine& line : WorldLinesOf(pblock->GetINode(kInsertNode, 0, slot))) {
            InsertContour contour{.points = {},
                                  .id = pblock->GetInt(kInsertId, 0, slot),
                                  .type = pblock->GetInt(kInsertType, 0, slot),
                                  .closed = line.IsClosed(),
                                  .split = pblock->GetInt(kInsertSplit, 0, slot) != 0};
            for (const PolyPt& point : line.pts) contour.points.push_back(MakePoint2(point.p));
            inserts.push_back(std::move(contour));
        }
    }
}

void SurfaceBuilder::BuildMesh(Mesh& mesh, const Matrix3& tm) const {
    mesh = {};
    mesh.verts.reserve(vertices.size());
    for (const MesherVertex& vertex : vertices) mesh.verts.push_back({vertex.position.x, vertex.position.y, 0});
    mesh.faces.reserve(triangles.size());
    for (const MesherTriangle& triangle : triangles) {
        Face face{{}, kTerrainSmoothingGroup, EDGE_ALL};
        std::copy(triangle.vertex.begin(), triangle.vertex.end(), face.v.begin());
        face.setMatID(triangle.materialId - 1);
        mesh.faces.push_back(face);
    }
    Raise(mesh, *this, tm);
}

bool SurfaceBuilder::ApplyInserts(Mesh& mesh, const Matrix3& tm) const {
    BuildMesh(mesh, tm);
    const auto isEmpty = [](const InsertContour& contour) { return contour.points.empty(); };
    if (std::all_of(inserts.begin(), inserts.end(), isEmpty)) return true;

    const std::optional<MNMesh> mn = MeshWithInserts(VerticesAndBorder(vertices, mesh), inserts);
    if (!mn) return false;
    Mesh result;
    mn->OutToTri(result);
    Raise(result, *this, tm);

    // The ground runs on in a straight line beyond the grid, and under a distant outline it may overflow.
    if (!AllFinite(result.verts)) return false;
    mesh = std::move(result);
    return true;
}
