/*
 * Checks a triangle mesh's caches and stored form, its edge list, and the polygon mesh that it is
 * converted to and back. The lattice tests build a numbered grid of squares, damage or edit it,
 * and compare the outcome with expected values or with a mesh rebuilt from scratch. Deleting and
 * splitting go through one routine that turns the edited polygons into triangles, derives the
 * edges anew and compares them with those the edit maintained.
 */
#include "host/mesh.h"

#include <functional>
#include <limits>

#include "host/driver/chunk_stream.h"
#include "host/mesh_edges.h"
#include "host/mnmesh.h"
#include "host/uvw_mapper.h"
#include "support/mesh_checker.h"

namespace {

// Unit squares of two faces each, with hidden diagonals. Vertex (x, y) has the index y * (size + 1) + x.
Mesh Lattice(DWORD size) {
    Mesh mesh;
    for (DWORD y = 0; y <= size; ++y) {
        for (DWORD x = 0; x <= size; ++x) {
            // The vertex about to be added, and the one above it in the next row, which the loop
            // has yet to add. With size 2, vertex (1, 0) has low = 1 and high = 4, giving the
            // faces 1, 2, 5 and 5, 4, 1.
            const DWORD low = mesh.verts.size();
            const DWORD high = low + size + 1;
            mesh.verts.push_back({static_cast<float>(x), static_cast<float>(y), 0});
            if (x == size || y == size) continue;
            // Both faces have the diagonal as their third side, whose bit stays clear in 0b011.
            mesh.faces.push_back({{low, low + 1, high + 1}, 1, 0b011});
            mesh.faces.push_back({{high + 1, high, low}, 2, 0b011});
            mesh.faces.back().setMatID(low);
        }
    }
    mesh.setMapSupport(0);
    // With this mapper a map vertex is twice the position of its vertex, which the consistency
    // check relies on.
    mesh.ApplyMapper({MAP_PLANAR, {}, {2, 2, 2}}, 3);
    mesh.faceSel.SetSize(mesh.getNumFaces());
    mesh.faceSel.Set(1);
    return mesh;
}

MNMesh PolygonsOf(const Mesh& mesh) {
    MNMesh polygons;
    polygons.AddTri(mesh);
    polygons.FillInMesh();
    return polygons;
}

Mesh TrianglesOf(const MNMesh& polygons) {
    Mesh mesh;
    polygons.OutToTri(mesh);
    return mesh;
}

void ExpectSame(const Mesh& a, const Mesh& b) {
    EXPECT_EQ(a.verts, b.verts);
    EXPECT_EQ(a.faces, b.faces);
    EXPECT_EQ(a.maps, b.maps);
    EXPECT_EQ(a.edgeSel, b.edgeSel);
    EXPECT_EQ(a.faceSel, b.faceSel);
}

// The edges that an operation kept up to date must be those of its faces, and the mapping must have stayed in place.
void ExpectConsistent(const MNMesh& polygons) {
    const Mesh mesh = TrianglesOf(polygons);
    ASSERT_TRUE(IsSoundMesh(mesh));
    const MNMesh fresh = PolygonsOf(mesh);
    // Equal counts, together with finding every expected edge, rule out leftovers as well as gaps.
    EXPECT_EQ(polygons.e.size(), fresh.e.size());
    for (const MNEdge& expected : fresh.e) {
        const int found = polygons.FindEdgeFromVertToVert(expected.v1, expected.v2);
        ASSERT_GE(found, 0);
        const MNEdge& edge = polygons.e[found];
        // An edge may be stored in either direction. When it runs against the expected one, its
        // two faces change places, so they are swapped before comparing.
        EXPECT_EQ(edge.v1 == expected.v1 ? std::pair(edge.f1, edge.f2) : std::pair(edge.f2, edge.f1),
                  std::pair(expected.f1, expected.f2));
    }
    const MeshMap& map = mesh.maps.at(3);
    for (int face = 0; face < mesh.getNumFaces(); ++face) {
        EXPECT_EQ(map.tv[map.tf[face].t[0]], mesh.verts[mesh.faces[face].v[0]] * 2);
    }
}

std::string Saved(const Mesh& mesh) {
    standin::ChunkWriter writer;
    EXPECT_EQ(mesh.Save(&writer), IO_OK);
    return writer.Bytes();
}

void ExpectRefused(std::string_view bytes) {
    // Starts full, so that a refused load must also be seen to empty the mesh.
    Mesh mesh = Lattice(1);
    standin::ChunkReader reader(bytes);
    EXPECT_EQ(mesh.Load(&reader), IO_ERROR);
    ExpectSame(mesh, {});
}

TEST(Mesh, CachesFollowTheVerticesOnceInvalidated) {
    Mesh mesh = Lattice(1);
    mesh.buildBoundingBox();
    mesh.buildNormals();
    for (Point3& vertex : mesh.verts) vertex.z = vertex.x;
    mesh.InvalidateGeomCache();
    // The box is worked out again on request, while the normals stay empty until buildNormals is
    // called.
    EXPECT_EQ(mesh.getBoundingBox().pmax, (Point3{1, 1, 1}));
    EXPECT_TRUE(mesh.getNormals().empty());

    mesh.buildNormals();
    // The vertices now lie in the plane z = x, whose upward normal is (-1, 0, 1) scaled to unit
    // length.
    EXPECT_NEAR(Length(mesh.getNormals().at(0) - Normalize(Point3{-1, 0, 1})), 0, 1e-6);
}

TEST(Mesh, LoadsWhatItSavedAndNoTruncationOfIt) {
    Mesh mesh = Lattice(1);
    mesh.edgeSel.SetSize(6);
    mesh.edgeSel.Set(4);
    const std::string bytes = Saved(mesh);

    Mesh loaded;
    standin::ChunkReader reader(bytes);
    ASSERT_EQ(loaded.Load(&reader), IO_OK);
    ExpectSame(loaded, mesh);

    // Older scenes end before the face selection.
    const std::size_t olderLength = bytes.size() - sizeof(ULONG) - mesh.faces.size();
    standin::ChunkReader older(std::string_view(bytes).substr(0, olderLength));
    // Loading into a mesh that already has a face selection shows that the shorter data clears it.
    ASSERT_EQ(loaded.Load(&older), IO_OK);
    EXPECT_EQ(loaded.maps, mesh.maps);
    EXPECT_EQ(loaded.faceSel, BitArray());

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        if (length != olderLength) ExpectRefused(std::string_view(bytes).substr(0, length));
        standin::ChunkWriter fullDisk(length);
        EXPECT_EQ(mesh.Save(&fullDisk), IO_ERROR);
    }
}

