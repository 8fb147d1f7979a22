/*
 * Reads platforms out of a parameter block as world-space triangles and reshapes the height grid
 * to meet them. Each platform gets its own upper and lower bounds on the ground, seeded from its
 * triangles and then spread outwards in sweeps, and these are merged into one pair of bounds for
 * the whole grid. The grid keeps its original heights until all platforms are merged, and a last
 * pass then moves each node that lies outside its bounds and gives it the material ID of the bound
 * that moved it.
 */
#include "generation/platform_builder.h"

#include <numeric>

#include "common/converted_object.h"
#include "common/geometry.h"
#include "common/terrain_params.h"
#include "generation/progress_bar.h"
#include "generation/sweeps.h"
#include "host/mesh_objects.h"
#include "host/node.h"

namespace {

// Object and transform are both taken at time 0, so the corners match the parameters, which are
// read at time 0 too.
std::vector<std::array<Point3, 3>> WorldFacesOf(INode* node) {
    std::vector<std::array<Point3, 3>> faces;
    if (const ConvertedObject<TriObject> object(node->EvalWorldState(0).obj, triObjectClassID); object) {
        const Matrix3 tm = node->GetObjectTM(0);
        const std::vector<Point3>& verts = object->mesh.verts;
        for (const Face& face : object->mesh.faces) {
            faces.push_back({verts[face.v[0]] * tm, verts[face.v[1]] * tm, verts[face.v[2]] * tm});
        }
    }
    return faces;
}

Box3 BoundsOf(const Platform& platform) {
    Box3 box;
    for (const auto& face : platform.faces) {
        for (const Point3 corner : face) box += corner;
    }
    return box;
}

// Every direction that a step of up to about eight cells can take: enough of them for the slopes to look round.
std::vector<IPoint2> SlopeDirections() {
    // The squared limit admits (8, 1), at 65, but not (8, 3), at 73. A gcd of 1 drops (2, 2),
    // which is (1, 1) taken twice, and also the null step, since gcd(0, 0) is 0. Negative
    // components count by their absolute value, so each direction comes with its opposite.
    constexpr int kLongest = 8;
    constexpr int kLongestSquared = 72;
    std::vector<IPoint2> directions;
    for (int dy = -kLongest; dy <= kLongest; ++dy) {
        for (int dx = -kLongest; dx <= kLongest; ++dx) {
            if (dx * dx + dy * dy <= kLongestSquared && std::gcd(dx, dy) == 1) directions.push_back({dx, dy});
        }
    }
    return directions;
}

// Gathers the bounds that the platforms set, one platform after the other, and then moves the ground between them.
class PlatformBuilder {
public:
    PlatformBuilder(HeightGrid& grid, std::span<const Platform> platforms)
        : grid(grid), gathered({0, 0, grid.Size(), grid.Size()}, 0, 0) {
        for (int y = 0; y < grid.Size(); ++y) {
            const auto [low, high] = std::minmax_element(grid.heights[y], grid.heights[y] + grid.Size());
            lowest = std::min(lowest, *low);
            highest = std::max(highest, *high);
        }
        // The highest needs no such allowance for platforms: Apply cuts before it fills, so a cut
        // meets nothing but original ground.
        for (const Platform& platform : platforms) lowest = std::min(lowest, BoundsOf(platform).pmin.z);
    }

    // The bounds are separate for each platform because the sweeps work with its slopes alone.
    // They start out with the slope IDs, and the faces put the platform's own ID where they cover
    // a node.
    void BuildPlatform(const Platform& platform) {
        const PlatformSlopes slopes{PerCell(platform.slopeUp), PerCell(platform.slopeDown)};
        GroundBounds bounds(Reach(platform, slopes), platform.slopeUpId, platform.slopeDownId);
        RasterizeMesh(platform, slopes, bounds);
        BuildSlopes(platform, slopes, bounds);
        Merge(bounds);
    }

    void Apply() {
        for (int y = 0; y < grid.Size(); ++y) {
            for (int x = 0; x < grid.Size(); ++x) {
                // Cutting first lets the fill win. With ground at 10, an upper bound of 4 and a
                // lower bound of 6, the node drops to 4, then rises to 6 and ends with the fill's
                // ID. Bounds that are still infinite fail both tests and leave the node as it was.
                if (grid.heights[y][x] > gathered.upper[y][x]) {
                    grid.heights[y][x] = gathered.upper[y][x];
                    grid.materialIds[y][x] = gathered.upperId[y][x];
                }
                if (grid.heights[y][x] < gathered.lower[y][x]) {
                    grid.heights[y][x] = gathered.lower[y][x];
                    grid.materialIds[y][x] = gathered.lowerId[y][x];
                }
            }
        }
    }

private:
    // Height gained over one cell: 45 degrees on cells 2 wide gives 2.
    float PerCell(float degrees) const { return std::tan(degrees / 180 * PI) * grid.cellSize; }

