#pragma once

#include <algorithm>
#include <limits>

// Animation time, in ticks.
using TimeValue = int;

// The times, both ends included, at which something keeps its value.
struct Interval {
    TimeValue start;
    TimeValue end;

    constexpr bool InInterval(TimeValue t) const { return start <= t && t <= end; }
    constexpr Interval& operator&=(Interval other) {
        return *this = {std::max(start, other.start), std::min(end, other.end)};
    }

    bool operator==(const Interval&) const = default;
};

constexpr Interval FOREVER{std::numeric_limits<TimeValue>::min(), std::numeric_limits<TimeValue>::max()};
constexpr Interval NEVER{FOREVER.end, FOREVER.start};
