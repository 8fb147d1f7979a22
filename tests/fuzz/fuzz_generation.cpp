// Whatever is picked, "Generate Surface" refuses or makes a sound mesh, which can be draped on, saved and loaded.
#include <algorithm>

#include "fuzz/fuzzer.h"
#include "fuzz/loaded_scene.h"
#include "runner/generate.h"
#include "runner/nodes.h"
#include "support/mesh_checker.h"
#include "support/scenery.h"

namespace {

using namespace standin;

// Draws from a small lattice, so that points coincide and lines overlap, at some scale and distance from the origin.
class Scatter {
public:
    // Members are initialised in the order they are declared, so Jitter() can already draw from
    // random here. Scale() has to wait for the body: it sets extreme, which its own default would
    // otherwise put back to false afterwards.
    explicit Scatter(Random& random) : random(random), reach(random.Between(1, 6)), jitter(Jitter()) {
        if (random.OneIn(4)) unit = Scale();
        heightUnit = random.OneIn(8) ? Scale() : unit;
        if (random.OneIn(6)) origin = random.OneOf({1e3f, -5e5f, 5.4e6f});
    }

    // Whether everything so far has a size and a place that a real landscape might have.
    bool Ordinary() const { return !extreme && std::abs(origin) < 1e4f; }

    // With unit at its usual 10 this gives 0 to 80, the zero included.
    float Width() { return unit * random.OneOf({0.0f, 1e-3f, 0.5f, 1.0f, 3.0f, 8.0f}); }

    // The braces make the draws run from left to right, so a seed gives the same point with every
    // compiler. The origin shifts x and y but not the height, and one point in 200 gets a scale of
    // its own in x alone.
    Point3 Point() {
        const float across = random.OneIn(200) ? Scale() : unit;
        return {origin + Step() * across, origin + Step() * unit, Step() * heightUnit};
    }

    // A line may have no points at all, or only one, and so no segment.
    std::vector<PolyLine> Lines() {
        std::vector<PolyLine> lines(random.Between(1, 3));
        for (PolyLine& line : lines) {
            line.closed = random.OneIn(2);
            for (int count = random.Between(0, 7); count > 0; --count) {
                // One point in ten repeats the one before it, which makes a segment of no length.
                line.Append(!line.pts.empty() && random.OneIn(10) ? line.pts.back() : PolyPt{Point()});
            }
        }
        // An exact copy of the first line, so that every one of its segments is there twice.
        if (random.OneIn(8)) lines.push_back(lines.front());
        return lines;
    }

    // The corners are drawn into an array first, because the order in which function arguments are
    // evaluated is not fixed, and the mesh would then depend on the compiler as well as on the
    // seed.
    Mesh Faces() {
        const Point3 corners[] = {Point(), Point(), Point(), Point()};
        return Quad(corners[0], corners[1], corners[2], corners[3]);
    }

private:
    float Jitter() { return random.OneOf({0.0f, 0.0f, 0.0f, 1e-6f, 1e-4f, 1.0f}); }
    // Any draw from here, even a mild one such as 1e-3, makes Ordinary() false from then on.
    float Scale() {
        extreme = true;
        return random.OneOf({1e-42f, 1e-30f, 1e-18f, 1e-6f, 1e-3f, 1e4f, 1e9f, 1e18f, 1e30f, 4e37f});
    }

    // With a reach of 2 and no jitter this is one of -2, -1, 0, 1 and 2. Half of the scatters have
    // no jitter, and their points coincide often.
    float Step() {
        const auto whole = static_cast<float>(random.Between(-reach, reach));
        return whole + jitter * random.Fraction();
    }

