// Threads take the picture in bands of rows. A band's depth buffer finds the nearest face at several samples in each
// pixel, and only then are the faces that show lit and shaded.
#include "host/driver/renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "host/driver/camera.h"
#include "host/driver/sample_context.h"
#include "host/mesh.h"
#include "host/texmap.h"

namespace standin {
namespace {

constexpr float kTurn = 12;
constexpr float kTilt = 58;
constexpr int kSamplesPerSide = 3;
constexpr int kBandHeight = 16;
constexpr unsigned kFewestThreads = 2;
constexpr unsigned kMostThreads = 16;
// How far, as a share of the picture's width, a node may lie behind an earlier one and still show.
constexpr float kDepthBias = 0.004f;
// A corner whose normal leans further from its face's than this cosine allows is on a crease.
constexpr float kCreaseCosine = 0.7f;

// An amount of light. The picture stores its square root.
using Rgb = AColor;

constexpr Rgb Tinted(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

constexpr Rgb FromScreen(BYTE red, BYTE green, BYTE blue) {
    const Rgb stored{red / 255.0f, green / 255.0f, blue / 255.0f};
    return Tinted(stored, stored);
}

COLORREF ToScreen(Rgb light) {
    const auto store = [](float v) { return v > 0 ? std::lround(255 * std::sqrt(std::min(v, 1.0f))) : 0; };
    return RGB(store(light.r), store(light.g), store(light.b));
}

// By material ID, over and over.
constexpr std::array kMaterialColors{
    FromScreen(122, 164, 84),   // Grass.
    FromScreen(176, 176, 178),  // Paving.
    FromScreen(178, 132, 92),   // Cut earth.
    FromScreen(200, 184, 122),  // Fill.
    FromScreen(92, 150, 196),   // Water.
    FromScreen(232, 216, 178),  // Sand.
    FromScreen(66, 118, 72),    // Woodland.
    FromScreen(192, 98, 76),    // Brick.
};

// In the world. The sun is low in the west, across the line of sight, where it shows the relief best.
constexpr Point3 kTowardsSun{-0.68f, -0.36f, 0.64f};
constexpr Point3 kTowardsSky{0, 0, 1};
constexpr Rgb kSunlight{1.12f, 1.03f, 0.86f};
constexpr Rgb kSkylight{0.22f, 0.26f, 0.33f};
constexpr Rgb kBackdropTop = FromScreen(198, 216, 234);
constexpr Rgb kBackdropBottom = FromScreen(242, 243, 240);

// What one node shows.
struct Surface {
    Node* node;
    Texmap* map;
    std::vector<Point3> objectVerts;
    Mesh mesh;  // In world space, and then in camera space.
};

std::vector<Surface> CollectSurfaces(Scene& scene, TimeValue t) {
    std::vector<Surface> surfaces;
    for (Node* node : scene.Nodes()) {
        auto* object = dynamic_cast<GeomObject*>(node->EvalWorldState(t).obj);
        BOOL needDelete = FALSE;
        const Mesh* mesh = object ? object->GetRenderMesh(t, node, nullptr, needDelete) : nullptr;
        if (!mesh) continue;

        Surface surface{node, node->GetMap(), mesh->verts, {}};
        const Matrix3 objectToWorld = node->GetObjectTM(t);
        for (const Point3 p : mesh->verts) surface.mesh.verts.push_back(p * objectToWorld);
        surface.mesh.faces = mesh->faces;
        if (needDelete) delete mesh;

        Interval valid = FOREVER;
        if (surface.map) surface.map->Update(t, valid);
        surfaces.push_back(std::move(surface));
    }
    return surfaces;
}

// Frames the surfaces and carries them into camera space.
Camera Project(std::vector<Surface>& surfaces, int width, int height) {
    std::vector<Point3> points;
    for (const Surface& surface : surfaces) {
        points.insert(points.end(), surface.mesh.verts.begin(), surface.mesh.verts.end());
    }
    std::erase_if(points, [](Point3 p) { return !IsFinite(p); });

    // Measuring from one of its own points keeps the precision of a scene that lies far from the origin.
    const Point3 anchor = points.empty() ? Point3{} : points.front();
    for (Point3& p : points) p = p - anchor;
    Camera camera = Camera::Framing(points, width, height, kTurn, kTilt);
    for (Surface& surface : surfaces) {
        for (Point3& p : surface.mesh.verts) p = (p - anchor) * camera.worldToCamera;
        surface.mesh.buildNormals();
    }
    camera.worldToCamera = TransMatrix(-anchor) * camera.worldToCamera;
    return camera;
}

// The share of each of a face's corners in a point.
using Weights = std::array<float, 3>;

Point3 Mix(const std::array<Point3, 3>& corners, const Weights& weights) {
    return corners[0] + (corners[1] - corners[0]) * weights[1] + (corners[2] - corners[0]) * weights[2];
}

std::array<Point3, 3> Corners(const std::vector<Point3>& values, const Face& face) {
    return {values[face.v[0]], values[face.v[1]], values[face.v[2]]};
}

// Twice the area of the triangle on the screen, with a sign. Two faces that share an edge agree on it exactly.
double ScreenArea(Point3 a, Point3 b, double x, double y) { return (a.x - x) * (b.y - y) - (a.y - y) * (b.x - x); }

// The samples that lie from `low` to `high`, in pixels, as the first and one past the last; none outside begin to end.
std::pair<int, int> SamplesBetween(float low, float high, int begin, int end) {
    const auto firstFrom = [&](float pixel) {
        return static_cast<int>(std::clamp<double>(std::ceil(double{pixel} * kSamplesPerSide - 0.5), begin, end));
    };
    return {firstFrom(low), firstFrom(high)};
}

// Smooth but for creases, and on the side that the eye sees.
Point3 ShadingNormal(const Mesh& mesh, const Face& face, const Weights& weights) {
    const auto [a, b, c] = Corners(mesh.verts, face);
    const Point3 flat = Normalize(CrossProd(b - a, c - a));
    std::array<Point3, 3> normals = Corners(mesh.getNormals(), face);
    for (Point3& normal : normals) {
        if (DotProd(normal, flat) < kCreaseCosine) normal = flat;
    }
    return Normalize(Mix(normals, weights)) * (flat.z > 0 ? -1 : 1);
}

// One thread's share of the work.
class BandRenderer {
public:
    BandRenderer(const std::vector<Surface>& surfaces, const Camera& camera, TimeValue t)
        : surfaces(surfaces),
          camera(camera),
          towardsSun(Normalize(VectorTransform(kTowardsSun, camera.worldToCamera))),
          towardsSky(Normalize(VectorTransform(kTowardsSky, camera.worldToCamera))),
          columns(camera.width * kSamplesPerSide) {
        for (const Surface& surface : surfaces) contexts.emplace_back(surface.node, t, camera.worldToCamera);
    }

    void Render(int top, int bottom, Image& image) {
        firstRow = top * kSamplesPerSide;
        endRow = bottom * kSamplesPerSide;
        fragments.assign((endRow - firstRow) * columns, {});
        for (int surface = 0; surface < std::ssize(surfaces); ++surface) {
            for (const Face& face : surfaces[surface].mesh.faces) Rasterise(surface, face);
        }
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < camera.width; ++x) image.SetPixel(x, y, ToScreen(ShadePixel(x, y)));
        }
    }

private:
    // What shows at one sample.
    struct Fragment {
        const Face* face = nullptr;
        int surface = 0;
        float depth = Box3::kFar;
        Weights weights{};
    };

