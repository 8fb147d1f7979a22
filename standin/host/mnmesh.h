// The polygon mesh, which knows its edges.
#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "host/mesh.h"

// Flags of a vertex, an edge or a face. The bits from MN_USER up are the caller's.
constexpr DWORD MN_SEL = 1 << 0;
constexpr DWORD MN_USER = 1 << 24;

struct FlagUser {
    DWORD flags = 0;

    bool GetFlag(DWORD mask) const { return (flags & mask) != 0; }
    void SetFlag(DWORD mask) { flags |= mask; }
};

struct MNVert : FlagUser {
    Point3 p;
};

// The edge runs from v1 to v2 in face f1, and back in face f2. An open edge has -1 for one of them: for f2, in a mesh
// that FillInMesh has given its edges.
struct MNEdge : FlagUser {
    int v1 = 0, v2 = 0;
    int f1 = 0, f2 = -1;
};

struct MNFace : FlagUser {
    std::vector<int> vtx;  // Counter-clockwise; the polygon is convex.
    DWORD smGroup = 0;
    MtlID material = 0;
    DWORD hiddenEdges = 0;  // Of a triangle only: bit i hides edge i.

    void MakePoly(std::span<const int> corners) { vtx.assign(corners.begin(), corners.end()); }
};

// A map channel: its own vertices, and for each face of the mesh one of them at each corner.
struct MNMap {
    std::vector<UVVert> v;
    std::vector<std::vector<int>> f;
};

// Const functions are safe from any number of threads.
class MNMesh {
public:
    std::vector<MNVert> v;
    std::vector<MNEdge> e;  // Empty until FillInMesh; the operations below keep it right from then on.
    std::vector<MNFace> f;
    std::map<int, MNMap> maps;

    // Fills an empty mesh: each triangle becomes a face of its own, in order, with its selection and its maps.
    void AddTri(const Mesh& mesh);
    // Works out the edges from the faces.
    void FillInMesh();
    // Replaces the mesh by these faces, cut into triangles along invisible edges.
    void OutToTri(Mesh& mesh) const;

    // The edge between two vertices, in either direction, or -1.
    int FindEdgeFromVertToVert(int a, int b) const;
    Point3 GetFaceNormal(int face, BOOL normalize) const;

    // Removes the flagged faces, and the edges and vertices that only they used.
    void DeleteFlaggedFaces(DWORD flag);
    // Cuts the mesh open along the flagged edges, doubling each vertex whose faces the cut separates.
    void SplitFlaggedEdges(DWORD flag);

private:
    void IndexEdges();

    // A linked list for each vertex, of the edges whose v1 it is.
    std::vector<int> firstEdgeFrom;
    std::vector<int> nextEdgeFrom;
};
