#pragma once

#include <vector>

#include "generation/height_grid.h"
#include "generation/inserts.h"
#include "generation/mesher.h"
#include "host/param_block.h"

// One run of the terrain generator, on the user-interface thread. It fits a grid of heights to the splines, lets the
// platforms cut and fill it, and grows a mesh over it whose triangles follow its bends.
class SurfaceBuilder {
public:
    // Reads a terrain's parameter block, and its nodes, at time 0. When it answers false or throws std::bad_alloc, the
    // builder is empty and no progress bar is open. A run that the user cancels answers true, with part of the mesh.
    bool Build(IParamBlock2* pblock);
    // Why the last Build answered false: a sentence for the prompt line.
    const char* Refusal() const { return refusal; }
    void Clear();

    // Replaces the insert contours by those that the block names at time 0.
    void CollectInserts(IParamBlock2* pblock);
    // Replaces the mesh by the mesher's, in the space of a node whose transform is tm, which must have an inverse.
    void BuildMesh(Mesh& mesh, const Matrix3& tm) const;
    // The same with the inserts worked in, if they have any point; the faces then lose the grid's material IDs.
    // False when that failed, and the mesh is BuildMesh's.
    bool ApplyInserts(Mesh& mesh, const Matrix3& tm) const;

    // Of the fitted ground, in world space. The height is 0 while the builder is empty.
    float HeightAt(Point2 position) const { return grid.Size() > 0 ? grid.HeightAt(position) : 0; }
    Point3 SurfacePointAt(Point2 position) const { return {position.x, position.y, HeightAt(position)}; }

    HeightGrid grid;
    std::vector<MesherVertex> vertices;
    std::vector<MesherTriangle> triangles;

private:
    bool Refuse(const char* reason);

    std::vector<InsertContour> inserts;
    const char* refusal = nullptr;
};
