/*
 * Finds a node's qualifying edges on first demand and keeps them in a grid for later samples. A
 * lookup walks the chain of entries without the lock; only a miss takes it, searches again and
 * builds. Building evaluates the node, gathers its edges and puts the new entry at the head of the
 * chain. Failures are not remembered, so a later lookup tries again.
 */
#include "bordermap/node_edge_cache.h"

#include <mutex>
#include <new>
#include <utility>

#include "common/converted_object.h"
#include "host/interface.h"
#include "host/mesh_objects.h"
#include "host/node.h"

namespace {

std::vector<EdgeSegment> CollectEdges(Object* object, const EdgeConditions& conditions) {
    if (object->IsSubClassOf(polyObjectClassID))
        return CollectPolyEdges(static_cast<PolyObject*>(object)->mm, conditions);
    if (object->IsSubClassOf(triObjectClassID))
        return CollectMeshEdges(static_cast<TriObject*>(object)->mesh, conditions);
    if (const ConvertedObject<PolyObject> poly{object, polyObjectClassID})
        return CollectPolyEdges(poly->mm, conditions);
    return {};
}

}  // namespace

const NodeEdgeCache* NodeEdgeCaches::FindNodeCache(ULONG nodeHandle, TimeValue t, const Settings& settings) {
    if (const NodeEdgeCache* entry = Search(nodeHandle)) return entry;

    // Held during the whole build, so first lookups of other nodes wait as well.
    const std::lock_guard guard(cacheLock);
    // Another thread may have made it while this one waited.
    if (const NodeEdgeCache* entry = Search(nodeHandle)) return entry;
    try {
        return Build(nodeHandle, t, settings);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void NodeEdgeCaches::ClearNodeCaches() {
    const std::lock_guard guard(cacheLock);
    newest = nullptr;
    entries.clear();
}

const NodeEdgeCache* NodeEdgeCaches::Search(ULONG nodeHandle) const {
    const NodeEdgeCache* entry = newest;
    while (entry && entry->nodeHandle != nodeHandle) entry = entry->older;
    return entry;
}

const NodeEdgeCache* NodeEdgeCaches::Build(ULONG nodeHandle, TimeValue t, const Settings& settings) {
    INode* node = GetCOREInterface()->GetINodeByHandle(nodeHandle);
    Object* evalObject = node ? node->EvalWorldState(t).obj : nullptr;
    if (!evalObject) return nullptr;

    EdgeGrid grid(CollectEdges(evalObject, settings.conditions), settings.reach, settings.cMult);
    // The entry is complete before newest makes it visible to threads walking without the lock.
    // Each entry has its own allocation, so its address survives growth of the vector.
    entries.push_back(std::make_unique<NodeEdgeCache>(NodeEdgeCache{nodeHandle, std::move(grid), newest}));
    return newest = entries.back().get();
}
