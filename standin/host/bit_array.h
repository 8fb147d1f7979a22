#pragma once

#include <vector>

// A set of small numbers. A bit beyond the size reads as clear.
class BitArray {
public:
    void SetSize(int size) { bits.resize(size); }
    int GetSize() const { return static_cast<int>(bits.size()); }
    void Set(int i) { bits[i] = true; }
    bool operator[](int i) const { return i < GetSize() && bits[i]; }

    bool operator==(const BitArray&) const = default;

private:
    std::vector<bool> bits;
};
