// What the host's own objects have in common when they are drawn and picked.
#pragma once

#include "host/node.h"
#include "host/viewport.h"

namespace standin {

// The viewport's window, set to the node's space and colour.
inline GraphicsWindow* BeginNode(TimeValue t, INode* node, ViewExp* vpt) {
    GraphicsWindow* gw = vpt->getGW();
    gw->setTransform(node->GetObjectTM(t));
    gw->setColor(LINE_COLOR, node->Selected() ? GetUIColor(COLOR_SELECTION) : node->Mtls()->Kd);
    return gw;
}

// Whether anything that `draw` draws comes near the region. Nothing shows in the picture.
template <typename Draw>
BOOL Touches(GraphicsWindow* gw, const HitRegion& region, Draw draw) {
    const DWORD limits = gw->getRndLimits();
    gw->setRndLimits(limits | GW_PICK);
    gw->setHitRegion(&region);
    gw->clearHitCode();
    draw();
    gw->setRndLimits(limits);
    return gw->checkHitCode();
}

inline HitRegion RegionAround(IPoint2 pixel) {
    constexpr int kTolerance = 4;
    return {pixel, kTolerance};
}

}  // namespace standin
