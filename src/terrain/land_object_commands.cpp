// The commands that rebuild what a terrain stores. Each works on copies, and stores them only once nothing can fail.

#include <new>

#include "common/geometry.h"
#include "generation/refusals.h"
#include "generation/strip_mapping.h"
#include "generation/strips.h"
#include "generation/surface_builder.h"
#include "host/interface.h"
#include "host/node.h"
#include "terrain/land_object.h"

namespace {

void Prompt(const char* sentence) { GetCOREInterface()->ReplacePrompt(sentence); }
void ClearPrompt() { Prompt(""); }

// The first selected node that holds the object itself, searching depth first.
INode* FindNodeReferencing(INode* node, const Object* object) {
    if (node->Selected() && node->GetObjectRef() == object) return node;
    for (int i = 0; i < node->NumberOfChildren(); ++i) {
        if (INode* found = FindNodeReferencing(node->GetChildNode(i), object)) return found;
    }
    return nullptr;
}

// Several nodes can share one terrain, so the selection decides whose transform a command uses.
// Null when no selected node holds it.
INode* SelectedNodeOf(const Object* object) { return FindNodeReferencing(GetCOREInterface()->GetRootNode(), object); }

// Asks the terrain's dependents for a node: the one that answers writes its handle through the
// pointer passed as the PartID. Without an answer the handle stays 0. The selection plays no part
// here.
INode* NodeOf(Object* object) {
    ULONG handle = 0;
    object->NotifyDependents(FOREVER, reinterpret_cast<PartID>(&handle), REFMSG_GET_NODE_HANDLE);
    return GetCOREInterface()->GetINodeByHandle(handle);
}

Matrix3 TransformOf(INode* node, TimeValue t) { return node ? node->GetObjectTM(t) : Matrix3(); }

}  // namespace

void LandObject::GenerateSurface() try {
    ClearPrompt();
    const Matrix3 tm = TransformOf(NodeOf(this), 0);
    // Only the existence of the inverse matters here: a scale of 0 along one axis, for instance,
    // has none.
    if (!TryInverse(tm)) return Prompt(refusal::kFlatTransform);

    SurfaceBuilder surfaceBuilder;
    if (!surfaceBuilder.Build(pblock)) return Prompt(surfaceBuilder.Refusal());
    surfaceBuilder.CollectInserts(pblock);
    Mesh surface;
    const bool insertsApplied = surfaceBuilder.ApplyInserts(surface, tm);
    surfaceBuilder.Clear();
    // A scale close to zero has an inverse, but one that makes the vertices overflow.
    if (!AllFinite(surface.verts)) return Prompt(refusal::kFlatTransform);

    surface.buildNormals();
    MapAndStore(std::move(surface), tm);
    // A failed insert does not discard the surface. It is already stored, so this only tells the
    // user that the result is incomplete.
    if (!insertsApplied) Prompt(refusal::kInsertsFailed);
} catch (const std::bad_alloc&) {
    Prompt(refusal::kOutOfMemory);
}

void LandObject::UpdateUVWMapping(TimeValue t) try {
    ClearPrompt();
    const Matrix3 tm = TransformOf(SelectedNodeOf(this), t);
    if (!TryInverse(tm)) return Prompt(refusal::kFlatTransform);
    // The parameter is taken by value, so this copies the mesh, and the stored one survives a
    // failed allocation.
    MapAndStore(mesh, tm);
} catch (const std::bad_alloc&) {
    Prompt(refusal::kOutOfMemory);
}

void LandObject::BuildStripOutlines() try {
    ClearPrompt();
    const std::optional<Matrix3> inverse = TryInverse(TransformOf(SelectedNodeOf(this), 0));
    if (!inverse) return Prompt(refusal::kFlatTransform);
    // Display draws the outline under the node's transform, which the inverse cancels. The mesh
    // and the height index stay as they are.
    stripOutline = StripOutline(CollectStrips(pblock), *inverse);
} catch (const std::bad_alloc&) {
    Prompt(refusal::kOutOfMemory);
}

// Mapping and indexing work on locals and may throw; the three moves come last, so mesh, outline
// and index change together. The index must be built before the surface is moved from.
void LandObject::MapAndStore(Mesh surface, const Matrix3& tm) {
    PolyShape outline;
    ApplyStripUVWMapping(surface, pblock, tm, outline);
    TerrainHeightIndex index;
    index.Build(surface);

    mesh = std::move(surface);
    stripOutline = std::move(outline);
    heightIndex = std::move(index);
}
