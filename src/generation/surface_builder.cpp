#include "generation/surface_builder.h"

#include <limits>
#include <utility>

#include "common/geometry.h"
#include "common/terrain_params.h"
#include "generation/height_fit.h"
#include "generation/platform_builder.h"
#include "generation/refusals.h"
#include "generation/spline_collector.h"
#include "windows/kernel.h"

namespace {

constexpr float kGridOverSplines = 1.1f;
constexpr int kSamplesPerCell = 8;
constexpr int kFinalRelaxations = 5;

// Within these limits the square of any length stays well inside the range of a float.
constexpr float kLargestCoordinate = 1e12f;
constexpr float kSmallestExtent = 1e-9f;
// Edges shorter than a few steps of their coordinates would be rounded flat or inside out.
constexpr float kStepsPerEdge = 8;

// The most that is held at once: heights, IDs, local metrics and the distortion field for a node; and for a sample,
// itself and its share of the copies that InterleaveSamples works with.
constexpr std::uint64_t kBytesPerNode = 30;
constexpr std::uint64_t kBytesPerSample = 32;

float LargestCoordinate(Point3 p) { return std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}); }

// The shortest edge that numbers of this size can hold.
float ShortestEdgeAt(float magnitude) { return kStepsPerEdge * (std::nextafter(magnitude, Box3::kFar) - magnitude); }

// The square that the grid covers, centred on the splines.
struct Site {
    Site(const Box3& box, int level)
        : level(level),
          plan{MakePoint2(box.pmin), MakePoint2(box.pmax)},
          extent(std::max(box.pmax.x - box.pmin.x, box.pmax.y - box.pmin.y) * kGridOverSplines),
          origin(MakePoint2(box.pmin + box.pmax) * 0.5f - Point2{extent, extent} * 0.5f),
          magnitude(std::max(LargestCoordinate(box.pmin), LargestCoordinate(box.pmax))) {}

    float SampleStep() const { return extent / static_cast<float>(kSamplesPerCell << level); }

    bool CanMeshAt(float coordinate) const {
        return coordinate <= kLargestCoordinate && ShortestEdgeAt(coordinate) <= extent * kBorderEdgeShare;
    }

    int level;
    FBox2 plan;  // Of the splines.
    float extent;
    Point2 origin;
    float magnitude;  // Of the splines' largest coordinate.
};

// A platform may reach far beyond the grid, but its heights can become the ground's.
bool IsUsable(const Platform& platform, const Site& site) {
    for (const auto& face : platform.faces) {
        for (const Point3 p : face) {
            if (!IsFinite(p) || LargestCoordinate(p) > kLargestCoordinate || !site.CanMeshAt(std::abs(p.z))) {
                return false;
            }
        }
    }
    return true;
}

bool FitsInMemory(int level, std::uint64_t sampleCount) {
    if (sampleCount > std::numeric_limits<int>::max()) return false;
    const std::uint64_t size = (std::uint64_t{1} << level) + 1;
    const std::uint64_t need = size * size * kBytesPerNode + sampleCount * kBytesPerSample;
    MEMORYSTATUSEX memory;
    return !GlobalMemoryStatusEx(&memory) || need <= std::min(memory.ullAvailPhys, memory.ullAvailVirtual);
}

// Null when nothing stands in the way.
const char* FindRefusal(const SplineCollector& splines, std::span<const Platform> platforms, const Site& site) {
    if (!splines.IsFinite()) return refusal::kBadCoordinates;
    if (site.extent < kSmallestExtent) return refusal::kNoExtent;
    if (!site.CanMeshAt(site.magnitude)) return refusal::kBadCoordinates;
    for (const Platform& platform : platforms) {
        if (!IsUsable(platform, site)) return refusal::kBadPlatform;
    }
    return FitsInMemory(site.level, splines.CountSamples(site.SampleStep())) ? nullptr : refusal::kGridTooLarge;
}

HeightGrid ShapeGround(const SplineCollector& splines, std::span<const Platform> platforms, const Site& site,
                       MaterialId baseId) {
    HeightGrid grid = InitGrid(site.origin, site.extent);
    FitHeightGrid(grid, splines.Sample(site.SampleStep(), site.origin), site.level);
    grid.materialIds = Plane<MaterialId>(grid.Size(), grid.Size(), baseId);
    ApplyPlatforms(platforms, grid);
    for (int i = 0; i < kFinalRelaxations; ++i) RelaxHeightGrid(grid.heights);
    return grid;
}

}  // namespace

bool SurfaceBuilder::Build(IParamBlock2* pblock) {
    Clear();
    SplineCollector splines;
    if (!splines.Collect(pblock)) return Refuse(refusal::kNoSplines);
    const std::vector<Platform> platforms = CollectPlatforms(pblock);
    const Site site(splines.Bounds(), pblock->GetInt(kIterations));
    if (const char* reason = FindRefusal(splines, platforms, site)) return Refuse(reason);

    HeightGrid ground = ShapeGround(splines, platforms, site, static_cast<MaterialId>(pblock->GetInt(kSplineId)));
    std::optional<PlanMesh> mesh = GrowMesh(ground, BuildDistortion(ground, ShortestEdgeAt(site.magnitude)), site.plan);
    if (!mesh) return Refuse(refusal::kNoMesh);

    grid = std::move(ground);
    vertices = std::move(mesh->vertices);
    triangles = std::move(mesh->triangles);
    return true;
}

bool SurfaceBuilder::Refuse(const char* reason) {
    refusal = reason;
    return false;
}

void SurfaceBuilder::Clear() {
    grid = {};
    vertices = std::vector<MesherVertex>();
    triangles = std::vector<MesherTriangle>();
}
