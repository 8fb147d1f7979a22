// Deleting faces from a polygon mesh, and cutting it open.
#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "host/mnmesh.h"

namespace {

constexpr int kGone = -1;

// Closes the gaps that the items not kept leave, and answers every item's new index.
template <typename Item>
std::vector<int> Compact(std::vector<Item>& items, const std::vector<bool>& keep) {
    std::vector<int> newIndex(items.size(), kGone);
    int count = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!keep[i]) continue;
        // The count never exceeds i, so a kept item moves down into a gap or stays put, and the
        // order is preserved. Keeping the first and third of three items answers 0, -1, 1.
        std::swap(items[count], items[i]);
        newIndex[i] = count++;
    }
    items.resize(count);
    return newIndex;
}

std::vector<bool> VerticesToKeep(const MNMesh& mesh, DWORD deletionFlag) {
    std::vector<bool> keep(mesh.v.size(), true);
    // The first pass drops the vertices of all deleted faces, and the second takes back those that
    // a surviving face also uses. The order matters for shared vertices. A vertex that no face
    // uses is kept.
    for (const bool survives : {false, true}) {
        for (const MNFace& face : mesh.f) {
            if (face.GetFlag(deletionFlag) == survives) continue;
            for (const int vertex : face.vtx) keep[vertex] = survives;
        }
    }
    return keep;
}

void RenumberEdges(std::vector<MNEdge>& edges, const std::vector<int>& newVertex, const std::vector<int>& newFace) {
    for (MNEdge& edge : edges) {
        // An open edge has no f2 to look up, so its -1 must not be used as an index.
        edge = {{edge.flags},
                newVertex[edge.v1],
                newVertex[edge.v2],
                newFace[edge.f1],
                edge.f2 < 0 ? kGone : newFace[edge.f2]};
        // When only f2 survives, the edge is turned round so that it runs from v1 to v2 in its
        // remaining face. When neither survives, f1 is still kGone and the edge is erased below.
        if (edge.f1 == kGone) edge = {{edge.flags}, edge.v2, edge.v1, edge.f2, kGone};
    }
    std::erase_if(edges, [](const MNEdge& edge) { return edge.f1 == kGone; });
}

// The corners of all faces, numbered in a row and gathered into fans: the corners around one vertex that hang together
// across uncut edges.
class Fans {
public:
    // Only the fans on the cut are gathered.
    Fans(const MNMesh& mesh, DWORD cutFlag, const std::vector<bool>& onCut) : faces(mesh.f), firstCorner{0} {
        // Faces with 4 and 3 corners give 0, 4, 7: the start of each face, then the total.
        for (const MNFace& face : faces) firstCorner.push_back(firstCorner.back() + static_cast<int>(face.vtx.size()));
        parent.resize(firstCorner.back());
        // Each corner starts as a fan of its own, being its own parent.
        std::iota(parent.begin(), parent.end(), 0);

        for (const MNEdge& edge : mesh.e) {
            if (edge.f2 < 0 || edge.GetFlag(cutFlag)) continue;
            for (const int vertex : {edge.v1, edge.v2}) {
                if (!onCut[vertex]) continue;
                const int joined = At(edge.f1, vertex);
                // At answers the root of a fan, so this hangs one whole fan under the other. If
                // they are one already, the root just stays its own parent.
                parent[At(edge.f2, vertex)] = joined;
            }
        }
    }

    // Answers the corner that stands for the whole fan, shortening the path to it on the way. The
    // vertex must be a corner of the face, by its old number. With a face starting at 4, its third
    // corner is number 6 before the search for the root.
    int At(int face, int vertex) {
        const std::vector<int>& corners = faces[face].vtx;
        const auto position = std::find(corners.begin(), corners.end(), vertex) - corners.begin();
        int corner = firstCorner[face] + static_cast<int>(position);
        while (parent[corner] != corner) corner = parent[corner] = parent[parent[corner]];
        return corner;
    }

private:
    // This refers to the mesh's own faces, so changing their corners also changes what At finds.
    const std::vector<MNFace>& faces;
    std::vector<int> firstCorner;
    std::vector<int> parent;
};

