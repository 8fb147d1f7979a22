/*
 * Judges a node by its name, its base object and its modifiers, and takes the mesh from the end of
 * its pipeline at time zero.
 */
#include "runner/nodes.h"

#include <algorithm>
#include <cctype>

namespace standin {
namespace {

bool IsPlainFileName(const std::string& name) {
    const auto isSpecial = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
    // A separator would lead out of the output folder, and the two dot names are folders
    // themselves.
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isSpecial);
}

}  // namespace

std::string NodeCalled(std::string_view name) { return "node " + Quoted(name); }

Fault ClaimName(const std::string& name, std::set<std::string>& taken) {
    if (!IsPlainFileName(name)) return Fault("the name is not a plain file name");
    return taken.insert(name).second ? Fault() : Fault("another node has the same name");
}

bool IsTerrain(Node* node) {
    Object* object = node->BaseObjectRef();
    return object->SuperClassID() == GEOMOBJECT_CLASS_ID && object->ClassID() != triObjectClassID;
}

bool IsDraped(Node* node) { return node->TopModifier() != nullptr; }

Mesh WorldMesh(Node* node) {
    auto* object = dynamic_cast<GeomObject*>(node->EvalWorldState(0).obj);
    if (!object) return {};
    BOOL needDelete = FALSE;
    const Mesh* own = object->GetRenderMesh(0, node, nullptr, needDelete);
    // The copy is what gets moved below, so a mesh that the object keeps for itself stays in
    // object space. needDelete tells whether this one was made for the caller.
    Mesh mesh = *own;
    if (needDelete) delete own;

    const Matrix3 toWorld = node->GetObjectTM(0);
    for (Point3& vertex : mesh.verts) vertex = vertex * toWorld;
    // The vertices were changed directly, so whatever was cached from their old places no longer
    // fits.
    mesh.InvalidateGeomCache();
    return mesh;
}

}  // namespace standin
