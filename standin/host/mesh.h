// The triangle mesh.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "host/bit_array.h"
#include "host/box.h"
#include "host/chunks.h"
#include "host/matrix.h"

class GraphicsWindow;
class UVWMapper;
struct HitRegion;
struct Material;

// Counted from 0.
using MtlID = WORD;

// Edge i of a face runs from its corner i to the next.
constexpr DWORD EDGE_ALL = 0x7;

// Channel 0 holds the vertex colours; the others hold texture coordinates.
constexpr int MAX_MESHMAPS = 100;

struct Face {
    std::array<DWORD, 3> v{};
    DWORD smGroup = 0;
    DWORD flags = 0;  // Bit i shows edge i; the high word is the material ID.

    bool getEdgeVis(int edge) const { return (flags >> edge & 1) != 0; }
    MtlID getMatID() const { return HIWORD(flags); }
    void setMatID(MtlID id) { flags = LOWORD(flags) | DWORD{id} << 16; }

    bool operator==(const Face&) const = default;
};

using UVVert = Point3;

struct TVFace {
    std::array<DWORD, 3> t{};

    bool operator==(const TVFace&) const = default;
};

// A map channel: its own vertices, and a face of them for each face of the mesh.
struct MeshMap {
    std::vector<UVVert> tv;
    std::vector<TVFace> tf;

    bool operator==(const MeshMap&) const = default;
};

// Whoever changes the vertices or faces in place invalidates the caches afterwards. Const functions are safe from any
// number of threads.
class Mesh {
public:
    std::vector<Point3> verts;
    std::vector<Face> faces;
    std::map<int, MeshMap> maps;  // The supported channels.
    BitArray edgeSel;             // Bit 3 * face + edge.
    BitArray faceSel;

    int getNumVerts() const { return static_cast<int>(verts.size()); }
    int getNumFaces() const { return static_cast<int>(faces.size()); }
    MtlID getFaceMtlIndex(int face) const { return faces[face].getMatID(); }

    // Adds a channel that is not there, with a map vertex for each vertex: white in channel 0, else (0, 0, 0).
    void setMapSupport(int channel);
    // Replaces a channel by the mapper's image of the vertices.
    void ApplyMapper(const UVWMapper& mapper, int channel);

    void InvalidateGeomCache();
    void buildBoundingBox();
    // Empty for a mesh without vertices.
    Box3 getBoundingBox() const;
    void buildNormals();
    // A unit normal for each vertex after buildNormals; empty once the cache is invalidated.
    const std::vector<Point3>& getNormals() const { return normals; }

    // Draws the visible edges, in the first material's colour or, with COMP_OBJSELECTED, the selection's.
    void render(GraphicsWindow* gw, const Material* materials, const RECT* damage, int compFlags, int numMat) const;
    // Whether a face touches the region.
    BOOL select(GraphicsWindow* gw, const Material* materials, const HitRegion* region, BOOL abortOnHit) const;

    // Both work inside a chunk that the caller has opened for the mesh alone. A loaded mesh has its indices in range
    // and its numbers finite; a failed load answers IO_ERROR and leaves the mesh empty.
    IOResult Save(ISave* isave) const;
    IOResult Load(ILoad* iload);

private:
    std::optional<Box3> box;
    std::vector<Point3> normals;
};
