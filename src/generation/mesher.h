// Grows a mesh in plan from the centre of the grid outwards, with the edges that the distortion field asks for.
#pragma once

#include <array>
#include <vector>

#include "generation/distortion_field.h"

// A vertex that was merged into another stays in the list, though no triangle uses it.
struct MesherVertex {
    Point2 position;
};

struct MesherTriangle {
    std::array<int, 3> vertex{};  // Counter-clockwise.
    int materialId = 0;           // Counted from 1.
};

struct PlanMesh {
    std::vector<MesherVertex> vertices;
    std::vector<MesherTriangle> triangles;
};

// Shows a progress bar. When the user cancels, the mesh is what has grown so far.
PlanMesh GrowMesh(const HeightGrid& grid, const DistortionField& field);
