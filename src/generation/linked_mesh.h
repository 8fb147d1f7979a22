#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "generation/mesher.h"

// A mesh under construction, which knows the triangles around each vertex. Its front is the edges that no triangle
// runs back along.
class LinkedMesh {
public:
    // The front runs from prev to the vertex and on to next, with the triangles on its left.
    struct FrontNeighbours {
        int prev;
        int next;
    };

    int AddVertex(Point2 position);
    void AddTriangle(int a, int b, int c, int materialId);
    void MoveVertex(int v, Point2 position) { mesh.vertices[v].position = position; }
    // Hands every triangle of one vertex over to another.
    void ReplaceVertex(int from, int to);

    Point2 Position(int v) const { return mesh.vertices[v].position; }
    // None for a vertex that is not on the front.
    std::optional<FrontNeighbours> FindFrontNeighbours(int v) const;
    // Whether the triangles are counter-clockwise, do not overlap, and cover the box.
    bool IsSoundOver(const FBox2& box) const;

    // Gives each triangle in turn the ID that two of its neighbours share.
    void SmoothMaterialIds();

    PlanMesh Take() && { return std::move(mesh); }

private:
    // The first triangle with an edge from a to b, or null.
    const MesherTriangle* TriangleAlong(int a, int b) const;
    // Of the triangle across the edge from a to b; 0 on the front.
    int NeighbourMaterialId(int a, int b) const;

    PlanMesh mesh;
    std::vector<std::vector<int>> facesAt;
};
