/*
 * Builds the tree in place. The constructor filters the boxes, then Build reorders the entries so
 * that each node owns one contiguous run, and returns the box around that run for the parent to
 * merge. Search halves the runs the same way, so no node stores its range.
 */
#include "generation/box_tree.h"

#include <algorithm>
#include <bit>

BoxTree::BoxTree(std::span<const FBox2> boxes) {
    entries.reserve(boxes.size());
    for (int item = 0; item < std::ssize(boxes); ++item) {
        const FBox2& box = boxes[item];
        if (box.Contains(box.pmin)) entries.push_back({box, item});
    }
    // For 20 entries, 20 / 8 + 1 = 3 rounds up to 4, and the 8 boxes cover nodes 1 to 7.
    bounds.resize(2 * std::bit_ceil(entries.size() / kLeafSize + 1));
    Build(kRoot, entries);
}

// Boxes are ordered by their low corners, which unlike their centres are numbers even for endless boxes.
FBox2 BoxTree::Build(std::size_t node, std::span<Entry> own) {
    FBox2 box;
    if (own.size() <= kLeafSize) {
        for (const Entry& entry : own) box += entry.box;
        return bounds[node] = box;
    }

    FBox2 corners;
    for (const Entry& entry : own) corners += entry.box.pmin;
    const Point2 spread = corners.pmax - corners.pmin;
    const auto axis = spread.x > spread.y ? &Point2::x : &Point2::y;

    const std::size_t half = own.size() / 2;
    std::nth_element(own.begin(), own.begin() + half, own.end(),
                     [axis](const Entry& a, const Entry& b) { return a.box.pmin.*axis < b.box.pmin.*axis; });
    box += Build(2 * node, own.first(half));
    box += Build(2 * node + 1, own.subspan(half));
    return bounds[node] = box;
}
