#pragma once

#include "host/mesh.h"

enum MapType { MAP_PLANAR };

// Turns points into texture coordinates. The planar mapper carries a point through `tm`, then scales it by the tiling.
class UVWMapper {
public:
    UVWMapper(MapType /*type*/, const Matrix3& tm, Point3 tiling) : tm(tm), tiling(tiling) {}

    UVVert MapPoint(Point3 point) const {
        const Point3 p = point * tm;
        return {p.x * tiling.x, p.y * tiling.y, p.z * tiling.z};
    }

private:
    Matrix3 tm;
    Point3 tiling;
};
