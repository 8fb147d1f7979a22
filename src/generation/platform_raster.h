// Writes the faces of a platform into bounds on the ground's height. Points are in grid coordinates: cells in plan,
// and world units in height.
#pragma once

#include <array>

#include "generation/height_grid.h"

// The nodes from (left, bottom) up to, but not including, (right, top).
struct NodeWindow {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }
};

// Between what heights platforms allow the ground to lie, and the material ID that it takes where a bound moves it.
// The planes cover only the window, and are indexed from its corner.
struct GroundBounds {
    struct Bound {
        float height;
        MaterialId id;
    };

    GroundBounds(NodeWindow window, MaterialId cutId, MaterialId fillId);

    // Takes a node of the grid that lies in the window. On a tie, the bound that is already there keeps its ID.
    void Tighten(int x, int y, Bound newUpper, Bound newLower) {
        x -= window.left;
        y -= window.bottom;
        if (newUpper.height < upper[y][x]) {
            upper[y][x] = newUpper.height;
            upperId[y][x] = newUpper.id;
        }
        if (newLower.height > lower[y][x]) {
            lower[y][x] = newLower.height;
            lowerId[y][x] = newLower.id;
        }
    }

    NodeWindow window;
    Plane<float> upper;
    Plane<float> lower;
    Plane<MaterialId> upperId;
    Plane<MaterialId> lowerId;
};

// Heights for each cell of distance from the platform.
struct PlatformSlopes {
    float riseUp = 0;
    float dropDown = 0;
};

class PlatformRasterizer {
public:
    // How far from an edge, in cells, the slopes are worked out exactly. Sweeps carry them on from there.
    static constexpr int kBand = 3;

    PlatformRasterizer(GroundBounds& bounds, int gridSize, PlatformSlopes slopes, MaterialId platformId);

    void RasterizeTriangle(std::array<Point3, 3> corners);

private:
    void RasterizeEdge(Point3 a, Point3 b);
    void FillFace(const std::array<Point3, 3>& corners);

    GroundBounds& bounds;
    NodeWindow clip;
    PlatformSlopes slopes;
    MaterialId platformId;
};
