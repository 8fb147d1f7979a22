// How both kinds of mesh work out their edges.
#pragma once

#include <cstddef>
#include <vector>

// Joins each side of a face to a side that runs back between the same vertices, in linear time. A side left over is an
// open edge, so faces that are wound against each other, or more than two along a line, give several edges there.
class EdgeFinder {
public:
    static constexpr int kNone = -1;

    // Runs from `from` to `to` in `face`, and back in `otherFace`.
    struct Edge {
        int from;
        int to;
        int face;
        int otherFace = kNone;
    };

    explicit EdgeFinder(std::size_t faceCount) { sides.reserve(3 * faceCount); }

    // A side without length is left out, as are the two sides of a spike. A collapsed triangle therefore has none.
    template <typename Corners>
    void AddFace(int face, const Corners& corners) {
        const int count = static_cast<int>(corners.size());
        const auto at = [&](int i) { return static_cast<int>(corners[(i + count) % count]); };
        for (int i = 0; i < count; ++i) {
            const int from = at(i);
            const int to = at(i + 1);
            if (from != to && at(i - 1) != to && at(i + 2) != from) sides.push_back({from, to, face});
        }
    }

    // In the order in which the faces first name them.
    std::vector<Edge> Edges(int vertexCount) &&;

private:
    std::vector<Edge> sides;
};
