#include "generation/platform_raster.h"

#include <limits>
#include <utility>

#include "common/geometry.h"

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct IndexRange {
    int begin;
    int end;
};

// The whole numbers i with low < i <= high, as far as they lie within the limits.
IndexRange Between(double low, double high, IndexRange limits) {
    const auto firstAbove = [&](double value) {
        return static_cast<int>(std::clamp<double>(std::floor(value) + 1, limits.begin, limits.end));
    };
    return {firstAbove(low), firstAbove(high)};
}

// Where the line through a and b, which is not level in plan, meets a row.
double ColumnAt(Point3 a, Point3 b, int row) {
    return a.x + (row - double{a.y}) * (double{b.x} - a.x) / (double{b.y} - a.y);
}

// The surface that cones of a given slope sweep out as their tip runs along an edge.
class PlatformEdge {
public:
    PlatformEdge(Point3 a, Point3 b, PlatformSlopes slopes) : a(a), b(b) {
        const Point2 d = MakePoint2(b - a);
        toFrame.SetRow(0, {-d.y, d.x});
        toFrame.SetRow(1, d);
        toFrame.SetRow(2, MakePoint2(a));
        toFrame.Invert();
        fill = Setup(-slopes.dropDown, Length(d));
        cut = Setup(slopes.riseUp, Length(d));
    }

    // The highest of the cones that fall from the edge.
    float EnvelopeHeightA(Point2 p) const { return EnvelopeHeight(fill, p); }
    // The lowest of the cones that rise from it.
    float EnvelopeHeightB(Point2 p) const { return EnvelopeHeight(cut, p); }

private:
    struct Envelope {
        float slope = 0;    // Negative for cones that fall.
        bool steep = true;  // The edge is as steep as the cones, so that the one at an end hides all others.
        float shift = 0;    // How far along the edge the deciding cone moves for each unit of distance across it.
        float climb = 0;    // How much higher that cone is for each such unit. Units are lengths of the edge.
    };

    Envelope Setup(float slope, float length) const {
        if (length == 0) return {slope};
        const float grade = (b.z - a.z) / length;
        const float across = slope * slope - grade * grade;
        if (across <= 0) return {slope};
        const float shift = -grade / std::copysign(std::sqrt(across), slope);
        return {slope, false, shift, std::sqrt(1 + shift * shift) * length * slope};
    }

    float EnvelopeHeight(const Envelope& envelope, Point2 p) const {
        const auto cone = [&](Point3 tip) { return tip.z + envelope.slope * Length(p - MakePoint2(tip)); };
        if (envelope.steep) return cone((envelope.slope > 0 ? b.z > a.z : b.z < a.z) ? a : b);

        const Point2 local = p * toFrame;
        const float across = std::abs(local.x);
        const float along = local.y + across * envelope.shift;
        if (along < 0) return cone(a);
        if (along > 1) return cone(b);
        return along * b.z + (1 - along) * a.z + across * envelope.climb;
    }

    Point3 a;
    Point3 b;
    Matrix2 toFrame;  // To (across, along), with a at (0, 0) and b at (0, 1).
    Envelope fill;
    Envelope cut;
};

// The height of a face over the plan. In double precision, because a face may be a sliver or far larger than the grid.
class FacePlane {
public:
    explicit FacePlane(const std::array<Point3, 3>& corners)
        : base(corners[0]), range(std::minmax({corners[0].z, corners[1].z, corners[2].z})) {
        const auto side = [&](Point3 p) {
            return std::array{double{p.x} - base.x, double{p.y} - base.y, double{p.z} - base.z};
        };
        const auto [ux, uy, uz] = side(corners[1]);
        const auto [vx, vy, vz] = side(corners[2]);
        const double area = ux * vy - uy * vx;
        slopeX = (uz * vy - uy * vz) / area;
        slopeY = (ux * vz - uz * vx) / area;
    }

    bool HasPlanArea() const { return std::isfinite(slopeX) && std::isfinite(slopeY); }

