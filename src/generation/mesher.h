// Grows a mesh in plan from the centre of the grid outwards, with the edges that the distortion field asks for.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "generation/distortion_field.h"
#include "host/box.h"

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

// A mesh that covers `required`, a box well inside the grid, with counter-clockwise triangles that do not overlap; or
// none, if that cannot be had. Shows a progress bar. When the user cancels, the mesh is whatever has grown so far.
std::optional<PlanMesh> GrowMesh(const HeightGrid& grid, const DistortionField& field, const FBox2& required);
