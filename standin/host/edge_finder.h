// How both kinds of mesh work out their edges.
#pragma once

#include <cstddef>
#include <vector>

// Joins the sides of faces that lie between the same vertices, in linear time. A side left over is an open edge.
class EdgeFinder {
public:
    static constexpr int kNone = -1;

    // Which sides become one edge. The two differ where faces are wound against each other, or more than two meet.
    enum class Join {
        kOpposedPairs,  // A side and one that runs back, so two vertices may have several edges.
        kAll,           // Two vertices have one edge, which names the first two faces along it.
    };

    // Runs from `from` to `to` in `face`.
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
    std::vector<Edge> Edges(int vertexCount, Join join) &&;

private:
    std::vector<Edge> sides;
};
