/*
 * Feeds short OBJ texts to ReadObj and compares the points, lines, faces and error texts that come
 * out, then compares the text that WriteObj makes of a mesh. The polygon and float tests run
 * writer and reader in a row, so a fault in either can show there.
 */
#include "runner/obj.h"

#include <bit>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "support/mesh_checker.h"

namespace standin {
namespace {

ObjModel Read(std::string_view text) {
    ObjModel model;
    EXPECT_EQ(ReadObj(text, model).Text(), "");
    return model;
}

// The mesh has no faces, so WriteObj gives only the points, and one f statement follows that
// starts at corner `first` and wraps around. Four corners with first = 3 give "f 4 1 2 3 ".
std::string PolygonText(const std::vector<Point3>& corners, std::size_t first) {
    Mesh points;
    points.verts = corners;
    std::string text = WriteObj(points, kObjChannel) + "f ";
    for (std::size_t i = 0; i < corners.size(); ++i) text += std::to_string((first + i) % corners.size() + 1) + " ";
    return text;
}

int VisibleEdges(const Mesh& mesh) {
    int count = 0;
    for (const Face& face : mesh.faces) count += std::popcount(face.flags & EDGE_ALL);
    return count;
}

TEST(ObjReader, ReadsWhatOtherProgramsWrite) {
    const ObjModel model = Read(
        "\xEF\xBB\xBF# A comment\r\nmtllib a.mtl\r\no thing\r\n\r\n"
        "v +1 2.5e1 -.5 1\r\n\tv  4 5 1e-60 # tiny\r\nv 7 8 9 0.1 0.2 0.3\r\nvn 0 0 1\r\n"
        "l 1 2 3 -3\r\nl 3 2\r\nusemtl id_7\r\nf 1//1 2//1 3//1\r\nusemtl brick\r\ns off\r\nf -1 -2 -3");

    // Numbers after the third are dropped, and 1e-60, too small for a float, becomes 0.
    EXPECT_EQ(model.mesh.verts, (std::vector<Point3>{{1, 25, -0.5f}, {4, 5, 0}, {7, 8, 9}}));
    ASSERT_EQ(model.shape.lines.size(), 2);
    // With three points read, -3 means the first, so the line ends where it began: it is closed
    // and keeps three points instead of four.
    EXPECT_TRUE(model.shape.lines[0].closed);
    EXPECT_EQ(model.shape.lines[0].pts.size(), 3);
    EXPECT_FALSE(model.shape.lines[1].closed);
    EXPECT_EQ(model.shape.lines[1].pts[0].p, (Point3{7, 8, 9}));
    // The flags hold the material from bit 16 up, counted from 0: id_7 becomes 6, and brick, which
    // has no number, becomes 0.
    EXPECT_EQ(model.mesh.faces, (std::vector<Face>{{{0, 1, 2}, 1, 6 << 16 | EDGE_ALL}, {{2, 1, 0}, 1, EDGE_ALL}}));
    EXPECT_TRUE(model.mesh.maps.empty());
}

// A statement joins the latest line only if that line is open and ends at the statement's first
// index. So "l 2 3" goes on from "l 1 2", but "l 3 2" starts a new line. A line closes when it
// returns to its first point, so 1 2 3 4 2 stays open.
TEST(ObjReader, ContinuesAnOpenLineFromItsLastIndex) {
    // Each line as the numbers of its points, with an "o" when it is closed.
    const std::pair<const char*, const char*> cases[] = {
        {"l 1 2\nl 2 3\nl 3 4\nl 4 1", "1234o;"},
        {"l 1 2 3\ng next\nl -2 -1", "1234;"},
        {"l 1 2\nl 3 4\nl 4 2\nl 2 3", "12;342o;"},
        {"l 1 2\nl 2 3 1\nl 1 4\nl 4 3", "123o;143;"},
        {"l 1 2\nl 2 3 4 2", "12342;"},
        {"l 1 2\nl 3 2", "12;32;"},
    };
    for (const auto& [statements, expected] : cases) {
        const ObjModel model = Read(std::string("v 1 0 0\nv 2 0 0\nv 3 0 0\nv 4 0 0\n") + statements);
        std::string lines;
        for (const PolyLine& line : model.shape.lines) {
            for (const PolyPt point : line.pts) lines += static_cast<char>('0' + point.p.x);
            lines += line.closed ? "o;" : ";";
        }
        EXPECT_EQ(lines, expected) << statements;
    }
}

TEST(ObjReader, NamesTheLineAndTheFault) {
    // Two points come first, so 3 and -3 are the nearest indices out of range. 4294967297 is 2^32
    // + 1, which would pass as 1 if it were cut to 32 bits. 1e39 is beyond the largest float.
    const std::pair<const char*, const char*> cases[] = {
        {"v 1 2", "a coordinate is missing"},
        {"v 1 2 3x", "\"3x\" is not a finite number"},
        {"v 1,5 2 3", "\"1,5\" is not a finite number"},
        {"v +-1 2 3", "\"+-1\" is not a finite number"},
        {"v 1 nan 3", "\"nan\" is not a finite number"},
        {"v 1 2 3 -inf", "\"-inf\" is not a finite number"},
        {"vt 1e39", "\"1e39\" is not a finite number"},
        {"l 1", "a line needs two points"},
        {"f 1 2", "a face needs three corners"},
        {"l 0 1", "index 0 is out of range"},
        {"l 1 3", "index 3 is out of range"},
        {"l 1 -3", "index -3 is out of range"},
        {"l 1 4294967297", "index 4294967297 is out of range"},
        {"l 1 1.5", "\"1.5\" is not an index"},
        {"f 1/1 2/1 1/1", "index 1 is out of range"},
        {"curv 0 1 1 2", "unknown statement \"curv\""},
    };
    for (const auto& [statement, fault] : cases) {
        ObjModel model;
        EXPECT_EQ(ReadObj(std::string("v 0 0 0\nv 1 1 1\n") + statement, model).Text(),
                  std::string("line 3: ") + fault);
    }
}

TEST(ObjReader, DividesPolygonsWithinTheirOutline) {
    const struct {
        const char* name;
        std::vector<Point3> corners;
        double area;
    } cases[] = {
        {"arrowhead", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}, 6},
        {"points along the sides", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 1}, {1, 2}, {0, 3}, {0, 1}}, 4.5},
        {"dent on a diagonal", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11},
        {"hole on a slit", {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}}, 8},
    };
    for (const auto& polygon : cases) {
        std::vector<Point3> upright;
        // Stands the polygon up in the plane y = 7, which must not change how it is divided.
        for (const Point3 corner : polygon.corners) upright.push_back({corner.x, 7, corner.y});
        for (std::size_t first = 0; first < polygon.corners.size(); ++first) {
            SCOPED_TRACE(std::string(polygon.name) + " from corner " + std::to_string(first));
            const Mesh mesh = Read(PolygonText(polygon.corners, first)).mesh;
            EXPECT_TRUE(IsSoundMesh(mesh));
            // Small whole coordinates keep the sums exact, so the areas are compared without a
            // tolerance.
            EXPECT_EQ(PlanArea(mesh), polygon.area);
            // Only the outline may show. Both sides of the slit belong to it, so that polygon has
            // 10 visible edges.
            EXPECT_EQ(VisibleEdges(mesh), polygon.corners.size());
            EXPECT_EQ(Read(PolygonText(upright, first)).mesh.faces, mesh.faces);
        }
    }
}

