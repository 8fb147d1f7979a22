// Wavefront OBJ text, with Z up. Material ID n, counted from 1, is the material named "id_n".
#pragma once

#include <string>
#include <string_view>

#include "host/mesh.h"
#include "host/poly_shape.h"
#include "runner/fault.h"

namespace standin {

constexpr std::string_view kObjMaterialPrefix = "id_";
// Where the reader puts texture coordinates.
constexpr int kObjChannel = 1;

struct ObjModel {
    // From the `l` statements. A line is closed when its last index repeats its first. Until then, a statement that
    // starts at its last index continues it, because exporters write a curve as two-point lines.
    PolyShape shape;
    // From the `f` statements, with every vertex of the file. The diagonals that divide a polygon are invisible.
    // Texture coordinates are kept if every corner has them, and a material of another name counts as ID 1.
    Mesh mesh;
};

// After a success, all of the model's numbers are finite and its indices in range.
Fault ReadObj(std::string_view text, ObjModel& model);

// Vertices and faces keep their order, and every number reads back exactly. A mesh that lacks the channel is written
// without texture coordinates.
std::string WriteObj(const Mesh& mesh, int channel);

}  // namespace standin
