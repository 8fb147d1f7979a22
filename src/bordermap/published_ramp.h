#pragma once

#include <array>
#include <atomic>

#include "bordermap/gradient_ramp.h"

// The ramp as the shading threads see it, while one other thread changes it. Readers never wait; the writer does.
//
// There are two copies. The writer fills the idle one, turns new readers to it, and waits for the other's to leave.
class PublishedRamp {
public:
    // For as long as it lives, the ramp that it shows stays as it is.
    class Reader {
    public:
        explicit Reader(PublishedRamp& source);
        ~Reader() { --*count; }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        const GradientRampData* operator->() const { return ramp; }

    private:
        const GradientRampData* ramp;
        std::atomic<int>* count;
    };

    // When this returns, no reader sees an earlier ramp any more, and the maps that only it had may be deleted.
    void Publish(const GradientRampData& ramp);

private:
    static constexpr int kLanes = 32;
    static constexpr int kCacheLineSize = 64;

    // Threads count themselves in different lanes, or they would queue for the counter's cache line.
    struct alignas(kCacheLineSize) Lane {
        std::array<std::atomic<int>, 2> readers{};
    };

    std::array<GradientRampData, 2> copies;
    std::atomic<int> current = 0;
    std::array<Lane, kLanes> lanes;
};
