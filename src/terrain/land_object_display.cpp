// The terrain in the viewport: placing it, drawing it and picking it.

#include <vector>

#include "common/drawing.h"
#include "common/terrain_params.h"
#include "host/node.h"
#include "terrain/land_object.h"

namespace {

// Also the lower limit of the Dummy_Size parameter, so the value written on the first click is
// within range.
constexpr float kSmallestIconSize = 0.0001f;
constexpr float kUndraggedIconSize = 10;
constexpr float kSmallestDrawnIconSize = 0.1f;
constexpr int kHitTolerance = 4;  // Pixels.

// The icon at size 1: a square, and contour lines within it.
constexpr Point3 kSquare[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
// Every point lies within -1 to 1 on both axes, so the corners of the square bound the points of
// the logo as well.
const std::vector<Point3> kLogo[] = {
    {{-0.31f, 1}, {-0.48f, 0.64f}, {-0.47f, 0.21f}, {0.09f, 0.76f}, {1, 0.97f}},
    {{-0.09f, 1}, {-0.25f, 0.73f}, {0.23f, 1}},
    {{-0.82f, 1}, {-0.71f, -0.03f}, {-1, -0.71f}},
    {{-1, 0.5f}, {-0.88f, 0.1f}, {-1, -0.3f}},
    {{1, 0.73f}, {-0.18f, 0.19f}, {-0.83f, -1}},
    {{1, 0.28f}, {0.01f, -0.02f}, {-0.26f, -0.85f}, {1, -0.81f}},
    {{1, -0.04f}, {0.43f, -0.19f}, {0.22f, -0.57f}, {1, -0.48f}},
};

// The first click places the node, the drag sizes the icon, and the second click ends it.
class LandObjectCreateCallBack final : public CreateMouseCallBack {
public:
    LandObject* ob = nullptr;

    int proc(ViewExp* vpt, int msg, int point, int /*flags*/, IPoint2 m, Matrix3& mat) override {
        if (msg == MOUSE_ABORT) return CREATE_ABORT;
        if (msg == MOUSE_FREEMOVE) vpt->SnapPreview(m);
        // Only clicks and drags for points 0 and 1 go on. Anything else leaves the node's matrix
        // and the size untouched.
        if ((msg != MOUSE_POINT && msg != MOUSE_MOVE) || point > 1) return CREATE_CONTINUE;

        IParamBlock2* pblock = ob->GetParamBlock(0);
        if (point == 0) {
            // Kept for the later calls, which measure the drag from here and put the node here
            // again.
            p0 = vpt->SnapPoint(m);
            if (pblock) pblock->SetValue(kDummySize, 0, kSmallestIconSize);
        } else if (pblock) {
            const float size = Length(vpt->SnapPoint(m) - p0);
            // A drag from (0, 0, 0) to (3, 4, 0) gives size 5. Two clicks on the same spot give 0,
            // which is below the limit, so the icon gets size 10 instead.
            pblock->SetValue(kDummySize, 0, size < kSmallestIconSize ? kUndraggedIconSize : size);
            // The size was set from code, so an open rollout has to be told to read it again.
            pblock->GetDesc()->InvalidateUI();
        }
        // Set on each of these calls, so the node stays at the first click while the drag changes
        // only the size.
        mat = TransMatrix(p0);
        return point == 1 && msg == MOUSE_POINT ? CREATE_STOP : CREATE_CONTINUE;
    }

private:
    Point3 p0;
};

LandObjectCreateCallBack createCallBack;

// Scales each channel from 0-255 to 0-1: RGB(255, 51, 0) becomes (1, 0.2, 0).
Point3 WireColorOf(INode* node) {
    const COLORREF color = node->GetWireColor();
    return {GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f};
}

}  // namespace

CreateMouseCallBack* LandObject::GetCreateMouseCallBack() {
    // One callback serves every terrain, so it must be given its target each time it is handed
    // out.
    createCallBack.ob = this;
    return &createCallBack;
}

void LandObject::DrawIcon(GraphicsWindow* gw) const {
    if (iconSize < kSmallestDrawnIconSize) return;
    gw->startSegments();
    for (std::size_t i = 0; i < std::size(kSquare); ++i) {
        // The remainder closes the square: after corner 3 comes corner 0.
        DrawSegment(gw, kSquare[i] * iconSize, kSquare[(i + 1) % std::size(kSquare)] * iconSize);
    }
    // Taken by value, because the points are scaled in place and kLogo must keep its size of 1.
    for (std::vector<Point3> curve : kLogo) {
        for (Point3& point : curve) point = point * iconSize;
        DrawRoundedPolyline(gw, curve);
    }
    gw->endSegments();
}

int LandObject::Display(TimeValue t, INode* node, ViewExp* vpt, int flags) {
    GraphicsWindow* gw = vpt->getGW();
    const RECT damageRect = vpt->GetDammageRect();
    // Points into damageRect, which therefore has to live until the last render call.
    const RECT* damage = flags & USE_DAMAGE_RECT ? &damageRect : nullptr;

    // The icon, the outline and the mesh are all in object space, so this must precede all
    // drawing.
    gw->setTransform(node->GetObjectTM(t));
    if (node->Selected()) {
        gw->setColor(LINE_COLOR, GetUIColor(COLOR_SEL_GIZMOS));
        stripOutline.Render(gw, node->Mtls(), damage, COMP_ALL, node->NumMtls());
    }
    gw->setColor(LINE_COLOR, node->Selected() ? GetUIColor(COLOR_SELECTION) : WireColorOf(node));
    DrawIcon(gw);
    const int components = flags & DISP_SHOWSUBOBJECT ? COMP_ALL | COMP_OBJSELECTED : COMP_ALL;
    mesh.render(gw, node->Mtls(), damage, components, node->NumMtls());
    return 0;
}

int LandObject::HitTest(TimeValue t, INode* node, int type, int crossing, int flags, IPoint2* point, ViewExp* vpt) {
    GraphicsWindow* gw = vpt->getGW();
    HitRegion region;
    MakeHitRegion(region, type, crossing, kHitTolerance, point);
    gw->setHitRegion(&region);
    const DWORD savedLimits = gw->getRndLimits();
    // Drawing now records hits, without lighting. The former limits are restored at the end, or
    // later drawing in this window would still be in pick mode.
    gw->setRndLimits((savedLimits | GW_PICK) & ~GW_ILLUM);
    gw->clearHitCode();

    gw->setTransform(node->GetObjectTM(t));
    DrawIcon(gw);
    const bool iconHit = gw->checkHitCode();
    if (iconHit) vpt->LogHit(node, gw->getHitDistance());
    // A hit on the icon settles the test, and the mesh is then not searched.
    const bool hit = iconHit || mesh.select(gw, gw->getMaterial(), &region, flags & HIT_ABORTONHIT);

    gw->clearHitCode();
    gw->setRndLimits(savedLimits);
    return hit;
}

// The icon always counts, so a terrain without a surface still has a box. With size 10 and no
// transform it reaches from -10 to 10 in x and y.
Box3 LandObject::BoundBox(const Matrix3& tm) const {
    Box3 box;
    for (const Point3 corner : kSquare) box += corner * iconSize * tm;
    if (const Box3 meshBox = mesh.getBoundingBox(); !meshBox.IsEmpty()) {
        // Under a rotation any corner may become an extreme, so all of them are transformed, not
        // just the minimum and maximum.
        for (int i = 0; i < Box3::kCorners; ++i) box += meshBox[i] * tm;
    }
    return box;
}

void LandObject::GetWorldBoundBox(TimeValue t, INode* node, ViewExp* /*vpt*/, Box3& box) {
    box = BoundBox(node->GetObjectTM(t));
}

void LandObject::GetWorldBoundBox(TimeValue t, INode* node, ViewExp* vpt, Box3& box, ModContext* /*mc*/) {
    GetWorldBoundBox(t, node, vpt, box);
}

// The default matrix stands for no transform, which leaves the box in object space.
void LandObject::GetLocalBoundBox(TimeValue /*t*/, INode* /*node*/, ViewExp* /*vpt*/, Box3& box) { box = BoundBox({}); }

void LandObject::GetDeformBBox(TimeValue /*t*/, Box3& box, Matrix3* /*tm*/, BOOL /*useSel*/) { box = BoundBox({}); }