TEST(Mesh, RefusesDamagedData) {
    // Lattice(1) has four vertices, so 4 is the first vertex index out of range. Each damage is
    // saved without an error and has to be caught on loading.
    const std::pair<const char*, std::function<void(Mesh&)>> damages[] = {
        {"vertex", [](Mesh& mesh) { mesh.verts[1].z = std::numeric_limits<float>::quiet_NaN(); }},
        {"index", [](Mesh& mesh) { mesh.faces[1].v[2] = 4; }},
        {"map vertex", [](Mesh& mesh) { mesh.maps[3].tv[0].x = std::numeric_limits<float>::infinity(); }},
        {"map index", [](Mesh& mesh) { mesh.maps[3].tf[0].t[1] = 4; }},
        {"map faces", [](Mesh& mesh) { mesh.maps[0].tf.pop_back(); }},
        {"channel", [](Mesh& mesh) { mesh.maps[MAX_MESHMAPS] = mesh.maps[0]; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Mesh mesh = Lattice(1);
        damage(mesh);
        ExpectRefused(Saved(mesh));
    }
    ExpectRefused(Saved(Lattice(1)).replace(0, sizeof(ULONG), "\xFF\xFF\xFF\xFF"));
}

TEST(MeshEdges, AreListedOnceInTheOrderOfTheFaces) {
    using Row = std::array<DWORD, 4>;
    Mesh mesh;
    mesh.verts.resize(6);
    // A pair; two faces on its shared edge, one each way; a face wound against the first; and two collapsed ones.
    mesh.faces = {{{0, 1, 2}}, {{1, 0, 3}}, {{1, 0, 4}}, {{0, 1, 5}}, {{1, 2, 3}}, {{0, 2, 2}}, {{4, 4, 4}}};
    constexpr DWORD kOpen = UNDEFINED;
    // Faces 0 and 1 fill the edge 0-1, so faces 2 and 3 neither replace them nor add a second row.
    // Face 4 still joins face 0 on 1-2, although both run from 1 to 2. The edge 2-0 stays open
    // because the collapsed face 5 adds nothing.
    const std::vector<Row> expected = {{0, 1, 0, 1},     {1, 2, 0, 4},     {2, 0, 0, kOpen}, {0, 3, 1, kOpen},
                                       {3, 1, 1, 4},     {0, 4, 2, kOpen}, {4, 1, 2, kOpen}, {1, 5, 3, kOpen},
                                       {5, 0, 3, kOpen}, {2, 3, 4, kOpen}};

    MeshTempData data(&mesh);
    std::vector<Row> rows;
    for (const MEdge& edge : data.AdjEList()->edges) rows.push_back({edge.v[0], edge.v[1], edge.f[0], edge.f[1]});
    EXPECT_EQ(rows, expected);
}

TEST(MeshEdges, AreVisibleOrSelectedWhenEitherFaceSaysSo) {
    Mesh mesh = Lattice(1);
    MeshTempData data(&mesh);
    const MEdge diagonal = data.AdjEList()->edges.at(2);
    mesh.edgeSel.SetSize(6);
    // Sides are numbered three to a face: bit 3 is the first side of face 1, and bit 5, set later,
    // its third, the diagonal.
    mesh.edgeSel.Set(3);
    EXPECT_FALSE(diagonal.Visible(mesh.faces));
    EXPECT_FALSE(diagonal.Selected(mesh.faces, mesh.edgeSel));

    mesh.faces[1].flags |= 0b100;
    mesh.edgeSel.Set(5);
    EXPECT_TRUE(diagonal.Visible(mesh.faces));
    EXPECT_TRUE(diagonal.Selected(mesh.faces, mesh.edgeSel));

    // Wound the other way, the face still has the diagonal as its last side.
    std::swap(mesh.faces[1].v[0], mesh.faces[1].v[2]);
    mesh.faces[1].flags = 0b100;
    EXPECT_TRUE(diagonal.Visible(mesh.faces));
}

TEST(MNMesh, GivesTrianglesBackAsTheyCame) { ExpectSame(TrianglesOf(PolygonsOf(Lattice(2))), Lattice(2)); }

TEST(MNMesh, CutsAPolygonAlongInvisibleEdges) {
    MNMesh polygons;
    polygons.v = {{{}, {0, 0, 0}}, {{}, {1, 0, 0}}, {{}, {2, 0, 0}}, {{}, {2, 2, 0}}, {{}, {0, 2, 0}}};
    polygons.f.emplace_back().MakePoly(std::array{3, 4, 0, 1, 2});
    EXPECT_EQ(polygons.GetFaceNormal(0, TRUE), (Point3{0, 0, 1}));

    const Mesh mesh = TrianglesOf(polygons);
    // The fan starts at the polygon's first corner. In 3, 0, 1 only the side 0-1 belongs to the
    // polygon, so just bit 1 is set. Vertex 1 lies on the straight line from 0 to 2 and is kept.
    EXPECT_EQ(mesh.faces, (std::vector<Face>{{{3, 4, 0}, 0, 0b011}, {{3, 0, 1}, 0, 0b010}, {{3, 1, 2}, 0, 0b110}}));
}

TEST(MNMesh, DeletesFacesWithWhatOnlyTheyUsedAndKeepsEdgeFlags) {
    MNMesh polygons = PolygonsOf(Lattice(2));
    polygons.f[0].SetFlag(MN_SEL);
    polygons.f[1].SetFlag(MN_SEL);
    polygons.e[polygons.FindEdgeFromVertToVert(4, 1)].SetFlag(MN_USER);
    polygons.DeleteFlaggedFaces(MN_SEL);

    ExpectConsistent(polygons);
    // Only vertex 0 was used by the deleted square alone, and the later ones move down by one, so
    // the flagged edge 4-1 is found below as 3-0.
    EXPECT_EQ(polygons.v.size(), 8);
    EXPECT_EQ(PlanArea(TrianglesOf(polygons)), 3);
    EXPECT_TRUE(polygons.e[polygons.FindEdgeFromVertToVert(3, 0)].GetFlag(MN_USER));
    EXPECT_EQ(polygons.FindEdgeFromVertToVert(0, 2), -1);
}

TEST(MNMesh, DoublesTheVerticesWhoseFacesACutSeparates) {
    // An inner end of a cut stays single, while a border end doubles: the slit 5, 6, 10 doubles
    // just 6, and 4, 5, 6 doubles 4 and 5. In the crossing four cut edges meet at 5 and give it
    // three more copies, which with one each for 4, 6, 10, 9 and 1 makes 8.
    const struct {
        const char* name;
        std::vector<int> path;
        int newVertices;
        int pieces;
    } cuts[] = {
        {"along the border", {0, 1, 2}, 0, 1}, {"a slit", {5, 6, 10}, 1, 1},
        {"from the border", {4, 5, 6}, 2, 1},  {"right across", {4, 5, 6, 7}, 4, 2},
        {"a ring", {5, 6, 10, 9, 5}, 4, 2},    {"a crossing", {4, 5, 6, 10, 9, 5, 1}, 8, 3},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        MNMesh polygons = PolygonsOf(Lattice(3));
        for (std::size_t i = 1; i < cut.path.size(); ++i) {
            // A path step that is no edge gives -1, which at() turns into an exception.
            polygons.e.at(polygons.FindEdgeFromVertToVert(cut.path[i - 1], cut.path[i])).SetFlag(MN_SEL);
        }
        polygons.SplitFlaggedEdges(MN_SEL);

        ExpectConsistent(polygons);
        EXPECT_EQ(polygons.v.size(), 16 + cut.newVertices);
        EXPECT_EQ(CountPieces(TrianglesOf(polygons)), cut.pieces);
    }
}

}  // namespace
