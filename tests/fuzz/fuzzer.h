// A fuzzer is a program that defines TryCase. It is most searching when built with the sanitize preset.
//
//   fuzz_NAME FIRST_SEED COUNT      fuzz_scene 1 500
//   fuzz_NAME FIRST_SEED SECONDSs   fuzz_scene 1000 600s
//
// It prints the seed of each case that fails, crashes or hangs, and goes on with the next.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

#include <gtest/gtest.h>

// Uses none of the standard distributions, which differ from one library to the next.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    // Both ends are included.
    int Between(int low, int high) { return low + static_cast<int>(engine() % (high - low + 1)); }
    float Fraction() { return static_cast<float>(engine() >> 8) / (1 << 24); }
    bool OneIn(int n) { return Between(1, n) == 1; }

    template <typename Value>
    Value OneOf(std::initializer_list<Value> values) {
        return values.begin()[engine() % values.size()];
    }

private:
    std::mt19937 engine;
};

// A case depends on nothing but its random numbers.
testing::AssertionResult TryCase(Random& random);
