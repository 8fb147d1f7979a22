#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <new>

// A value for each node of a rectangular grid, row by row. Every row starts on a cache line, so that vector loads
// seldom straddle two, and the rows of a grid of 2^n + 1 nodes do not compete for the same few lines of the cache.
template <typename Value>
class Plane {
public:
    Plane() = default;

    // The values are unset, and take up no memory until they are written.
    Plane(int width, int height)
        : width(width),
          height(height),
          stride((width + kValuesPerLine - 1) / kValuesPerLine * kValuesPerLine),
          values(static_cast<Value*>(operator new (sizeof(Value) * stride * height, std::align_val_t{kLineBytes}))) {}

    Plane(int width, int height, Value value) : Plane(width, height) {
        std::fill_n(values.get(), stride * height, value);
    }

    int Width() const { return width; }
    int Height() const { return height; }

    Value* operator[](int y) { return values.get() + RowOffset(y); }
    const Value* operator[](int y) const { return values.get() + RowOffset(y); }
    // From a value to the one above it.
    std::ptrdiff_t Stride() const { return stride; }

private:
    static constexpr std::size_t kLineBytes = 64;
    static constexpr int kValuesPerLine = kLineBytes / sizeof(Value);

    struct Release {
        void operator()(Value* memory) const { operator delete (memory, std::align_val_t{kLineBytes}); }
    };

    std::ptrdiff_t RowOffset(int y) const {
        assert(y >= 0 && y < height);
        return y * stride;
    }

    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    std::unique_ptr<Value, Release> values;
};
