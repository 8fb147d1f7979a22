/*
 * Gives the mesh its map channels and keeps two caches, the bounding box and the vertex normals.
 * New channels reuse the corners of the faces, so map vertex i belongs to vertex i.
 * InvalidateGeomCache empties both caches after a change in place, and the build functions fill
 * them again.
 */
#include "host/mesh.h"

#include <cassert>

#include "host/uvw_mapper.h"

namespace {

// Map faces that use one map vertex for each vertex.
std::vector<TVFace> MirrorFaces(const std::vector<Face>& faces) {
    std::vector<TVFace> mirrored;
    mirrored.reserve(faces.size());
    for (const Face& face : faces) mirrored.push_back({face.v});
    return mirrored;
}

}  // namespace

void Mesh::setMapSupport(int channel) {
    assert(channel >= 0 && channel < MAX_MESHMAPS);
    if (maps.contains(channel)) return;
    const UVVert blank = channel == 0 ? UVVert{1, 1, 1} : UVVert{};
    maps[channel] = {std::vector(verts.size(), blank), MirrorFaces(faces)};
}

void Mesh::ApplyMapper(const UVWMapper& mapper, int channel) {
    assert(channel >= 0 && channel < MAX_MESHMAPS);
    MeshMap map{verts, MirrorFaces(faces)};
    for (UVVert& vertex : map.tv) vertex = mapper.MapPoint(vertex);
    maps[channel] = std::move(map);
}

void Mesh::InvalidateGeomCache() {
    box.reset();
    normals.clear();
}

// A box already in the cache is kept, because getBoundingBox answers from it first. After moving
// vertices, call InvalidateGeomCache before this.
void Mesh::buildBoundingBox() { box = getBoundingBox(); }

Box3 Mesh::getBoundingBox() const {
    if (box) return *box;
    Box3 bounds;
    for (const Point3 vertex : verts) bounds += vertex;
    return bounds;
}

void Mesh::buildNormals() {
    normals.assign(verts.size(), {});
    for (const Face& face : faces) {
        const Point3 origin = verts[face.v[0]];
        // The cross product is twice the face's area long, so larger faces count for more until
        // the sum is normalized.
        const Point3 weightedByArea = CrossProd(verts[face.v[1]] - origin, verts[face.v[2]] - origin);
        for (const DWORD vertex : face.v) normals[vertex] += weightedByArea;
    }
    for (Point3& normal : normals) normal = Normalize(normal);
}
