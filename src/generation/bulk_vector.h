// Storage for the generator's large arrays. It starts on a cache line and, from a certain size, lies in large pages:
// they are written only a few dozen times, so that faulting in small pages would take as long as the arithmetic.
#pragma once

#include <cstddef>
#include <vector>

constexpr std::size_t kCacheLineBytes = 64;

// Throws std::bad_alloc.
void* AllocateBulk(std::size_t bytes);
void FreeBulk(void* memory, std::size_t bytes);

template <typename Value>
struct BulkAllocator {
    using value_type = Value;

    Value* allocate(std::size_t count) { return static_cast<Value*>(AllocateBulk(count * sizeof(Value))); }
    void deallocate(Value* values, std::size_t count) { FreeBulk(values, count * sizeof(Value)); }

    bool operator==(const BulkAllocator&) const = default;
};

template <typename Value>
using BulkVector = std::vector<Value, BulkAllocator<Value>>;
