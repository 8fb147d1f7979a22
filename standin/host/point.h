// Points and vectors in single precision.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG_TO_RAD = 0.017453292f;

// A pixel of a viewport.
struct IPoint2 {
    int x = 0;
    int y = 0;
};

struct Point2 {
    float x = 0;
    float y = 0;

    bool operator==(const Point2&) const = default;
};

constexpr Point2 operator-(Point2 a) { return {-a.x, -a.y}; }
constexpr Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point2 operator*(Point2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Point2 operator/(Point2 a, float s) { return {a.x / s, a.y / s}; }
constexpr float DotProd(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Point2 a) { return std::sqrt(DotProd(a, a)); }

struct Point3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Point3&) const = default;
};

constexpr Point3 operator-(Point3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point3 operator*(Point3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Point3 operator/(Point3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Point3& operator+=(Point3& a, Point3 b) { return a = a + b; }
constexpr float DotProd(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Point3 CrossProd(Point3 a, Point3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float LengthSquared(Point3 a) { return DotProd(a, a); }
inline float Length(Point3 a) { return std::sqrt(LengthSquared(a)); }

// The unit vector. A vector without length gives the zero vector.
inline Point2 Normalize(Point2 a) {
    const float length = Length(a);
    return length > 0 ? a / length : Point2{};
}

inline Point3 Normalize(Point3 a) {
    const float length = Length(a);
    return length > 0 ? a / length : Point3{};
}

inline bool IsFinite(Point2 a) { return std::isfinite(a.x) && std::isfinite(a.y); }
inline bool IsFinite(Point3 a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

inline bool AllFinite(std::span<const Point3> points) {
    return std::all_of(points.begin(), points.end(), [](Point3 p) { return IsFinite(p); });
}