TEST(ObjWriter, WritesTheChosenChannelAndEachChangeOfMaterial) {
    Mesh mesh = Read("v 0 0 0\nv 1.5 0 0\nv 1 1 0.1\nv 0 1 0\nf 1 2 3 4\nusemtl id_3\nf 3 2 1").mesh;
    mesh.maps[2] = {{{0, 1, 0}, {0.5f, 2, 3}}, {{{0, 1, 1}}, {{0, 0, 0}}, {{1, 1, 0}}}};
    const std::string points = "v 0 0 0\nv 1.5 0 0\nv 1 1 0.1\nv 0 1 0\n";

    // The mesh has no map in channel 1, so no vt lines and no second indices are written.
    EXPECT_EQ(WriteObj(mesh, 1), points + "usemtl id_1\nf 1 2 3\nf 1 3 4\nusemtl id_3\nf 3 2 1\n");
    EXPECT_EQ(WriteObj(mesh, 2), points +
                                     "vt 0 1 0\nvt 0.5 2 3\n"
                                     "usemtl id_1\nf 1/1 2/2 3/2\nf 1/1 3/1 4/1\nusemtl id_3\nf 3/2 2/2 1/1\n");
    // The reader puts vt points into kObjChannel, whichever channel they were written from.
    EXPECT_EQ(Read(WriteObj(mesh, 2)).mesh.maps.at(kObjChannel), mesh.maps.at(2));
}

TEST(ObjWriter, FloatsReadBackExactly) {
    std::mt19937 random(1);
    Mesh mesh;
    while (mesh.verts.size() < 10000) {
        // Takes 32 random bits as a float, so tiny, huge and negative numbers all come up;
        // IsFinite then drops infinities and NaNs.
        const auto any = [&] { return std::bit_cast<float>(static_cast<std::uint32_t>(random())); };
        if (const Point3 point{any(), any(), any()}; IsFinite(point)) mesh.verts.push_back(point);
    }
    EXPECT_EQ(Read(WriteObj(mesh, kObjChannel)).mesh.verts, mesh.verts);
}

}  // namespace
}  // namespace standin
