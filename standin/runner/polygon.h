#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/point.h"

namespace standin {

// Divides a polygon of n >= 3 corners, concave or not, into n - 2 triangles that run the same way round. A triangle is
// three positions in `corners`. A convex polygon becomes a fan around its first corner.
std::vector<std::array<int, 3>> DividePolygon(std::span<const Point3> corners);

}  // namespace standin
