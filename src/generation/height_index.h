#pragma once

#include <vector>

#include "generation/box_tree.h"
#include "generation/cubic_patch.h"
#include "host/mesh.h"

// The height of a smooth surface through a mesh's vertices, anywhere over its faces. It keeps no reference to the mesh,
// and any number of threads may query it.
class TerrainHeightIndex {
public:
    // Replaces the content. The mesh's indices must be in range; its faces may be stacked or have no area.
    void Build(const Mesh& mesh);
    void Free() { *this = {}; }

    // Writes the height at p, which is always finite, or nothing where no face lies. Of several faces, the last counts.
    void HeightAt(Point2 p, float& height) const;

private:
    std::vector<CubicTrianglePatch> patches;  // One for each face.
    BoxTree tree;
};
