// Private to the stand-in: a number that may change with time.
#pragma once

#include <cmath>
#include <iterator>
#include <map>

#include "host/interval.h"

namespace standin {

// Runs linearly from key to key, and stays level before the first and after the last. There is always a key at 0.
struct KeyedValue {
    std::map<TimeValue, float> keys;

    float At(TimeValue t, Interval& valid) const {
        if (keys.size() == 1) return keys.begin()->second;
        const auto next = keys.upper_bound(t);
        if (next == keys.begin()) {
            valid &= {FOREVER.start, next->first};
            return next->second;
        }
        const auto& [start, from] = *std::prev(next);
        if (next == keys.end()) {
            valid &= {start, FOREVER.end};
            return from;
        }
        const auto& [end, to] = *next;
        valid &= from == to ? Interval{start, end} : Interval{t, t};
        const auto since = [start = start](double time) { return time - start; };
        return std::lerp(from, to, static_cast<float>(since(t) / since(end)));
    }
};

}  // namespace standin
