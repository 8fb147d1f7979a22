// Affine transforms. Points are row vectors: p * A * B applies A first. The last row is the translation.
#pragma once

#include <array>

#include "host/point.h"

// A transform of the plane, the identity at first.
class Matrix2 {
public:
    void SetRow(int i, Point2 row) { rows[i] = row; }
    // A singular matrix ends up with numbers that are not finite.
    void Invert();

    friend Point2 operator*(Point2 p, const Matrix2& m) { return m.rows[0] * p.x + m.rows[1] * p.y + m.rows[2]; }

private:
    std::array<Point2, 3> rows{{{1, 0}, {0, 1}, {0, 0}}};
};

// A transform of space, the identity at first.
class Matrix3 {
public:
    Matrix3() = default;
    Matrix3(Point3 x, Point3 y, Point3 z, Point3 translation) : rows{x, y, z, translation} {}

    Point3 GetRow(int i) const { return rows[i]; }
    Point3 GetTrans() const { return rows[3]; }

    // Each of these follows what the matrix already does, translation included. Angles are in radians,
    // counter-clockwise as seen from the positive axis.
    void Translate(Point3 offset) { rows[3] += offset; }
    void RotateX(float angle);
    void RotateY(float angle);
    void RotateZ(float angle);
    void Scale(Point3 factors);

    bool operator==(const Matrix3&) const = default;

private:
    std::array<Point3, 4> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}};
};

// Transforms a direction, which the translation does not touch.
inline Point3 VectorTransform(Point3 v, const Matrix3& m) {
    return m.GetRow(0) * v.x + m.GetRow(1) * v.y + m.GetRow(2) * v.z;
}

inline Point3 operator*(Point3 p, const Matrix3& m) { return VectorTransform(p, m) + m.GetTrans(); }

Matrix3 operator*(const Matrix3& first, const Matrix3& second);
Matrix3 TransMatrix(Point3 offset);
// A singular matrix gives numbers that are not finite.
Matrix3 Inverse(const Matrix3& m);
bool IsFinite(const Matrix3& m);
