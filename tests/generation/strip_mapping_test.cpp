/*
 * Maps a flat grid of 40 by 40 cells through ApplyStripUVWMapping and checks the coordinates at
 * single cells. AddStrip() fills a slot of the parameter block, and Apply() runs the mapping on
 * the shared mesh, which gets map channels and a face selection, and on the outline, which gets
 * four lines for each strip. Maps() then reads one cell. Expected values are the distance along
 * the strip and to its right, each divided by half the width.
 */
#include "generation/strip_mapping.h"

#include <random>

#include "common/geometry.h"
#include "support/mesh_checker.h"
#include "support/terrain_fixture.h"

namespace {

constexpr int kCells = 40;

class StripMapping : public TerrainTest {
protected:
    // Unit squares from the origin to (40, 40), at height 1.
    StripMapping() {
        for (int row = 0; row <= kCells; ++row) {
            for (int column = 0; column <= kCells; ++column) mesh.verts.push_back({1.0f * column, 1.0f * row, 1});
        }
        for (DWORD cell = 0; cell < kCells * kCells; ++cell) {
            // Each row has one vertex more than it has cells, and cell / kCells makes up for the
            // rows passed: cell 40 starts the second row at vertex 41. The faces of a cell are 2 *
            // cell and 2 * cell + 1, on which Maps() and the row checks rely.
            const DWORD low = cell + cell / kCells, high = low + kCells + 1;
            mesh.faces.push_back({{low, low + 1, high + 1}});
            mesh.faces.push_back({{low, high + 1, high}});
        }
    }

    // Its width is 4, so that a coordinate grows by 1 every 2 units.
    int AddStrip(PolyLine line, int channel = 2, float zone = 6) {
        const int slot = PickShape(kStripNode, {std::move(line)});
        pblock->SetValue(kStripChannel, 0, channel, slot);
        pblock->SetValue(kStripWidth, 0, 4.0f, slot);
        pblock->SetValue(kStripZone, 0, zone, slot);
        return slot;
    }

    void Apply(const Matrix3& tm = {}) { ApplyStripUVWMapping(mesh, pblock, tm, outline); }

