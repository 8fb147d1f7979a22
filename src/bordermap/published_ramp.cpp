#include "bordermap/published_ramp.h"

#include <thread>

namespace {

// Threads are numbered in the order in which they first ask.
unsigned ThreadNumber() {
    static std::atomic<unsigned> threadsSeen = 0;
    thread_local const unsigned number = threadsSeen++;
    return number;
}

}  // namespace

PublishedRamp::Reader::Reader(PublishedRamp& source) {
    Lane& lane = source.lanes[ThreadNumber() % kLanes];
    for (;;) {
        const int copy = source.current;
        ramp = &source.copies[copy];
        count = &lane.readers[copy];
        ++*count;
        // If the copy is still current, the writer will see the count before it touches that copy again.
        if (source.current == copy) return;
        --*count;
    }
}

void PublishedRamp::Publish(const GradientRampData& ramp) {
    const int former = current;
    copies[1 - former] = ramp;
    current = 1 - former;
    for (const Lane& lane : lanes) {
        while (lane.readers[former] > 0) std::this_thread::yield();
    }
}
