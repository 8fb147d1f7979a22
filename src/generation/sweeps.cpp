#include "generation/sweeps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "generation/vectorized.h"

namespace {

constexpr auto kLower = [](float a, float b) { return a < b ? a : b; };
constexpr auto kHigher = [](float a, float b) { return a > b ? a : b; };

// Within a row each step waits for the one before it, so several rows are swept side by side.
constexpr int kRowsAtOnce = 8;

template <int kRows, typename Choose>
void SweepWithinRows(Plane<float>& values, int firstRow, int dx, float change, Choose choose) {
    float* const rows = values[firstRow];
    const std::ptrdiff_t stride = values.Stride();
    const int width = values.Width();
    std::ptrdiff_t x = dx > 0 ? 0 : width - 1;

    std::array<float, kRows> carried;
    for (int i = 0; i < kRows; ++i) carried[i] = rows[i * stride + x];
    for (int steps = 1; steps < width; ++steps) {
        x += dx;
        for (int i = 0; i < kRows; ++i) {
            carried[i] = choose(carried[i] + change, rows[i * stride + x]);
            rows[i * stride + x] = carried[i];
        }
    }
}

template <typename Choose>
void SweepAlongRows(Plane<float>& values, int dx, float change, Choose choose) {
    assert(std::abs(dx) == 1);
    int y = 0;
    for (; y + kRowsAtOnce <= values.Height(); y += kRowsAtOnce) {
        SweepWithinRows<kRowsAtOnce>(values, y, dx, change, choose);
    }
    for (; y < values.Height(); ++y) SweepWithinRows<1>(values, y, dx, change, choose);
}

// From one row to another the steps are independent. Only the first `width` columns take part.
template <typename Choose>
void SweepAcrossRows(Plane<float>& values, int width, int dx, int dy, float change, Choose choose) {
    const int begin = std::max(dx, 0);
    const int end = width + std::min(dx, 0);
    for (int i = std::abs(dy); i < values.Height(); ++i) {
        const int y = dy > 0 ? i : values.Height() - 1 - i;
        const float* __restrict source = values[y - dy];
        float* __restrict target = values[y];
        for (int x = begin; x < end; ++x) target[x] = choose(source[x - dx] + change, target[x]);
    }
}

// Each value becomes the lower (for a rise) or the higher (for a drop) of itself and its predecessor plus the change.
VECTORIZED void Sweep(Plane<float>& values, int width, int dx, int dy, float change) {
    if (width == 0) return;
    const auto sweep = [&](auto choose) {
        if (dy == 0) {
            SweepAlongRows(values, dx, change, choose);
        } else {
            SweepAcrossRows(values, width, dx, dy, change, choose);
        }
    };
    change > 0 ? sweep(kLower) : sweep(kHigher);
}

float StepLength(int dx, int dy) { return std::sqrt(static_cast<float>(dx * dx + dy * dy)); }

}  // namespace

void GrowUpperBound(Plane<float>& values, float rise, int dx, int dy) {
    Sweep(values, values.Width(), dx, dy, StepLength(dx, dy) * rise);
}

void GrowLowerBound(Plane<float>& values, float drop, int dx, int dy) {
    Sweep(values, values.Width(), dx, dy, StepLength(dx, dy) * -drop);
}

void PropagateSlopeMin(Plane<float>& values, float step) {
    GrowUpperBound(values, step, 1, 0);
    GrowUpperBound(values, step, -1, 0);
    Sweep(values, values.Width() - 1, 0, 1, step);
    Sweep(values, values.Width() - 1, 0, -1, step);
    GrowUpperBound(values, step, 1, 1);
    GrowUpperBound(values, step, -1, -1);
    GrowUpperBound(values, step, -1, 1);
    GrowUpperBound(values, step, 1, -1);
}
