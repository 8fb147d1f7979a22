#pragma once

#include "host/mesh.h"
#include "host/param_block.h"
#include "host/poly_shape.h"

// Gives a terrain's mesh its global planar mapping, black vertex colours where material IDs meet, and a mapping along
// each strip, and replaces the strips' outline. The channels it writes start afresh and hold only finite numbers; the
// others stay as they are. If there are strips, the faces that they map become the mesh's selection. tm leads from the
// mesh to the world, and must have an inverse.
void ApplyStripUVWMapping(Mesh& mesh, IParamBlock2* pblock, const Matrix3& tm, PolyShape& outline);
