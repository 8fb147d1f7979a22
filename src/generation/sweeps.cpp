#include "generation/sweeps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "generation/vectorized.h"

namespace {

constexpr auto kLower = [](float a, float b) { return a < b ? a : b; };
constexpr auto kHigher = [](float a, float b) { return a > b ? a : b; };

// Within a row each step waits for the one before it, so a strip of rows is swept side by side.
constexpr int kStripRows = 8;

template <int kRows, typename Choose>
void SweepSideBySide(Plane<float>& values, int firstRow, int dx, float change, Choose choose) {
    float* column = values[firstRow] + (dx > 0 ? 0 : values.Width() - 1);
    const std::ptrdiff_t up = values.Stride();
    std::array<float, kRows> carried;
    for (int i = 0; i < kRows; ++i) carried[i] = column[i * up];
    for (int steps = values.Width() - 1; steps > 0; --steps) {
        column += dx;
        for (int i = 0; i < kRows; ++i) column[i * up] = carried[i] = choose(carried[i] + change, column[i * up]);
    }
}

// One cell at a time to the left or right. The last strip may be short.
template <typename Choose>
void SweepStrip(Plane<float>& values, int firstRow, int dx, float change, Choose choose) {
    assert(std::abs(dx) == 1);
    if (firstRow + kStripRows <= values.Height()) {
        SweepSideBySide<kStripRows>(values, firstRow, dx, change, choose);
    } else {
        for (int y = firstRow; y < values.Height(); ++y) SweepSideBySide<1>(values, y, dx, change, choose);
    }
}

// Each value becomes the choice of itself and the value a step before it plus the change.
template <typename Choose>
void Sweep(Plane<float>& values, int dx, int dy, float change, Choose choose) {
    const int width = values.Width();
    const int height = values.Height();
    if (width <= std::abs(dx)) return;
    if (dy == 0) {
        for (int y = 0; y < height; y += kStripRows) SweepStrip(values, y, dx, change, choose);
        return;
    }
    for (int i = std::abs(dy); i < height; ++i) {
        const int y = dy > 0 ? i : height - 1 - i;
        const float* source = values[y - dy] + std::max(-dx, 0);
        float* target = values[y] + std::max(dx, 0);
        INDEPENDENT_STEPS
        for (int x = 0; x < width - std::abs(dx); ++x) target[x] = choose(source[x] + change, target[x]);
    }
}

VECTORIZED void SweepLower(Plane<float>& values, int dx, int dy, float rise) { Sweep(values, dx, dy, rise, kLower); }
VECTORIZED void SweepHigher(Plane<float>& values, int dx, int dy, float drop) { Sweep(values, dx, dy, -drop, kHigher); }

// Steps into a row from the three nearest nodes of the row beside it.
void StepFromRow(const float* source, float* target, int width, float step) {
    const float diagonal = step * std::numbers::sqrt2_v<float>;
    const auto limit = [&](int x, float beside) {
        target[x] = kLower(kLower(source[x] + step, beside + diagonal), target[x]);
    };
    limit(0, source[1]);
    INDEPENDENT_STEPS
    for (int x = 1; x < width - 1; ++x) limit(x, kLower(source[x - 1], source[x + 1]));
    limit(width - 1, source[width - 2]);
}

// A shortest way can always go along its row first, and then only up or only down. So two passes do, where a sweep for
// each direction would fetch the grid from memory eight times.
VECTORIZED void PropagateUpAndDown(Plane<float>& values, float step) {
    const int width = values.Width();
    const int height = values.Height();
    for (int y = 0; y < height; ++y) {
        if (y % kStripRows == 0) {
            SweepStrip(values, y, 1, step, kLower);
            SweepStrip(values, y, -1, step, kLower);
        }
        if (y > 0) StepFromRow(values[y - 1], values[y], width, step);
    }
    for (int y = height - 1; y > 0; --y) StepFromRow(values[y], values[y - 1], width, step);
}

float StepLength(int dx, int dy) { return std::sqrt(static_cast<float>(dx * dx + dy * dy)); }

}  // namespace

void GrowUpperBound(Plane<float>& values, float rise, int dx, int dy) {
    SweepLower(values, dx, dy, StepLength(dx, dy) * rise);
}

void GrowLowerBound(Plane<float>& values, float drop, int dx, int dy) {
    SweepHigher(values, dx, dy, StepLength(dx, dy) * drop);
}

void PropagateSlopeMin(Plane<float>& values, float step) {
    assert(values.Width() >= 2);
    PropagateUpAndDown(values, step);
}
