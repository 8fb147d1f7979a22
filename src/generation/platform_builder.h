// Platforms set the ground under them, and cut or fill the ground around them to their slopes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "generation/platform_raster.h"
#include "host/box.h"
#include "host/param_block.h"

struct Platform {
    std::string name;
    std::vector<std::array<Point3, 3>> faces;  // In world space.
    float slopeUp = 0;                         // In degrees.
    float slopeDown = 0;
    MaterialId platformId = 0;
    MaterialId slopeUpId = 0;
    MaterialId slopeDownId = 0;
};

// The platforms of a terrain's parameter block, in slot order. One whose object cannot become a mesh has no faces.
std::vector<Platform> CollectPlatforms(IParamBlock2* pblock);

// Where platforms disagree, the lowest cut and the highest fill count, and a fill counts over a cut. Their coordinates
// must be finite. Shows two progress bars for each.
void ApplyPlatforms(std::span<const Platform> platforms, HeightGrid& grid);