    // Plan coordinates become cells while the height stays in world units, which is what slopes
    // per cell expect.
    Point3 ToGrid(Point3 p) const {
        const Point2 g = grid.ToGrid(MakePoint2(p));
        return {g.x, g.y, p.z};
    }

    // Further out than this, the cut is above all the ground and the fill below it, so there is no need to look.
    NodeWindow Reach(const Platform& platform, PlatformSlopes slopes) const {
        const Box3 box = BoundsOf(platform);
        if (box.IsEmpty()) return {};
        // With ground up to 100, a platform from 40 to 60, a lowest point of 0, and slopes of 2 up
        // and 3 down, the cut needs 30 cells and the fill 20, so the run is 30.
        const float run = std::max((highest - box.pmin.z) / slopes.riseUp, (box.pmax.z - lowest) / slopes.dropDown);
        const float margin = run + PlatformRasterizer::kBand + 1;
        const Point3 low = ToGrid(box.pmin);
        const Point3 high = ToGrid(box.pmax);
        return {ClampedCell(low.x - margin, grid.Size()), ClampedCell(low.y - margin, grid.Size()),
                ClampedCell(high.x + margin, grid.Size()), ClampedCell(high.y + margin, grid.Size())};
    }

    void RasterizeMesh(const Platform& platform, PlatformSlopes slopes, GroundBounds& bounds) const {
        ProgressBar progress(("Platform Building: " + platform.name).c_str());
        PlatformRasterizer rasterizer(bounds, grid.Size(), slopes, platform.platformId);
        for (std::size_t i = 0; i < platform.faces.size(); ++i) {
            progress.UpdateIfChanged(static_cast<int>(i * 100 / platform.faces.size()));
            const auto [a, b, c] = platform.faces[i];
            rasterizer.RasterizeTriangle({ToGrid(a), ToGrid(b), ToGrid(c)});
        }
    }

    // Must follow RasterizeMesh, whose values near the edges and under the faces are what the
    // sweeps start from.
    void BuildSlopes(const Platform& platform, PlatformSlopes slopes, GroundBounds& bounds) const {
        ProgressBar progress(("Slope Building: " + platform.name).c_str());
        const int count = static_cast<int>(directions.size());
        for (int i = 0; i < count; ++i) {
            GrowLowerBound(bounds.lower, slopes.dropDown, directions[i].x, directions[i].y);
            progress.Update(i * 100 / count);
            GrowUpperBound(bounds.upper, slopes.riseUp, directions[i].x, directions[i].y);
            progress.Update((i * 100 + 50) / count);
        }
    }

    void Merge(const GroundBounds& bounds) {
        const NodeWindow window = bounds.window;
        for (int y = 0; y < window.Height(); ++y) {
            for (int x = 0; x < window.Width(); ++x) {
                // Bounds are indexed from the window's corner, but Tighten takes grid nodes: with
                // left at 40, column 3 is node 43.
                gathered.Tighten(window.left + x, window.bottom + y, {bounds.upper[y][x], bounds.upperId[y][x]},
                                 {bounds.lower[y][x], bounds.lowerId[y][x]});
            }
        }
    }

    HeightGrid& grid;
    GroundBounds gathered;
    // Worked out once and used for every platform.
    const std::vector<IPoint2> directions = SlopeDirections();
    float highest = -Box3::kFar;  // Of the ground.
    float lowest = Box3::kFar;    // Of the ground and of the platforms, which may cut it down before another fills it.
};

}  // namespace

std::vector<Platform> CollectPlatforms(IParamBlock2* pblock) {
    std::vector<Platform> platforms;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        INode* node = pblock->GetINode(kPlatformNode, 0, slot);
        // Empty slots are passed over, so an index into the result is not a slot number.
        if (!node) continue;
        const auto id = [&](ParamID param) { return static_cast<MaterialId>(pblock->GetInt(param, 0, slot)); };
        platforms.push_back({node->GetName(), WorldFacesOf(node), pblock->GetFloat(kSlopeUp, 0, slot),
                             pblock->GetFloat(kSlopeDown, 0, slot), id(kPlatformId), id(kSlopeUpId), id(kSlopeDownId)});
    }
    return platforms;
}

void ApplyPlatforms(std::span<const Platform> platforms, HeightGrid& grid) {
    if (platforms.empty()) return;
    // The builder has to see all platforms before the first is built, because the reach of each
    // depends on the lowest point of them all.
    PlatformBuilder builder(grid, platforms);
    for (const Platform& platform : platforms) builder.BuildPlatform(platform);
    builder.Apply();
}
