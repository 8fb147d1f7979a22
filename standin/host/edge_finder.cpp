#include "host/edge_finder.h"

#include <algorithm>
#include <utility>

// The sides are visited vertex by vertex, each at its lower end. There it waits under the number of its higher end
// for the sides that it can be joined to.
std::vector<EdgeFinder::Edge> EdgeFinder::Edges(int vertexCount, Join join) && {
    const auto lowerEnd = [&](int side) { return std::min(sides[side].from, sides[side].to); };
    const auto higherEnd = [&](int side) { return std::max(sides[side].from, sides[side].to); };

    // Each side is in one linked list at a time: first its lower end's, then the waiting list.
    std::vector<int> next(sides.size());
    std::vector<int> firstAt(vertexCount, kNone);
    for (int side = static_cast<int>(sides.size()) - 1; side >= 0; --side) {
        next[side] = std::exchange(firstAt[lowerEnd(side)], side);
    }

    std::vector<int> waitingAt(vertexCount, kNone);
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        while (firstAt[vertex] != kNone) {
            const int side = std::exchange(firstAt[vertex], next[firstAt[vertex]]);
            int& waiting = waitingAt[higherEnd(side)];
            if (waiting != kNone && lowerEnd(waiting) != vertex) waiting = kNone;
            if (waiting != kNone && join == Join::kAll) {
                const int face = std::exchange(sides[side].face, kNone);
                if (sides[waiting].otherFace == kNone) sides[waiting].otherFace = face;
            } else if (waiting != kNone && sides[waiting].from == sides[side].to) {
                sides[waiting].otherFace = std::exchange(sides[side].face, kNone);
                waiting = next[waiting];
            } else {
                next[side] = std::exchange(waiting, side);
            }
        }
    }

    std::erase_if(sides, [](const Edge& side) { return side.face == kNone; });
    return std::move(sides);
}
