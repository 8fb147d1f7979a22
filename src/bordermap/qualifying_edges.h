// Which edges of a mesh the border map measures from.
#pragma once

#include <vector>

#include "host/mesh.h"
#include "host/mnmesh.h"

// In the mesh's own space.
struct EdgeSegment {
    Point3 start;
    Point3 end;

    bool operator==(const EdgeSegment&) const = default;
};

// What is asked of an edge's two faces. Scenes store these values.
enum FaceComparison { kFacesEqual = 0, kFacesDiffer = 1 };

// Whether an edge must pass all the tests in use, or one. Scenes store these values.
enum ConditionMode { kConditionsAnd = 0, kConditionsOr = 1 };

// With no test in use, every edge qualifies. An open edge fails the three tests that compare faces.
struct EdgeConditions {
    int conditionMode = kConditionsOr;

    bool useSelected = false;
    bool useOpen = false;

    bool useComplanar = false;
    float angleLimit = 0;  // In radians.

    bool useSmooth = false;
    int smoothEq = kFacesDiffer;

    bool useMatId = false;
    int matIdEq = kFacesDiffer;
    // Compares the faces with a pair of material IDs, counted from 0, instead of with each other.
    bool useMatIdRange = false;
    int pairId1 = 0;
    int pairId2 = 0;
};

// Both keep the mesh's order of edges, and leave out those that are invisible or not finite.
std::vector<EdgeSegment> CollectMeshEdges(const Mesh& mesh, const EdgeConditions& conditions);
std::vector<EdgeSegment> CollectPolyEdges(const MNMesh& mesh, const EdgeConditions& conditions);
