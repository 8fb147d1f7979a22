// What the border map gives the renderer for a sample, and the viewport for a texture.
#include <cmath>
#include <limits>
#include <new>

#include "bordermap/gradient_edge.h"
#include "host/node.h"
#include "host/shade_context.h"

namespace {

// Measure divides by the reach, so a shorter one, 0 included, counts as nothing to measure.
constexpr float kShortestRamp = 1e-5f;
constexpr WORD kFullChannel = std::numeric_limits<WORD>::max();

// A value beyond 0 to 1 wraps round, and one that is absurd or no number gives 0.
WORD ToChannel(float value) {
    // For example 1.5 scales to 98302.5, is cut to 98302 and wraps to 32766. The limit keeps the
    // value within what an int can hold, since converting a larger one is undefined, and a NaN
    // fails the comparison too.
    const float scaled = value * kFullChannel;
    return std::abs(scaled) < 0x1p31f ? static_cast<WORD>(static_cast<int>(scaled)) : 0;
}

}  // namespace

// A cached colour ends the call before anything is measured. The default colour is returned
// without being cached, so such a sample is measured again when it is next asked for.
AColor GradientEdge::EvalColor(ShadeContext& sc) {
    AColor color;
    if (sc.GetCache(this, color)) return color;
    const std::optional<Measurement> measured = Measure(sc);
    if (!measured) return GradientEdgeDefaultColor;

    // The temporary Reader lives to the end of this statement, which keeps the ramp and its maps
    // in place while the markers are sampled. Keeping only the pointer that it yields would lose
    // that protection.
    color = texout->Filter(PublishedRamp::Reader(shadedRamp)->EvalColor(measured->rampPos, sc));
    sc.PutCache(this, color);
    return color;
}

Point3 GradientEdge::EvalNormalPerturb(ShadeContext& sc) {
    if (!sc.doMaps) return {};
    const std::optional<Measurement> measured = Measure(sc);
    if (!measured) return {};
    return PublishedRamp::Reader(shadedRamp)->EvalNormalPerturb(measured->rampPos, sc, Normalize(measured->fromEdge));
}

// None when there is nothing to measure.
std::optional<GradientEdge::Measurement> GradientEdge::Measure(ShadeContext& sc) {
    // This comes before the early returns, so a sample with nothing to measure still gets the ID.
    if (gbufID != 0) sc.SetGBufferID(gbufID);
    // Read once, because the distance is atomic and may change meanwhile: the check, the lookup
    // and the division must agree on one value.
    const float reach = rampDistance;
    INode* node = sc.Node();
    if (reach < kShortestRamp || !node || sc.InMtlEditor()) return std::nullopt;
    // The settings count only when the node's entry is first made. Later changes to them reach the
    // edges only after ClearNodeCaches.
    const NodeEdgeCache* cache = nodeCaches.FindNodeCache(node->GetHandle(), sc.CurTime(), {conditions, reach, cMult});
    if (!cache) return std::nullopt;

    const Point3 p = sc.PointTo(sc.P(), REF_OBJECT);
    Point3 nearest = p;
    const float distance = cache->grid.NearestEdgeDistance(p, nearest);
    // With a reach of 10, a distance of 2.5 gives position 0.25. One beyond the reach gives more
    // than 1, which the ramp clamps to its end.
    return Measurement{distance / reach, p - nearest};
}

void GradientEdge::DiscardTexHandle() {
    if (texHandle) texHandle->DeleteThis();
    texHandle = nullptr;
    texHandleValid = NEVER;
}

void GradientEdge::ActivateTexDisplay(BOOL on) {
    if (!on) DiscardTexHandle();
}

// The handle is made again only when it is gone or not valid at t. A failure leaves it null, so
// the next call tries again.
DWORD_PTR GradientEdge::GetActiveTexHandle(TimeValue t, TexHandleMaker& maker) {
    if (!texHandle || !texHandleValid.InInterval(t)) {
        DiscardTexHandle();
        BITMAPINFO* dib = GetVPDisplayDIB(t, maker, texHandleValid, FALSE, 0, 0);
        if (dib) texHandle = maker.MakeHandle(dib);
    }
    return texHandle ? texHandle->GetHandle() : 0;
}

BITMAPINFO* GradientEdge::GetVPDisplayDIB(TimeValue t, TexHandleMaker& maker, Interval& valid, BOOL /*mono*/,
                                          int forceW, int forceH) {
    Interval ignored = NEVER;
    Update(t, ignored);
    Bitmap* bitmap = BuildRampBitmap(maker.Size());
    if (!bitmap) return nullptr;
    BITMAPINFO* dib = maker.BitmapToDIB(bitmap, uvGen->SymFlags(), 0, forceW, forceH);
    bitmap->DeleteThis();
    // The picture does not expire with time; it is replaced after DiscardTexHandle, which
    // NotifyRefChanged calls on a change.
    valid = FOREVER;
    return dib;
}

// A square that shows the ramp from left to right.
Bitmap* GradientEdge::BuildRampBitmap(int size) const try {
    const auto side = static_cast<WORD>(size);
    std::vector<BMM_Color_64> row(side);
    float pos = 0;
    for (BMM_Color_64& pixel : row) {
        const AColor color = ramp.ColorAt(pos);
        pixel = {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), kFullChannel};
        // Four pixels sample 0, 0.25, 0.5 and 0.75, so the last one stops a step short of position
        // 1.
        pos += 1.0f / side;
    }

    const BitmapInfo info{"GradientEdgeTemp", side, side, BMM_TRUE_32};
    Bitmap* bitmap = TheManager->Create(&info);
    if (!bitmap) return nullptr;
    for (int y = 0; y < side; ++y) bitmap->PutPixels(0, y, side, row.data());
    return bitmap;
} catch (const std::bad_alloc&) {
    return nullptr;
}