    Random& random;
    const int reach;
    const float jitter;
    float unit = 10;
    float heightUnit;
    float origin = 0;
    bool extreme = false;
};

// Each loop goes on to the next slot only while the dice allow, so slots are filled from 0 without
// gaps and a node shares its slot number with its settings. A third of the cases have a platform,
// half an insert.
void PickAtRandom(Scene& scene, IParamBlock2* pblock, Scatter& scatter, Random& random) {
    const auto shape = [&] { return AddShape(scene, "shape", scatter.Lines()); };
    const auto angle = [&] { return random.OneOf({5.0f, 30.0f, 45.0f, 85.0f}); };
    Set(pblock, "Interations", random.Between(1, 6));
    // Slot 1, because TryCase puts the splines whose coverage it checks in slot 0.
    if (random.OneIn(2)) Set(pblock, "Spline_Node", shape(), 1);
    for (int slot = 0; random.OneIn(3); ++slot) {
        Set(pblock, "Platform_Node", AddMesh(scene, "platform", scatter.Faces()), slot);
        Set(pblock, "Slope_Up", angle(), slot);
        Set(pblock, "Slope_Down", angle(), slot);
    }
    for (int slot = 0; random.OneIn(2); ++slot) {
        Set(pblock, "Insert_Node", shape(), slot);
        Set(pblock, "Insert_type", random.Between(0, 3), slot);
        Set(pblock, "Insert_split", random.Between(0, 1), slot);
    }
    for (int slot = 0; random.OneIn(3); ++slot) {
        Set(pblock, "UVW_Node", shape(), slot);
        Set(pblock, "Map_ch", random.Between(1, 3), slot);
        Set(pblock, "UVW_width", scatter.Width(), slot);
        Set(pblock, "UVW_zone", scatter.Width(), slot);
        Set(pblock, "UVW_angle", angle(), slot);
    }
    if (random.OneIn(8)) Set(pblock, "Width", scatter.Width());
}

// Powers of two, because any rounding on the way into the terrain's space could turn a thin face over.
Matrix3 ExactTransform(Random& random) {
    // Each axis draws its own factor, so a terrain can be flat along one and stretched along
    // another. Values listed twice come up twice as often.
    const auto factor = [&] { return random.OneOf({0.0f, 0.25f, 0.25f, 1.0f, 1.0f, 8.0f, 8.0f, 0x1p-40f, 0x1p40f}); };
    Matrix3 tm;
    tm.Scale({factor(), factor(), factor()});
    return tm;
}

// Of those that have a length in plan.
Box3 BoxOfSegments(const std::vector<PolyLine>& lines) {
    // Stays empty when no segment has a length in plan, which CoversTheSplines tests for. The
    // closing side of a closed line needs no visit: in plan, its ends are already ends of the
    // other segments.
    Box3 box;
    for (const PolyLine& line : lines) {
        for (std::size_t i = 1; i < line.pts.size(); ++i) {
            const Point3 a = line.pts[i - 1].p, b = line.pts[i].p;
            if (a.x != b.x || a.y != b.y) (box += a) += b;
        }
    }
    return box;
}

// Looks at the mesh from above and ignores heights. For the face (0,0), (4,0), (0,4) the point
// (3,3) fails at the second side, as -12 is less than -4, while (1,1) passes there with -4 against
// -12. Points on a side count as covered, and the differences are taken in double to keep rounding
// from deciding.
bool Covers(const Mesh& mesh, Point3 point) {
    const auto leftOf = [&](DWORD from, DWORD to) {
        const Point3 a = mesh.verts[from], b = mesh.verts[to];
        return (double{b.x} - a.x) * (double{point.y} - a.y) >= (double{b.y} - a.y) * (double{point.x} - a.x);
    };
    return std::any_of(mesh.faces.begin(), mesh.faces.end(), [&](const Face& face) {
        return leftOf(face.v[0], face.v[1]) && leftOf(face.v[1], face.v[2]) && leftOf(face.v[2], face.v[0]);
    });
}

testing::AssertionResult CoversTheSplines(const Mesh& mesh, const std::vector<PolyLine>& splines) {
    const Box3 box = BoxOfSegments(splines);
    // Comes before the box is looked at, so even splines without any length must give faces or a
    // refusal.
    if (mesh.faces.empty()) return testing::AssertionFailure() << "no faces, and no refusal";
    for (int i = 0; i < Box3::kCorners && !box.IsEmpty(); ++i) {
        if (!Covers(mesh, box[i])) return testing::AssertionFailure() << "the splines' box is not covered";
    }
    return testing::AssertionSuccess();
}

// Saves the scene and loads it back into the same Application, then compares every node's mesh
// exactly.
testing::AssertionResult SurvivesSaving(LoadedScene& made) {
    const auto meshes = [&] {
        std::vector<Mesh> all;
        for (Node* node : made.app.scene.Nodes()) all.push_back(WorldMesh(node));
        return all;
    };
    const auto same = [](const Mesh& a, const Mesh& b) {
        return a.verts == b.verts && a.faces == b.faces && a.maps == b.maps;
    };
    // Copied out before the load, which works on the very scene they come from.
    const std::vector<Mesh> before = meshes();
    if (!made.Load(made.Save())) return testing::AssertionFailure() << "the saved scene does not load";
    const std::vector<Mesh> after = meshes();
    // Given both ends, std::equal also compares the number of meshes, so a node lost or gained is
    // a difference.
    if (std::equal(before.begin(), before.end(), after.begin(), after.end(), same)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the saved scene gives other meshes";
}

}  // namespace

// Builds a terrain from random picks, drapes a mesh on it, generates, and then checks the result
// in steps. What holds for every outcome is checked even after a refusal; coverage only where
// nothing excuses a gap.
testing::AssertionResult TryCase(Random& random) {
    LoadedScene made;
    Scene& scene = made.app.scene;
    Scatter scatter(random);
    Node* terrain = made.AddTerrain();
    if (random.OneIn(6)) terrain->SetTransform(ExactTransform(random));
    IParamBlock2* pblock = terrain->GetObjectRef()->GetParamBlock(0);
    const std::vector<PolyLine> splines = scatter.Lines();
    Set(pblock, "Spline_Node", AddShape(scene, "splines", splines));
    PickAtRandom(scene, pblock, scatter, random);
    Node* draped = AddMesh(scene, "draped", scatter.Faces());
    made.Drape(draped, terrain);

    const Fault refusal = GenerateTerrains(made.app);
    const Mesh land = EvaluatedMesh(terrain);
    // The bar has to be closed after a refusal too, so this comes before the outcome is looked at.
    if (made.app.InProgress()) return testing::AssertionFailure() << "the progress bar is still open";
    if (auto sound = IsSoundMesh(land); !sound) return sound;
    // A refusal that comes with a mesh is of the inserts alone.
    if (refusal && !land.faces.empty() && scatter.Ordinary()) return testing::AssertionFailure() << refusal.Text();
    // Inserts fill slot 0 first, so an empty first slot means that there are none.
    if (!refusal && !pblock->GetINode(ParamNamed(pblock, "Insert_Node"))) {
        // The splines are compared with the mesh in world space, since the terrain may have been
        // scaled by ExactTransform.
        if (auto covered = CoversTheSplines(WorldMesh(terrain), splines); !covered) return covered;
    }
    if (!AllFinite(EvaluatedMesh(draped).verts)) return testing::AssertionFailure() << "a draped vertex is not finite";
    // Comes last, because loading works on the scene that terrain, draped and pblock point into.
    return SurvivesSaving(made);
}
