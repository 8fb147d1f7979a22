/*
 * Checks plane and matrix helpers at their edge cases: touching segments, points on a border, and
 * scales that are tiny, huge or flat. The cases fix which side owns a shared point, and when a
 * matrix counts as having no inverse.
 */
#include "common/geometry.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// The first segment runs along x from 0 to 2. One that starts on it counts if it leaves to the
// left but not to the right, so a path with a corner on the segment is not counted twice.
TEST(SegmentsCross2D, CountsATouchOnlyFromTheLeft) {
    const struct {
        const char* what;
        Point2 b0, b1;
        bool cross;
    } cases[] = {
        {"crossing", {1, -1}, {1, 1}, true},         {"collinear", {1, 0}, {3, 0}, false},
        {"parallel", {0, 1}, {2, 1}, false},         {"leaving to the left", {1, 0}, {1, 1}, true},
        {"passing the end", {3, -1}, {3, 1}, false}, {"leaving to the right", {1, 0}, {1, -1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SegmentsCross2D({0, 0}, {2, 0}, c.b0, c.b1), c.cross) << c.what;
}

// Of two squares side by side, only one owns a point on their common border.
TEST(PointInPolygon2D, OwnsItsLowerAndLeftBorders) {
    const std::vector<Point2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Point2 p : {Point2{0.5, 0.5}, {0.5, 0}, {0, 0.5}}) EXPECT_TRUE(PointInPolygon2D(p, square));
    for (const Point2 p : {Point2{1.5, 0.5}, {0.5, 1}, {1, 0.5}, {-1, 0}}) EXPECT_FALSE(PointInPolygon2D(p, square));
}

TEST(PointInPolygon2D, CountsARayThroughACornerOnce) {
    const std::vector<Point2> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    EXPECT_TRUE(PointInPolygon2D({0, 0}, diamond));
    EXPECT_FALSE(PointInPolygon2D({-2, 0}, diamond));
    EXPECT_FALSE(PointInPolygon2D({0, -0.5}, std::span(diamond).first(2)));
}

// The determinant grows with the cube of the scale: 1e-20 gives 1e-60 and 1e20 gives 1e60, both
// outside the range of a float. Only a scale of 0 may be refused.
TEST(TryInverse, UndoesAnyScaleButZero) {
    for (const float scale : {1e-20f, -3.0f, 1e20f, 0.0f}) {
        Matrix3 tm;
        tm.RotateX(1);
        tm.RotateY(2);
        tm.Translate({4, 5, 6});
        tm.Scale({scale, scale, scale});
        const std::optional<Matrix3> inverse = TryInverse(tm);
        ASSERT_EQ(inverse.has_value(), scale != 0) << scale;
        const Point3 p{1, 2, 3};
        EXPECT_TRUE(!inverse || Length(p * tm * *inverse - p) < 1e-5f) << scale;
    }
}

TEST(TryInverse, TellsAFlatScaleBetweenRotationsFromAnUnevenOne) {
    const std::pair<Point3, bool> cases[] = {
        {{1, 1, 0}, false}, {{0, 1e20f, 1e20f}, false}, {{1, 0, 0}, false}, {{1, 1, 1e-4f}, true}, {{1e4f, 1, 1}, true},
    };
    // The rotations mix the axes, so rounding can hide the zero of a flat scale. It still has to
    // be told from a ratio of 1e-4.
    for (const auto& [scale, invertible] : cases) {
        Matrix3 tm;
        tm.RotateX(0.3f);
        tm.RotateZ(0.7f);
        tm.Scale(scale);
        tm.RotateY(0.5f);
        tm.RotateX(0.2f);
        EXPECT_EQ(TryInverse(tm).has_value(), invertible) << scale.x << ", " << scale.y << ", " << scale.z;
    }

    // Along the node's own axes, no scale is too uneven.
    Matrix3 tm;
    // Scaled before it is turned, each row keeps its own length, so even a ratio of 1e30 loses
    // nothing.
    tm.Scale({1e-15f, 1, 1e15f});
    tm.RotateY(0.5f);
    EXPECT_TRUE(TryInverse(tm));
}

}  // namespace
