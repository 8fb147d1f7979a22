/*
 * Combines, turns, scales and inverts affine transforms. Points are row vectors: the first three
 * rows of a matrix are the images of the axes, the fourth is the translation, and a product
 * applies its left factor first. The rotations and Scale are therefore added after what the matrix
 * already does, and they move its translation too.
 */
#include "host/matrix.h"

namespace {

// Inverses are worked out in double precision, so that large and small scales neither overflow nor cancel.
struct Vector {
    double x, y, z;
};

Vector Widen(Point3 p) { return {p.x, p.y, p.z}; }
double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector Cross(Vector a, Vector b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

}  // namespace

void Matrix2::Invert() {
    // The plane is embedded in space with a z axis of its own, which leaves the determinant
    // unchanged. Row 2 is that axis, so the translation comes back from row 3.
    const Matrix3 inverse =
        Inverse({{rows[0].x, rows[0].y, 0}, {rows[1].x, rows[1].y, 0}, {0, 0, 1}, {rows[2].x, rows[2].y, 0}});
    const auto plan = [&](int i) { return Point2{inverse.GetRow(i).x, inverse.GetRow(i).y}; };
    rows = {plan(0), plan(1), plan(3)};
}

void Matrix3::RotateX(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    *this = *this * Matrix3({1, 0, 0}, {0, c, s}, {0, -s, c}, {});
}

void Matrix3::RotateY(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    *this = *this * Matrix3({c, 0, -s}, {0, 1, 0}, {s, 0, c}, {});
}

void Matrix3::RotateZ(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    *this = *this * Matrix3({c, s, 0}, {-s, c, 0}, {0, 0, 1}, {});
}

void Matrix3::Scale(Point3 factors) {
    for (Point3& row : rows) row = {row.x * factors.x, row.y * factors.y, row.z * factors.z};
}

Matrix3 operator*(const Matrix3& first, const Matrix3& second) {
    // The axes are directions and must not pick up the translation of the second matrix. Only the
    // fourth row is transformed as a point.
    return {VectorTransform(first.GetRow(0), second), VectorTransform(first.GetRow(1), second),
            VectorTransform(first.GetRow(2), second), first.GetTrans() * second};
}

Matrix3 TransMatrix(Point3 offset) {
    Matrix3 m;
    m.Translate(offset);
    return m;
}

Matrix3 Inverse(const Matrix3& m) {
    const Vector a = Widen(m.GetRow(0)), b = Widen(m.GetRow(1)), c = Widen(m.GetRow(2));
    const Vector bc = Cross(b, c), ca = Cross(c, a), ab = Cross(a, b);
    // It is 0 when the rows lie in one plane. The divisions then give infinities or NaN, which
    // IsFinite can detect.
    const double determinant = Dot(a, bc);
    // Cramer's rule: the coordinates of a vector in the basis a, b, c.
    const auto solve = [&](Vector v) {
        return Point3{static_cast<float>(Dot(v, bc) / determinant), static_cast<float>(Dot(v, ca) / determinant),
                      static_cast<float>(Dot(v, ab) / determinant)};
    };
    // The inverse has to take the old translation back to the origin. For a scale of 2 and an
    // offset of 6, it scales by 0.5 and shifts by -3, so 10 returns to 2.
    return {solve({1, 0, 0}), solve({0, 1, 0}), solve({0, 0, 1}), -solve(Widen(m.GetTrans()))};
}

bool IsFinite(const Matrix3& m) {
    return IsFinite(m.GetRow(0)) && IsFinite(m.GetRow(1)) && IsFinite(m.GetRow(2)) && IsFinite(m.GetTrans());
}
