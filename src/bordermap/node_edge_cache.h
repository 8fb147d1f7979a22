// The qualifying edges of each node that a border map has shaded, collected once and shared by all its samples.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "bordermap/edge_grid.h"
#include "common/mutex.h"
#include "host/interval.h"

// A snapshot in the node's object space: it follows neither the node nor the map, and holds nothing of the host's.
struct NodeEdgeCache {
    ULONG nodeHandle;
    EdgeGrid grid;
    const NodeEdgeCache* older;  // The entry made before this one, or null.
};

class NodeEdgeCaches {
public:
    // What an entry is made by.
    struct Settings {
        const EdgeConditions& conditions;
        float reach;
        int cMult;
    };

    // From any thread. A node's first lookup makes its entry, for time t, and only that takes the lock. The entry lasts
    // until ClearNodeCaches. Null when there is no such node, it has no object, or memory runs out.
    const NodeEdgeCache* FindNodeCache(ULONG nodeHandle, TimeValue t, const Settings& settings);
    // Not while the map is being shaded.
    void ClearNodeCaches();

private:
    const NodeEdgeCache* Search(ULONG nodeHandle) const;
    const NodeEdgeCache* Build(ULONG nodeHandle, TimeValue t, const Settings& settings);

    OsMng::CMutex cacheLock;
    std::vector<std::unique_ptr<NodeEdgeCache>> entries;  // Guarded by the lock.
    // The entries again, as a chain that grows only at this end and so can be walked without the lock.
    std::atomic<const NodeEdgeCache*> newest = nullptr;
};
