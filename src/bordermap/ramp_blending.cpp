// From a position on the ramp to a colour or a bump.
//
// A span runs from one marker to the next. It does not start from its left marker's colour, but from the ramp's own
// colour a step further left, so an evaluation works its way back through the markers before it.
#include <algorithm>
#include <cmath>
#include <span>

#include "bordermap/gradient_ramp.h"
#include "host/texmap.h"

namespace {

using Markers = std::span<const RampMarker>;

constexpr float kStepLeft = 0.01f;

template <typename Value>
Value Blend(Value a, Value b, float t) {
    return a * (1 - t) + b * t;
}

// The exponential from -2 to 1, scaled to rise by 1 over that stretch.
float ExponentialCurve(float u) { return std::exp(3 * u - 2) / (std::exp(1.0f) - std::exp(-2.0f)); }

// How far the blend from prev to cur has come at x.
float SpanWeight(const RampMarker& prev, const RampMarker& cur, float x) {
    const float t = (x - prev.pos) / (cur.pos - prev.pos);
    return Blend(RampFalloff(1 - t, prev.outType), 1 - RampFalloff(t, cur.inType), t);
}

float SpanOpacity(const RampMarker& cur) { return 1 - Intensity(cur.transpColor); }

AColor DisplayColor(Markers markers, float x) {
    const auto cur = std::find_if(markers.begin(), markers.end(), [&](const RampMarker& m) { return m.pos > x; });
    if (cur == markers.end()) return markers.back().baseColor;
    if (cur == markers.begin()) return cur->baseColor;

    const RampMarker& prev = cur[-1];
    const AColor left = DisplayColor({markers.begin(), cur}, prev.pos - kStepLeft);
    return Blend(left, Blend(left, cur->baseColor, SpanWeight(prev, *cur, x)), SpanOpacity(*cur));
}

// valueOf gives a marker's own colour or bump.
template <typename ValueOf>
auto RenderValue(Markers markers, float x, ShadeContext& sc, const ValueOf& valueOf) {
    x = Clamp01(x);
    const auto cur = std::find_if(markers.begin(), markers.end(), [&](const RampMarker& m) { return m.pos >= x; });
    if (cur == markers.end()) return valueOf(markers.back());
    if (cur == markers.begin() || cur->pos - x < kRampResolution) return valueOf(*cur);

    const RampMarker& prev = cur[-1];
    const auto left = RenderValue({markers.begin(), cur}, prev.pos - kStepLeft, sc, valueOf);
    const float prevTransparency = prev.GetTransparency(sc);
    const float curTransparency = cur->GetTransparency(sc);
    const auto right = valueOf(*cur);
    const float weight = SpanWeight(prev, *cur, x);

    // Unequal transparencies bend the blend towards one end; equal ones cancel.
    const auto nearLeft = Blend(left, Blend(right, left, curTransparency), weight);
    const auto nearRight = Blend(Blend(left, right, prevTransparency), right, weight);
    return Blend(left, Blend(nearLeft, nearRight, weight), SpanOpacity(*cur));
}

}  // namespace

float RampFalloff(float u, FalloffType type) {
    const auto fallen = [](float drop) { return std::clamp(1 - drop, 0.0f, 1.0f); };
    switch (type) {
        case FalloffType::Exponential:
            return fallen(ExponentialCurve(u));
        case FalloffType::Gamma:
            return fallen(std::sqrt(u));
        case FalloffType::Solid:
            return 0;
        case FalloffType::NO:
            return 1;
        default:
            return fallen(u);
    }
}

AColor RampMarker::GetColor(ShadeContext& sc) const {
    return useBaseMap && baseMap ? baseMap->EvalColor(sc) : baseColor;
}

float RampMarker::GetTransparency(ShadeContext& sc) const {
    return useTranspMap && transpMap ? 1 - Intensity(transpMap->EvalColor(sc)) : 1;
}

Point3 RampMarker::GetNormalPerturb(ShadeContext& sc, Point3 direction) const {
    if (useBaseMap && baseMap) return baseMap->EvalNormalPerturb(sc);
    const float height = Intensity(baseColor);
    return direction * height + Point3{0, 0, height};
}

AColor GradientRampData::ColorAt(float x) const { return DisplayColor(markers, x); }

AColor GradientRampData::EvalColor(float x, ShadeContext& sc) const {
    return RenderValue(markers, x, sc, [&](const RampMarker& marker) { return marker.GetColor(sc); });
}

Point3 GradientRampData::EvalNormalPerturb(float x, ShadeContext& sc, Point3 direction) const {
    return RenderValue(markers, x, sc,
                       [&](const RampMarker& marker) { return marker.GetNormalPerturb(sc, direction); });
}