    // Rounding cannot take it beyond the face's corners.
    float HeightAt(double x, double y) const {
        const double z = base.z + (x - base.x) * slopeX + (y - base.y) * slopeY;
        return static_cast<float>(std::clamp<double>(z, range.first, range.second));
    }

private:
    Point3 base;
    std::pair<float, float> range;
    double slopeX;
    double slopeY;
};

}  // namespace

GroundBounds::GroundBounds(NodeWindow window, MaterialId cutId, MaterialId fillId)
    : window(window),
      upper(window.Width(), window.Height(), kUnbounded),
      lower(window.Width(), window.Height(), -kUnbounded),
      upperId(window.Width(), window.Height(), cutId),
      lowerId(window.Width(), window.Height(), fillId) {}

// The grid's last row and column are left to the sweeps.
PlatformRasterizer::PlatformRasterizer(GroundBounds& bounds, int gridSize, PlatformSlopes slopes, MaterialId platformId)
    : bounds(bounds), clip(bounds.window), slopes(slopes), platformId(platformId) {
    clip.right = std::clamp(gridSize - 1, clip.left, clip.right);
    clip.top = std::clamp(gridSize - 1, clip.bottom, clip.top);
}

void PlatformRasterizer::RasterizeTriangle(std::array<Point3, 3> corners) {
    for (const int i : {0, 1, 0}) {
        if (corners[i + 1].y < corners[i].y) std::swap(corners[i], corners[i + 1]);
    }
    for (int i = 0; i < 3; ++i) RasterizeEdge(corners[i], corners[(i + 1) % 3]);
    FillFace(corners);
}

void PlatformRasterizer::RasterizeEdge(Point3 a, Point3 b) {
    const PlatformEdge edge(a, b, slopes);
    const IndexRange rows = Between(std::min(a.y, b.y) - kBand, std::max(a.y, b.y) + kBand, {clip.bottom, clip.top});
    const IndexRange box = Between(std::min(a.x, b.x) - kBand, std::max(a.x, b.x) + kBand, {clip.left, clip.right});
    const bool level = a.y == b.y;
    const double halfWidth = level ? 0 : kBand * std::hypot(1, (double{b.x} - a.x) / (double{b.y} - a.y));

    for (int y = rows.begin; y < rows.end; ++y) {
        const IndexRange columns =
            level ? box : Between(ColumnAt(a, b, y) - halfWidth, ColumnAt(a, b, y) + halfWidth, box);
        for (int x = columns.begin; x < columns.end; ++x) {
            const Point2 node{static_cast<float>(x), static_cast<float>(y)};
            float& lower = bounds.lower[y - clip.bottom][x - clip.left];
            float& upper = bounds.upper[y - clip.bottom][x - clip.left];
            // In this order, an envelope that has overflowed to not-a-number changes nothing.
            lower = std::max(lower, edge.EnvelopeHeightA(node));
            upper = std::min(upper, edge.EnvelopeHeightB(node));
        }
    }
}

// The corners are sorted by Y.
void PlatformRasterizer::FillFace(const std::array<Point3, 3>& corners) {
    const FacePlane plane(corners);
    if (!plane.HasPlanArea()) return;

    const auto [low, middle, high] = corners;
    const IndexRange rows = Between(low.y, high.y, {clip.bottom, clip.top});
    for (int y = rows.begin; y < rows.end; ++y) {
        const double shortSide = y <= middle.y ? ColumnAt(low, middle, y) : ColumnAt(middle, high, y);
        const double longSide = ColumnAt(low, high, y);
        const IndexRange columns =
            Between(std::min(shortSide, longSide), std::max(shortSide, longSide), {clip.left, clip.right});
        for (int x = columns.begin; x < columns.end; ++x) {
            const float z = plane.HeightAt(x, y);
            bounds.Tighten(x, y, {z, platformId}, {z, platformId});
        }
    }
}
