/*
 * Selects the edges of a mesh that meet the given conditions and returns them as segments. Each
 * collector turns the edges of its own kind of mesh into candidates, so that one set of tests
 * serves both. An edge with a face on each side carries what the tests need of both faces, while
 * an open one carries empty faces that must not be tested. Qualifies then runs the enabled tests
 * and combines their results.
 */
#include "bordermap/qualifying_edges.h"

#include <algorithm>
#include <cmath>

#include "host/mesh_edges.h"

namespace {

// What the tests ask of a face and of an edge, whichever kind of mesh they come from.
struct EdgeFace {
    Point3 normal;
    DWORD smGroup;
    int material;
};

struct Candidate {
    EdgeSegment segment;
    bool selected;
    bool open;
    // Unless the edge is open.
    EdgeFace first;
    EdgeFace second;
};

bool CoplanarTest(const EdgeFace& a, const EdgeFace& b, const EdgeConditions& conditions) {
    // Rounding often takes the cosine between two faces of one plane beyond 1.
    const double cosine = std::clamp(DotProd(a.normal, b.normal), -1.0f, 1.0f);
    // The angle is in radians and must be strictly below the limit, so a limit of 0 passes no
    // pair, not even faces of one plane. Both normals must have unit length for the cosine to
    // hold.
    return static_cast<float>(std::acos(cosine)) < conditions.angleLimit;
}

bool Compare(int comparison, bool equal, bool different) {
    // A comparison that is neither of the two constants passes nothing.
    return (comparison == kFacesEqual && equal) || (comparison == kFacesDiffer && different);
}

bool FaceSmoothingTest(const EdgeFace& a, const EdgeFace& b, const EdgeConditions& conditions) {
    // Groups are bits: masks 3 and 6 share bit 2. Two faces without a group share nothing and so
    // count as different.
    const bool shared = (a.smGroup & b.smGroup) != 0;
    return Compare(conditions.smoothEq, shared, !shared);
}

bool FaceMaterialTest(const EdgeFace& a, const EdgeFace& b, const EdgeConditions& conditions) {
    const int m0 = a.material, m1 = b.material;
    if (!conditions.useMatIdRange) return Compare(conditions.matIdEq, m0 == m1, m0 != m1);

    // These two are not opposites: the pair itself passes both, and two faces with one ID of the pair pass neither.
    const int id1 = conditions.pairId1, id2 = conditions.pairId2;
    const bool equal = (m0 == id1 && m1 == id2) || (m0 == id2 && m1 == id1);
    // With the pair 1 and 2, faces with IDs 1 and 3 pass through the second half, as 1 is not 2
    // and 3 is not 1. Two faces with ID 3 pass as well.
    const bool different = (m0 != id1 && m1 != id2) || (m0 != id2 && m1 != id1);
    return Compare(conditions.matIdEq, equal, different);
}

bool Qualifies(const Candidate& edge, const EdgeConditions& conditions) {
    // Applies whatever the conditions are, even when none is enabled.
    if (!IsFinite(edge.segment.start) || !IsFinite(edge.segment.end)) return false;

    int passed = 0, failed = 0;
    const auto tally = [&](bool result) { ++(result ? passed : failed); };
    if (conditions.useSelected) tally(edge.selected);
    if (conditions.useOpen) tally(edge.open);
    // An open edge fails the three face tests rather than skipping them. When every test must
    // pass, enabling useOpen with one of them therefore selects nothing.
    if (conditions.useComplanar) tally(!edge.open && CoplanarTest(edge.first, edge.second, conditions));
    if (conditions.useSmooth) tally(!edge.open && FaceSmoothingTest(edge.first, edge.second, conditions));
    if (conditions.useMatId) tally(!edge.open && FaceMaterialTest(edge.first, edge.second, conditions));
    // With no test enabled nothing has failed, so every finite edge qualifies. If one test passes
    // and another fails, the edge qualifies unless the mode is kConditionsAnd.
    return failed == 0 || (passed > 0 && conditions.conditionMode != kConditionsAnd);
}

// The result is not of unit length, and its direction follows the order of the corners; FaceOf
// normalizes it for the angle test.
Point3 MeshFaceNormal(const Mesh& mesh, int face) {
    const auto& corners = mesh.faces[face].v;
    const Point3 origin = mesh.verts[corners[0]];
    return CrossProd(mesh.verts[corners[1]] - origin, mesh.verts[corners[2]] - origin);
}

EdgeFace FaceOf(const Mesh& mesh, int face) {
    return {Normalize(MeshFaceNormal(mesh, face)), mesh.faces[face].smGroup, mesh.getFaceMtlIndex(face)};
}

EdgeFace FaceOf(const MNMesh& mesh, int face) {
    return {mesh.GetFaceNormal(face, TRUE), mesh.f[face].smGroup, mesh.f[face].material};
}

}  // namespace

std::vector<EdgeSegment> CollectMeshEdges(const Mesh& mesh, const EdgeConditions& conditions) {
    std::vector<EdgeSegment> segments;
    MeshTempData topology(&mesh);
    for (const MEdge& edge : topology.AdjEList()->edges) {
        // An invisible edge is dropped before any test, so no condition can bring it back.
        if (!edge.Visible(mesh.faces)) continue;
        const bool open = edge.f[1] == UNDEFINED;
        // Face data is fetched only when both faces exist, since the index of a missing one must
        // not be looked up.
        const Candidate candidate{
            .segment = {mesh.verts[edge.v[0]], mesh.verts[edge.v[1]]},
            .selected = edge.Selected(mesh.faces, mesh.edgeSel) != FALSE,
            .open = open,
            .first = open ? EdgeFace{} : FaceOf(mesh, edge.f[0]),
            .second = open ? EdgeFace{} : FaceOf(mesh, edge.f[1]),
        };
        if (Qualifies(candidate, conditions)) segments.push_back(candidate.segment);
    }
    return segments;
}

std::vector<EdgeSegment> CollectPolyEdges(const MNMesh& mesh, const EdgeConditions& conditions) {
    std::vector<EdgeSegment> segments;
    for (const MNEdge& edge : mesh.e) {
        // Either side may be the missing one here, marked by a negative index.
        const bool open = edge.f1 < 0 || edge.f2 < 0;
        const Candidate candidate{
            .segment = {mesh.v[edge.v1].p, mesh.v[edge.v2].p},
            .selected = edge.GetFlag(MN_SEL),
            .open = open,
            .first = open ? EdgeFace{} : FaceOf(mesh, edge.f1),
            .second = open ? EdgeFace{} : FaceOf(mesh, edge.f2),
        };
        if (Qualifies(candidate, conditions)) segments.push_back(candidate.segment);
    }
    return segments;
}