    // Whether the cell whose low corner is (x, y) has these coordinates there.
    testing::AssertionResult Maps(int channel, int x, int y, UVVert expected) const {
        // Read through the face, since neighbouring faces can have different coordinates at the
        // same vertex. The first face of a cell begins at its low corner. at() throws if the
        // channel is missing.
        const MeshMap& map = mesh.maps.at(channel);
        const UVVert uvw = map.tv[map.tf[2 * (y * kCells + x)].t[0]];
        if (Length(uvw - expected) < 1e-4f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << uvw.x << ", " << uvw.y << ", " << uvw.z;
    }

    Mesh mesh;
    PolyShape outline;
};

TEST_F(StripMapping, WithoutStripsMapsGloballyAndBlackensMaterialBorders) {
    Pick(kStripNode, AddMesh(app.scene, "no shape", mesh));
    pblock->SetValue(kGlobalChannel, 0, 7);
    pblock->SetValue(kGlobalAngle, 0, 90.0f);
    for (int face = 0; face < mesh.getNumFaces(); ++face) mesh.faces[face].setMatID(face < 2 * 10 * kCells ? 0 : 3);
    Apply();

    // Turned by 90 degrees, (20, 5) becomes (-5, 20), and a coordinate grows by 1 every 10 units.
    EXPECT_TRUE(Maps(7, 20, 5, {-0.5f, 2, 0.1f}));
    EXPECT_EQ(mesh.maps.size(), 2);
    EXPECT_TRUE(outline.lines.empty());
    for (int i = 0; i < mesh.getNumVerts(); ++i) {
        ASSERT_EQ(mesh.maps[0].tv[i], (mesh.verts[i].y == 10 ? UVVert{0, 0, 0} : UVVert{1, 1, 1})) << i;
    }
}

TEST_F(StripMapping, RunsOnAroundBendsWhereverTheTerrainLies) {
    // Repeated points change nothing.
    const int slot = AddStrip(ClosedLine({{5, 5}, {35, 5}, {35, 5}, {35, 35}, {5, 35}, {5, 5}}));
    auto* strip = static_cast<standin::Node*>(pblock->GetINode(kStripNode, 0, slot));
    Matrix3 turned = TransMatrix({30, -70, 0});
    turned.RotateZ(1);
    for (const Matrix3& tm : {Matrix3(), turned, TransMatrix({500000, 5400000, 0})}) {
        // The strip moves with the terrain, so their relative position, and with it the expected
        // values, stays the same.
        strip->SetTransform(tm);
        Apply(tm);
        EXPECT_TRUE(Maps(2, 15, 4, {5, 0.5f, 1}));
        EXPECT_TRUE(Maps(2, 34, 15, {20, -0.5f, 1}));
        // Three sides of 30 and 20 more make 110 units, or 55 in coordinates.
        EXPECT_TRUE(Maps(2, 5, 15, {55, 0, 1})) << "on the closing segment";
        EXPECT_TRUE(Maps(2, 15, 8, {})) << "outside the zone";
        EXPECT_TRUE(IsSoundMesh(mesh));
    }
}

TEST_F(StripMapping, TurnsEachSegmentAboutItsStartAndMeasuresInPlan) {
    // A node that is no shape keeps the defaults in the first slot.
    Pick(kStripNode, AddMesh(app.scene, "no shape", mesh));
    const int slot = AddStrip(OpenLine({{0, 20, -9}, {10, 20, 0}, {40, 20, 30}}));
    pblock->SetValue(kStripAngle, 0, 90.0f, slot);
    Apply();
    // In plan the segment starts after 10 units, at coordinate 5; counting the rise would give
    // more. From there the point is 3 along and 1 aside, which a quarter turn makes -1 and 3, so
    // the result is 5 - 1 = 4 and 3.
    EXPECT_TRUE(Maps(2, 16, 18, {4, 3, 1}));
}

TEST_F(StripMapping, GivesAFaceToTheFirstStripAndSharesChannels) {
    AddStrip(OpenLine({{0, 10}, {40, 10}}), 2);
    AddStrip(OpenLine({{10, 0}, {10, 40}}), 3);
    AddStrip(OpenLine({{0, 30}, {40, 30}}), 2);
    AddStrip(OpenLine({{30, 0}, {30, 40}}), 1);
    AddStrip(OpenLine({{0, 20}, {40, 20}}), 4, 0);
    Apply();

    EXPECT_TRUE(Maps(2, 10, 10, {5, 0, 1}));
    EXPECT_TRUE(Maps(3, 10, 10, {}));
    EXPECT_TRUE(Maps(3, 10, 20, {10, 0, 1}));
    EXPECT_TRUE(Maps(2, 20, 30, {10, 0, 1}));
    EXPECT_TRUE(Maps(1, 30, 20, {10, 0, 1}));
    // No strip takes this cell, so it has the global mapping, which shares channel 1 with the
    // fourth strip.
    EXPECT_TRUE(Maps(1, 20, 20, {2, 2, 0.1f}));
    EXPECT_EQ(mesh.maps[4].tv, std::vector<UVVert>(mesh.verts.size()));

    const auto firstPass = mesh.maps;
    Apply();
    EXPECT_EQ(mesh.maps, firstPass);
    // Five strips of four lines: the second run replaces the outline rather than adding to it.
    EXPECT_EQ(outline.lines.size(), 20);
}

TEST_F(StripMapping, SelectsTheFacesThatItMapsAndNoOthers) {
    AddStrip(OpenLine({{0, 10}, {40, 10}}));
    Apply();
    pblock->SetValue(kStripZone, 0, 2.0f);
    AddStrip(OpenLine({{0, 30}, {40, 30}}), 3, 2);
    Apply();
    for (int face = 0; face < mesh.getNumFaces(); ++face) {
        const int row = face / (2 * kCells);
        // A zone of 2 reaches one row to each side of y = 10 and y = 30. The first run used a zone
        // of 6, which covers rows 7 to 12, so a selection left over from it would show.
        ASSERT_EQ(mesh.faceSel[face], row == 9 || row == 10 || row == 29 || row == 30) << face;
    }
}

TEST_F(StripMapping, AClosedStripMapsItsWholeBandHoweverItIsTurned) {
    const auto encloses = [](const PolyLine& line, Point3 p) {
        std::vector<Point2> corners;
        for (const PolyPt corner : line.pts) corners.push_back(MakePoint2(corner.p));
        return PointInPolygon2D(MakePoint2(p), corners);
    };
    for (const PolyLine& line : {Oblong({-13, -8}, {13, 8}), Ring({}, 15, 3)}) {
        standin::Node* strip = AddShape(app.scene, "strip", {line});
        pblock->SetValue(kStripNode, 0, strip);
        pblock->SetValue(kStripZone, 0, 6.0f);
        for (int degrees = 0; degrees < 90; degrees += 7) {
            Matrix3 tm;
            tm.RotateZ(degrees * DEG_TO_RAD);
            tm.Translate({20.1f, 20.2f, 0});
            strip->SetTransform(tm);
            Apply();
            for (int face = 0; face < mesh.getNumFaces(); ++face) {
                const auto [a, b, c] = mesh.faces[face].v;
                const Point3 centre = (mesh.verts[a] + mesh.verts[b] + mesh.verts[c]) / 3;
                // The first two lines are the edges of the zone, so its band is what exactly one
                // of them encloses.
                ASSERT_EQ(mesh.faceSel[face], encloses(outline.lines[0], centre) != encloses(outline.lines[1], centre))
                    << line.pts.size() << " corners at " << degrees << " degrees, face " << face;
            }
        }
    }
}

TEST_F(StripMapping, KeepsItsWidthUpToAFullTurnBack) {
    AddStrip(OpenLine({{0, 20}, {40, 20}, {35, 20}}));
    Apply();
    EXPECT_TRUE(Maps(2, 20, 18, {10, 1, 1}));
}

TEST_F(StripMapping, OutlinesTheZoneAndTheWidthInTheTerrainsSpace) {
    AddStrip(OpenLine({{0, 0, 5}, {10, 0, 6}, {10, 10, 7}}));
    AddStrip(OpenLine({{1, 1}}));
    AddStrip(Oblong({0, 0}, {9, 9}));
    Apply(TransMatrix({100, 0, 0}));

    ASSERT_EQ(outline.lines.size(), 12);
    const std::array offsets{3.0f, -3.0f, 2.0f, -2.0f};
    for (int i = 0; i < 4; ++i) {
        // A bend is not mitred: its point stays at distance side from the corner, along the
        // diagonal. For side 3 that is 2.12 each way, where a sharp mitre would reach (13, -3).
        // The - 90 below is x = 10 moved into the space of the terrain, which lies at 100.
        const float side = offsets[i], diagonal = side / std::sqrt(2.0f);
        const std::vector<PolyPt>& points = outline.lines[i].pts;
        ASSERT_EQ(points.size(), 3);
        EXPECT_EQ(points[0].p, (Point3{-100, -side, 5}));
        EXPECT_LT(Length(points[1].p - Point3{diagonal - 90, -diagonal, 6}), 1e-4);
        EXPECT_EQ(points[2].p, (Point3{side - 90, 10, 7}));

        EXPECT_TRUE(outline.lines[4 + i].pts.empty());
        ASSERT_EQ(outline.lines[8 + i].pts.size(), 5);
        EXPECT_EQ(outline.lines[8 + i].pts[4].p, outline.lines[8 + i].pts[0].p);
    }
}

TEST_F(StripMapping, StaysFiniteWhateverTheStrip) {
    // The extremes push differences, squares and quotients out of the float range: 3e38 less -3e38
    // overflows, 1e19 squared barely fits, and 10 divided by 1e-44 is infinite.
    constexpr std::array kCoordinates{0.0f, 10.0f, 20.0f, 40.0f, 1e-30f, 1e19f, 3e38f, -3e38f};
    constexpr std::array kWidths{0.0f, 1e-44f, 1e-38f, 5.0f, 1e7f};
    mesh.verts.back() = {3e38f, 3e38f, 3e38f};
    pblock->SetValue(kGlobalWidth, 0, 0.0001f);
    for (int seed = 0; seed < 100; ++seed) {
        std::mt19937 random(seed);
        const auto oneOf = [&](const auto& values) { return values[random() % values.size()]; };
        PolyLine line{std::vector<PolyPt>(random() % 6), seed % 2 == 0};
        for (PolyPt& point : line.pts) point.p = {oneOf(kCoordinates), oneOf(kCoordinates), oneOf(kCoordinates)};
        pblock->SetValue(kStripNode, 0, AddShape(app.scene, "strip", {line}));
        pblock->SetValue(kStripWidth, 0, oneOf(kWidths));
        pblock->SetValue(kStripZone, 0, oneOf(kWidths));
        Apply();

        for (const auto& [channel, map] : mesh.maps) ASSERT_TRUE(IsSoundMap(map, mesh.faces.size())) << "seed " << seed;
        for (const PolyLine& edge : outline.lines) {
            for (const PolyPt point : edge.pts) ASSERT_TRUE(IsFinite(point.p)) << "seed " << seed;
        }
    }
}

}  // namespace
