// Text that is nearly OBJ is refused, or gives a model that can be trusted; and a polygon is divided within its
// outline.
#include <algorithm>

#include "fuzz/fuzzer.h"
#include "runner/obj.h"
#include "support/mesh_checker.h"

namespace {

using namespace standin;

// Nineteen in twenty are plain whole numbers from -3 to 3, so that most texts get past the
// numbers. The rest are at or beyond what a float holds, such as 1e39, or are not complete
// numbers.
std::string Number(Random& random) {
    if (!random.OneIn(20)) return std::to_string(random.Between(-3, 3));
    return random.OneOf({"3e38", "-3e38", "1e-45", "1e-60", "-0", ".5", "+2.", "1e39", "nan", "0x10", "1e", "-", ""});
}

// Mostly valid, as OBJ counts from 1 upwards or from -1 back from the latest. Among the others,
// 4294967297 is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
std::string Index(Random& random, int count) {
    if (random.OneIn(200)) return random.OneOf({"0", "99", "-99", "4294967297", "-9223372036854775808", "1e1", ""});
    return std::to_string(random.Between(1, count) * random.OneOf({1, -1}));
}

std::string NearlyObj(Random& random) {
    const int count = random.Between(1, 8);
    std::string text;
    for (int i = 0; i < 2 * count; ++i) {
        text += i < count ? "v" : "vt";
        for (int axis = 0; axis < 3; ++axis) text.append(" ").append(Number(random));
        text += random.OneOf({"\n", "\r\n", " # comment\n"});
    }
    for (int statements = random.Between(0, 5); statements > 0; --statements) {
        if (random.OneIn(4)) text += random.OneOf({"usemtl id_2\n", "usemtl id_65536\n", "usemtl id_-2147483648\n"});
        text += random.OneOf({"f", "f", "l"});
        // Chosen once for a statement, so that its corners agree on having a texture index.
        const bool textured = !random.OneIn(4);
        for (int corners = random.Between(2, 12); corners > 0; --corners) {
            text.append(" ").append(Index(random, count));
            if (textured) text.append("/").append(Index(random, count));
        }
        text += '\n';
    }
    // Damages a third of the texts, some more than once. The place may be the very end, where the
    // character is appended, and replace() cuts the removed length to what is left.
    while (random.OneIn(3)) {
        const int at = random.Between(0, static_cast<int>(text.size()));
        const int removed = random.Between(0, 3);
        text.replace(at, removed, 1, static_cast<char>(random.Between(0, 255)));
    }
    return text;
}

testing::AssertionResult TryText(const std::string& text) {
    ObjModel model, again;
    // A refusal is a good outcome; only a text that is accepted has to stand the round trip.
    if (ReadObj(text, model)) return testing::AssertionSuccess();
    // The reader checks every number and index of what was written.
    if (const Fault fault = ReadObj(WriteObj(model.mesh, kObjChannel), again)) {
        return testing::AssertionFailure() << "written and read again, " << fault.Text();
    }
    // Corners and material ids are all that is compared of a face.
    const auto sameFace = [](const Face& a, const Face& b) { return a.v == b.v && a.getMatID() == b.getMatID(); };
    const Mesh &a = model.mesh, &b = again.mesh;
    if (a.verts == b.verts && a.maps == b.maps &&
        std::equal(a.faces.begin(), a.faces.end(), b.faces.begin(), b.faces.end(), sameFace)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the mesh reads back differently";
}

// Exact for points of a small lattice.
float Turn(Point3 a, Point3 b, Point3 c) { return CrossProd(b - a, c - a).z; }

// Whether no two sides cross, and no corner lies on a side other than its own two.
bool IsSimple(const std::vector<Point3>& corners) {
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starting at 2 leaves out a and b themselves, so c is each of the other corners in turn.
        // At the last j, d is a again, and its turn of 0 keeps the neighbouring side from counting
        // as a crossing.
        for (std::size_t j = 2; j < n; ++j) {
            const Point3 a = corners[i], b = corners[(i + 1) % n], c = corners[(i + j) % n],
                         d = corners[(i + j + 1) % n];
            // On the line through a and b, the product is negative between them and 0 at either.
            // For a at 0 and b at 6, a c at 3 gives -9 and one at 8 gives 16.
            if (Turn(a, b, c) == 0 && DotProd(a - c, b - c) <= 0) return false;
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return false;
        }
    }
    return true;
}

// Triangles with the polygon's outline, all counter-clockwise, can only lie side by side within it.
testing::AssertionResult TryPolygon(Random& random) {
    // Grows a triangle by corners tried at random places in its outline, and keeps only those that
    // leave it simple.
    Mesh outline;
    outline.verts = {{0, 0, 0}, {6, 0, 0}, {0, 6, 0}};
    for (int tries = random.Between(1, 60); tries > 0; --tries) {
        std::vector<Point3> grown = outline.verts;
        const Point3 corner{static_cast<float>(random.Between(0, 6)), static_cast<float>(random.Between(0, 6)), 0};
        grown.insert(grown.begin() + random.Between(0, outline.getNumVerts()), corner);
        if (IsSimple(grown)) outline.verts = grown;
    }
    // The outline has no faces, so one face statement over all its corners is added, such as "f 1
    // 2 3 4".
    std::string text = WriteObj(outline, kObjChannel) + "f";
    for (int i = 1; i <= outline.getNumVerts(); ++i) text.append(" ").append(std::to_string(i));

    ObjModel model;
    if (const Fault fault = ReadObj(text, model)) return testing::AssertionFailure() << fault.Text();
    // Any division of a simple polygon into triangles at its own corners gives two fewer than it
    // has corners: 5 corners, 3 triangles.
    if (model.mesh.getNumFaces() != outline.getNumVerts() - 2)
        return testing::AssertionFailure() << "faces are missing";
    return IsSoundMesh(model.mesh);
}

}  // namespace

testing::AssertionResult TryCase(Random& random) {
    return random.OneIn(10) ? TryPolygon(random) : TryText(NearlyObj(random));
}
