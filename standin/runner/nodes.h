// What the command asks of a scene's nodes.
#pragma once

#include <set>
#include <string>

#include "host/driver/scene.h"
#include "host/mesh.h"
#include "runner/fault.h"

namespace standin {

// A fault's place.
std::string NodeCalled(std::string_view name);

// A node's name becomes a file's, so it must be a plain file name and not yet taken. It is taken afterwards.
Fault ClaimName(const std::string& name, std::set<std::string>& taken);

// The host's own geometry is a triangle mesh; any other is the module's terrain.
bool IsTerrain(Node* node);
bool IsDraped(Node* node);

// The end of the node's pipeline, in world space. Empty for a shape.
Mesh WorldMesh(Node* node);

}  // namespace standin
