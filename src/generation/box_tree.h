#pragma once

#include <span>
#include <vector>

#include "host/box.h"

// Finds items in plan by their boxes. The tree halves its items at the median, so however they lie (stacked, clustered,
// far apart) it takes the same memory and is built in the same time.
class BoxTree {
public:
    BoxTree() = default;
    // Item i has boxes[i], which may be a single point. One whose box is empty or not a number is never found.
    explicit BoxTree(std::span<const FBox2> boxes);

    // Calls visit(item) once for each item whose box overlaps or touches this one, in no particular order.
    template <typename Visit>
    void ForEachOverlapping(const FBox2& box, Visit&& visit) const {
        if (!entries.empty()) Search(kRoot, entries, box, visit);
    }

private:
    struct Entry {
        FBox2 box;
        int item;
    };

    static constexpr std::size_t kLeafSize = 8;
    static constexpr std::size_t kRoot = 1;

    FBox2 Build(std::size_t node, std::span<Entry> own);

    template <typename Visit>
    void Search(std::size_t node, std::span<const Entry> own, const FBox2& box, Visit& visit) const {
        if (own.size() <= kLeafSize) {
            for (const Entry& entry : own) {
                if (entry.box.Overlaps(box)) visit(entry.item);
            }
            return;
        }
        const std::size_t half = own.size() / 2;
        if (bounds[2 * node].Overlaps(box)) Search(2 * node, own.first(half), box, visit);
        if (bounds[2 * node + 1].Overlaps(box)) Search(2 * node + 1, own.subspan(half), box, visit);
    }

    // The root has all the entries. Node n gives the first half of its own to node 2n, and the rest to node 2n + 1.
    std::vector<Entry> entries;
    std::vector<FBox2> bounds;
};