    Fragment& FragmentAt(int column, int row) { return fragments[(row - firstRow) * columns + column]; }

    void Rasterise(int surface, const Face& face) {
        const std::array<Point3, 3> corners = Corners(surfaces[surface].mesh.verts, face);
        const auto [a, b, c] = corners;
        const double area = ScreenArea(a, b, c.x, c.y);
        if (!std::isnormal(area)) return;

        const auto [left, right] = SamplesBetween(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), 0, columns);
        const auto [top, end] = SamplesBetween(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), firstRow, endRow);
        for (int row = top; row < end; ++row) {
            for (int column = left; column < right; ++column) {
                const double x = (column + 0.5) / kSamplesPerSide, y = (row + 0.5) / kSamplesPerSide;
                const auto share = [&](Point3 p, Point3 q) {
                    return static_cast<float>(ScreenArea(p, q, x, y) / area);
                };
                const Weights weights{share(b, c), share(c, a), share(a, b)};
                if (std::min({weights[0], weights[1], weights[2]}) < 0) continue;

                Fragment& shown = FragmentAt(column, row);
                const float depth = Mix(corners, weights).z;
                const float bias = shown.surface == surface ? 0 : kDepthBias * camera.width;
                if (depth < shown.depth + bias) shown = {&face, surface, depth, weights};
            }
        }
    }

    // A run of samples on one face is shaded once.
    Rgb ShadePixel(int x, int y) {
        const float down = (y + 0.5f) / camera.height;
        const Rgb backdrop = kBackdropTop * (1 - down) + kBackdropBottom * down;
        const Face* shaded = nullptr;
        Rgb color = backdrop, sum;
        for (int row = y * kSamplesPerSide; row < (y + 1) * kSamplesPerSide; ++row) {
            for (int column = x * kSamplesPerSide; column < (x + 1) * kSamplesPerSide; ++column) {
                const Fragment& fragment = FragmentAt(column, row);
                if (fragment.face != shaded) color = fragment.face ? Shade(fragment) : backdrop;
                shaded = fragment.face;
                sum = sum + color;
            }
        }
        return sum * (1.0f / (kSamplesPerSide * kSamplesPerSide));
    }

    Rgb Shade(const Fragment& fragment) {
        const Surface& surface = surfaces[fragment.surface];
        const Face& face = *fragment.face;
        Rgb color = kMaterialColors[face.getMatID() % kMaterialColors.size()];
        if (surface.map) {
            const Point3 objectPoint = Mix(Corners(surface.objectVerts, face), fragment.weights);
            color = Tinted(color, surface.map->EvalColor(contexts[fragment.surface].At(objectPoint)));
        }
        const Point3 normal = ShadingNormal(surface.mesh, face, fragment.weights);
        const float sun = std::max(DotProd(normal, towardsSun), 0.0f);
        const float sky = (1 + DotProd(normal, towardsSky)) / 2;
        return Tinted(color, kSunlight * sun + kSkylight * sky);
    }

    const std::vector<Surface>& surfaces;
    const Camera& camera;
    const Point3 towardsSun;
    const Point3 towardsSky;
    std::vector<SampleContext> contexts;  // One for each surface.

    // The band, in samples.
    const int columns;
    int firstRow = 0;
    int endRow = 0;
    std::vector<Fragment> fragments;
};

}  // namespace

Image RenderScene(Scene& scene, TimeValue t, int width, int height) {
    std::vector<Surface> surfaces = CollectSurfaces(scene, t);
    const Camera camera = Project(surfaces, width, height);

    Image image(width, height, RGB(0, 0, 0));
    std::atomic<int> nextTop = 0;
    const auto renderBands = [&] {
        BandRenderer renderer(surfaces, camera, t);
        for (int top = 0; (top = nextTop.fetch_add(kBandHeight)) < height;) {
            renderer.Render(top, std::min(top + kBandHeight, height), image);
        }
    };
    // A task for which there is no room to start a thread runs on this one, and what a task throws comes out here.
    std::vector<std::future<void>> tasks(std::clamp(std::thread::hardware_concurrency(), kFewestThreads, kMostThreads));
    for (std::future<void>& task : tasks) task = std::async(std::launch::async | std::launch::deferred, renderBands);
    for (std::future<void>& task : tasks) task.get();
    return image;
}

}  // namespace standin
