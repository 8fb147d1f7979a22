#pragma once

#include <vector>

#include "host/node.h"
#include "host/poly_shape.h"

// The lines of a node's shape at time 0, in world space. None for a null node, or one whose object is no shape.
std::vector<PolyLine> WorldLinesOf(INode* node);
