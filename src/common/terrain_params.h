// The parameters of a terrain object. Scenes store these IDs.
//
// Each node table heads a family of tables that share its slots. A slot is in use while its node is not null; removing
// a node leaves the slot's other values for the next node to take over, and nothing ever closes the gaps.
// Material IDs count from 1 here, and from 0 in a mesh.
#pragma once

#include "host/param_block.h"

constexpr int kSlotCount = 200;

enum TerrainParam : ParamID {
    kSplineNode = 0,
    kSplineId = 1,

    kPlatformNode = 2,
    kSlopeUp = 3,
    kSlopeDown = 4,
    kPlatformId = 5,
    kSlopeUpId = 6,
    kSlopeDownId = 7,

    kIterations = 8,
    kDummySize = 9,

    kInsertNode = 10,
    kInsertId = 11,
    kInsertType = 12,
    kInsertSplit = 13,

    kStripNode = 14,
    kStripChannel = 15,
    kStripWidth = 16,
    kStripAngle = 17,
    kStripZone = 21,

    kGlobalChannel = 18,
    kGlobalWidth = 19,
    kGlobalAngle = 20,
};

// The values of kInsertType: what a closed insert does to the faces.
enum InsertType {
    kInsertNone = 0,
    kInsertSetId = 1,   // Those inside take its material ID.
    kInsertHole = 2,    // Those inside go.
    kInsertRegion = 3,  // Those outside go.
};
