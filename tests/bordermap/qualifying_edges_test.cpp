/*
 * Collects the edges that meet a set of conditions, from a triangle mesh and from the same mesh
 * turned into polygons, and expects the same answer from both. Strip builds a mesh whose four
 * inner edges each differ in smoothing, material or fold, and Names turns the segments found into
 * a sorted string, so the order of collection does not matter. The later tests use flipped,
 * hidden, broken and tilted faces.
 */
#include "bordermap/qualifying_edges.h"

#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "support/scenery.h"

namespace {

MNMesh Polygons(const Mesh& mesh) {
    MNMesh polygons;
    polygons.AddTri(mesh);
    polygons.FillInMesh();
    return polygons;
}

// Five triangles in a row, with vertex i at x = i. The edges between them are 1, 2, 3 and 4, where edge i joins
// vertices i and i + 1. Seven more are open.
Mesh Strip() {
    // Two faces are smooth across their edge if their bits overlap. 1 and 3 do, and so do 3 and 2,
    // but 2 and 4 do not, nor 4 and 0. So edges 1 and 2 are smooth.
    const DWORD smoothing[] = {1, 3, 2, 4, 0};
    const MtlID materials[] = {0, 0, 2, 5, 5};
    Mesh mesh;
    for (int i = 0; i < 7; ++i) mesh.verts.push_back({static_cast<float>(i), i % 2 == 0 ? 0.0f : -1.0f, 0});
    mesh.verts.back().z = 1;  // Folds the last face up along edge 4, by 35 degrees.
    for (DWORD i = 0; i < 5; ++i) {
        // The first two vertices trade places in every other face, so that all five wind the same
        // way.
        mesh.faces.push_back({{i + i % 2, i + 1 - i % 2, i + 2}, smoothing[i], EDGE_ALL});
        mesh.faces.back().setMatID(materials[i]);
    }
    return mesh;
}

// The inner edges by number, then an "o" for each open one.
std::string Names(const std::vector<EdgeSegment>& segments) {
    std::string names;
    for (const EdgeSegment& segment : segments) {
        const auto [low, high] = std::minmax(segment.start.x, segment.end.x);
        // The long sides span 2 in x and the end edges touch 0 or 6, so only inner edges get a
        // digit. An edge that was collected twice would show twice.
        names += high - low == 1 && low > 0 && high < 6 ? static_cast<char>('0' + low) : 'o';
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(QualifyingEdges, BothKindsOfMeshFollowTheConditions) {
    Mesh triangles = Strip();
    triangles.edgeSel.SetSize(3 * triangles.getNumFaces());
    // Bits are numbered 3 * face + edge, so this is the first edge of face 2, from vertex 2 to
    // vertex 3. The bit of face 1 for the same edge stays clear.
    triangles.edgeSel.Set(3 * 2);
    MNMesh polygons = Polygons(triangles);
    polygons.e[polygons.FindEdgeFromVertToVert(2, 3)].SetFlag(MN_SEL);

    // Without conditions every edge qualifies, and an ID range alone is no condition. An angle
    // must be below the limit, so 0 rejects even flat edges, and the fold of 35.26 degrees passes
    // at 36 but not at 35. An open edge has no second face to compare, so it fails the coplanar,
    // smoothing and material conditions.
    const struct {
        EdgeConditions conditions;
        const char* expected;
    } cases[] = {
        {{}, "1234ooooooo"},
        {{.conditionMode = kConditionsAnd, .useMatIdRange = true}, "1234ooooooo"},
        {{.useSelected = true}, "2"},
        {{.conditionMode = kConditionsAnd, .useOpen = true}, "ooooooo"},
        {{.useComplanar = true, .angleLimit = 0}, ""},
        {{.useComplanar = true, .angleLimit = 35 * DEG_TO_RAD}, "123"},
        {{.useComplanar = true, .angleLimit = 36 * DEG_TO_RAD}, "1234"},
        {{.useComplanar = true, .angleLimit = 360 * DEG_TO_RAD}, "1234"},
        {{.useSmooth = true, .smoothEq = kFacesEqual}, "12"},
        {{.useSmooth = true, .smoothEq = kFacesDiffer}, "34"},
        {{.useMatId = true, .matIdEq = kFacesEqual}, "14"},
        {{.useMatId = true, .matIdEq = kFacesDiffer}, "23"},
        {{.useMatId = true, .matIdEq = kFacesEqual, .useMatIdRange = true, .pairId1 = 0, .pairId2 = 2}, "2"},
        {{.useMatId = true, .matIdEq = kFacesEqual, .useMatIdRange = true, .pairId1 = 2, .pairId2 = 0}, "2"},
        {{.useMatId = true, .matIdEq = kFacesDiffer, .useMatIdRange = true, .pairId1 = 0, .pairId2 = 2}, "234"},
        {{.useOpen = true, .useSmooth = true}, "34ooooooo"},
        {{.useSmooth = true, .useMatId = true}, "234"},
        {{.conditionMode = kConditionsAnd, .useSmooth = true, .useMatId = true}, "3"},
        {{.conditionMode = kConditionsAnd, .useOpen = true, .useMatId = true}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(CollectMeshEdges(triangles, c.conditions)), c.expected) << "row " << &c - cases;
        EXPECT_EQ(Names(CollectPolyEdges(polygons, c.conditions)), c.expected) << "row " << &c - cases;
    }
}

TEST(QualifyingEdges, EitherFaceOfAPolygonEdgeMayBeMissing) {
    MNMesh polygons = Polygons(Strip());
    // Swaps the ends and the faces, so that an open edge lacks its face on the other side.
    for (MNEdge& edge : polygons.e) edge = {{}, edge.v2, edge.v1, edge.f2, edge.f1};
    EXPECT_EQ(Names(CollectPolyEdges(polygons, {.useOpen = true})), "ooooooo");
    EXPECT_EQ(Names(CollectPolyEdges(polygons, {.useMatId = true})), "23");
}

TEST(QualifyingEdges, AFlippedFaceKeepsItsBorders) {
    Mesh mesh = Strip();
    // The edges that this face shares now run in the same direction in both of their faces, and
    // must still be paired.
    std::swap(mesh.faces[2].v[0], mesh.faces[2].v[1]);
    EXPECT_EQ(Names(CollectMeshEdges(mesh, {.useOpen = true, .useMatId = true})), "23ooooooo");
    EXPECT_EQ(Names(CollectMeshEdges(mesh, {.useMatId = true})), "23");
}

TEST(QualifyingEdges, HiddenEdgesAndThoseThatAreNotFiniteAreLeftOut) {
    Mesh quad = Quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    EXPECT_EQ(CollectMeshEdges(quad, {}).size(), 4u);
    quad.verts[1].z = NAN;
    // The two visible edges that meet at the NaN corner are gone.
    EXPECT_EQ(CollectMeshEdges(quad, {}).size(), 2u);
}

// Rounding leaves the normals of a turned quad slightly apart, which the limit of 0.1 degrees has
// to absorb. The fixed seed repeats the same 200 positions.
TEST(QualifyingEdges, AFlatQuadIsCoplanarHoweverItLies) {
    const EdgeConditions coplanar{.useComplanar = true, .angleLimit = 0.1f * DEG_TO_RAD};
    std::mt19937 random(1);
    std::uniform_real_distribution<float> angle(0, 2 * PI);
    for (int trial = 0; trial < 200; ++trial) {
        Matrix3 tm;
        tm.RotateX(angle(random));
        tm.RotateZ(angle(random));
        Mesh quad = Quad({0, 0, 0}, {9, 0, 0}, {2, 1, 0}, {0, 1, 0});
        for (Point3& p : quad.verts) p = p * tm;
        // This shows the diagonal too, which is the one edge with two faces and so the one
        // expected.
        for (Face& face : quad.faces) face.flags |= EDGE_ALL;
        ASSERT_EQ(CollectMeshEdges(quad, coplanar).size(), 1u) << "trial " << trial;
        ASSERT_EQ(CollectPolyEdges(Polygons(quad), coplanar).size(), 1u) << "trial " << trial;
    }
}

}  // namespace