std::vector<bool> VerticesOnCut(const MNMesh& mesh, DWORD cutFlag) {
    std::vector<bool> onCut(mesh.v.size());
    for (const MNEdge& edge : mesh.e) {
        // A flagged open edge is left out, as it has no second face to separate.
        if (edge.f2 >= 0 && edge.GetFlag(cutFlag)) onCut[edge.v1] = onCut[edge.v2] = true;
    }
    return onCut;
}

// Answers the vertex of each fan on the cut: the first around a vertex keeps it, and the others get copies.
std::unordered_map<int, int> GiveFansVertices(MNMesh& mesh, Fans& fans, const std::vector<bool>& onCut) {
    std::vector<bool> taken(mesh.v.size());
    std::unordered_map<int, int> vertexOfFan;
    for (int face = 0; face < std::ssize(mesh.f); ++face) {
        for (const int vertex : mesh.f[face].vtx) {
            if (!onCut[vertex]) continue;
            // A copy's index is the size before the vertex is appended. It is recorded only for a
            // fan not met before, and the append below then makes it valid.
            const int own = taken[vertex] ? static_cast<int>(mesh.v.size()) : vertex;
            if (!vertexOfFan.try_emplace(fans.At(face, vertex), own).second) continue;
            if (taken[vertex]) mesh.v.push_back(mesh.v[vertex]);
            taken[vertex] = true;
        }
    }
    return vertexOfFan;
}

}  // namespace

void MNMesh::DeleteFlaggedFaces(DWORD flag) {
    std::vector<bool> keepFace(f.size());
    for (std::size_t face = 0; face < f.size(); ++face) keepFace[face] = !f[face].GetFlag(flag);

    // The vertices to keep are worked out from the flagged faces, so this must come before the
    // faces are compacted.
    const std::vector<int> newVertex = Compact(v, VerticesToKeep(*this, flag));
    const std::vector<int> newFace = Compact(f, keepFace);
    // Only the channel's faces go; its map vertices stay, so the remaining indices still hold.
    for (auto& [channel, map] : maps) Compact(map.f, keepFace);

    for (MNFace& face : f) {
        for (int& vertex : face.vtx) vertex = newVertex[vertex];
    }
    RenumberEdges(e, newVertex, newFace);
    IndexEdges();
}

void MNMesh::SplitFlaggedEdges(DWORD flag) {
    const std::vector<bool> onCut = VerticesOnCut(*this, flag);
    Fans fans(*this, flag, onCut);
    const std::unordered_map<int, int> vertexOfFan = GiveFansVertices(*this, fans, onCut);
    const auto newVertex = [&](int face, int vertex) {
        return onCut[vertex] ? vertexOfFan.at(fans.At(face, vertex)) : vertex;
    };

    std::vector<MNEdge> farBanks;
    for (MNEdge& edge : e) {
        // The fans know only the old vertex numbers, which the next lines overwrite in the edge.
        const MNEdge old = edge;
        edge.v1 = newVertex(old.f1, old.v1);
        edge.v2 = newVertex(old.f1, old.v2);
        if (old.f2 < 0) continue;
        // The far bank runs the other way, as its own face sees it.
        const MNEdge back{{old.flags}, newVertex(old.f2, old.v2), newVertex(old.f2, old.v1), old.f2, kGone};
        // Both banks still share their vertices, so the edge stays whole. This holds for uncut
        // edges, and also for a single cut edge inside the mesh, whose end vertices each keep one
        // fan that reaches round the other way.
        if (back.v1 == edge.v2 && back.v2 == edge.v1) continue;
        edge.f2 = kGone;
        farBanks.push_back(back);
    }
    // The new edges are added only after the loop, since growing the list during it could
    // invalidate the reference to the current edge.
    e.insert(e.end(), farBanks.begin(), farBanks.end());

    // The fans are looked up by the old corners, so a face changes only once all of its own are known.
    std::vector<int> corners;
    for (int face = 0; face < std::ssize(f); ++face) {
        corners = f[face].vtx;
        for (int& vertex : corners) vertex = newVertex(face, vertex);
        f[face].vtx = corners;
    }
    // Edges were added and may start at other vertices, so the lists are rebuilt.
    IndexEdges();
}
