#pragma once

// A colour with opacity; 1 is full intensity, and nothing keeps a channel within 0 to 1.
struct AColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const AColor&) const = default;
};

constexpr AColor operator+(AColor x, AColor y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr AColor operator*(AColor x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
