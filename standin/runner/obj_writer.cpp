/*
 * Builds the OBJ text of a mesh in one string: points first, then texture coordinates if the
 * channel exists, then faces. Indices and material IDs are the mesh's own plus one, because the
 * format counts from 1.
 */
#include <charconv>

#include "runner/obj.h"

namespace standin {
namespace {

// For a float, the fewest digits that tell it from its neighbours.
template <typename Number>
void Append(std::string& text, std::string_view before, Number number) {
    char digits[32];
    text += before;
    // to_chars writes no terminating zero, so the length comes from the pointer it returns.
    text.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
}

void AppendPoints(std::string& text, std::string_view keyword, const std::vector<Point3>& points) {
    for (const Point3 point : points) {
        text += keyword;
        for (const float coordinate : {point.x, point.y, point.z}) Append(text, " ", coordinate);
        text += '\n';
    }
}

void AppendFaces(std::string& text, const Mesh& mesh, const MeshMap* texture) {
    for (int i = 0; i < mesh.getNumFaces(); ++i) {
        // A material holds until the next statement: IDs 0, 0, 2 give "id_1" before the first face
        // and "id_3" before the third.
        if (i == 0 || mesh.getFaceMtlIndex(i) != mesh.getFaceMtlIndex(i - 1)) {
            text += "usemtl ";
            Append(text, kObjMaterialPrefix, mesh.getFaceMtlIndex(i) + 1);
            text += '\n';
        }
        text += 'f';
        for (int corner = 0; corner < 3; ++corner) {
            Append(text, " ", mesh.faces[i].v[corner] + 1);
            // Looked up by face number, so the channel needs an entry for each face.
            if (texture) Append(text, "/", texture->tf[i].t[corner] + 1);
        }
        text += '\n';
    }
}

}  // namespace

std::string WriteObj(const Mesh& mesh, int channel) {
    const MeshMap* texture = mesh.maps.contains(channel) ? &mesh.maps.at(channel) : nullptr;
    std::string text;
    AppendPoints(text, "v", mesh.verts);
    if (texture) AppendPoints(text, "vt", texture->tv);
    AppendFaces(text, mesh, texture);
    return text;
}

}  // namespace standin
