#pragma once

#include <cassert>
#include <cstddef>

#include "generation/bulk_vector.h"

// A value for each node of a rectangular grid, row by row. Every row starts on a cache line, so that vector loads
// seldom straddle two, and the rows of a grid of 2^n + 1 nodes do not compete for the same few lines of the cache.
template <typename Value>
class Plane {
public:
    Plane() = default;
    Plane(int width, int height, Value value = {})
        : width(width),
          height(height),
          stride((width + kValuesPerLine - 1) / kValuesPerLine * kValuesPerLine),
          values(stride * height, value) {}

    int Width() const { return width; }
    int Height() const { return height; }
    // From a value to the one above it.
    std::ptrdiff_t Stride() const { return stride; }

    Value* operator[](int y) { return values.data() + RowOffset(y); }
    const Value* operator[](int y) const { return values.data() + RowOffset(y); }

private:
    static constexpr int kValuesPerLine = kCacheLineBytes / sizeof(Value);

    std::ptrdiff_t RowOffset(int y) const {
        assert(y >= 0 && y < height);
        return y * stride;
    }

    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    BulkVector<Value> values;
};
