/*
 * Turns the splines picked in each slot into chains of frames, and those into outlines.
 * CollectStrips clears the lines of repeated points before it frames them, because a frame takes
 * its directions from its neighbours, which must lie apart in plan. StripOutline then shifts the
 * frames sideways along perp and takes the points to the terrain's space.
 */
#include "generation/strips.h"

#include "common/geometry.h"
#include "common/terrain_params.h"
#include "generation/shape_lines.h"

namespace {

constexpr Point3 kUp{0, 0, 1};
// A corner whose sine is smaller is a straight run or a full turn back, and has no usable bisector.
constexpr float kStraightSine = 0.0001f;

// A segment without length in plan has no direction, and would pinch the strip to nothing at its ends. Of points that
// repeat, the one stays from which the line goes on.
PolyLine WithoutRepeats(const PolyLine& line) {
    const auto coincide = [](PolyPt a, PolyPt b) { return MakePoint2(a.p) == MakePoint2(b.p); };
    PolyLine result{{}, line.IsClosed()};
    for (const PolyPt point : line.pts) {
        // Left out before the comparison, so the points on either side join up directly.
        if (!IsFinite(point.p)) continue;
        if (!result.pts.empty() && coincide(result.pts.back(), point)) result.pts.pop_back();
        result.Append(point);
    }
    // A closed line A, B, A becomes A, B. A single point coincides with itself, which leaves the
    // line empty.
    if (result.IsClosed() && !result.pts.empty() && coincide(result.pts.front(), result.pts.back())) {
        result.pts.pop_back();
    }
    return result;
}

Point3 LevelDirection(Point3 from, Point3 to) { return Normalize(Point3{to.x - from.x, to.y - from.y, 0}); }

VertexFrame PolyLineVertexFrame(const PolyLine& line, std::size_t i) {
    const std::size_t count = line.pts.size();
    const bool isStart = !line.IsClosed() && i == 0;
    const bool isEnd = !line.IsClosed() && i == count - 1;
    const Point3 position = line.pts[i].p;
    const Point3 back = LevelDirection(position, line.pts[(i + count - 1) % count].p);
    const Point3 ahead = isEnd ? -back : LevelDirection(position, line.pts[(i + 1) % count].p);
    const Point3 right = Normalize(CrossProd(ahead, kUp));
    // At an open start, `back` wraps round to the last point and means nothing, so isStart is
    // tested first. At an open end, `ahead` is the reverse of `back`, so the sine is zero and
    // `right` serves.
    if (isStart || Length(CrossProd(back, ahead)) < kStraightSine) return {position, ahead, right, right};

    const Point3 bisector = Normalize(back + ahead);
    // Going east and then north, the bisector points north-west and is flipped to south-east, the
    // side of `right`. It keeps unit length, so at this corner an offset of 10 lies only about 7.1
    // from either segment.
    return {position, ahead, right, DotProd(bisector, right) < 0 ? -bisector : bisector};
}

StripLine FramesOf(const PolyLine& line) {
    if (line.pts.size() < 2) return {};
    StripLine frames;
    for (std::size_t i = 0; i < line.pts.size(); ++i) frames.push_back(PolyLineVertexFrame(line, i));
    // The indices wrap for a closed line, so the first frame already halves the corner with the
    // last segment.
    if (line.IsClosed()) frames.push_back(frames.front());
    return frames;
}

PolyLine OffsetLine(const StripLine& line, float offset, const Matrix3& tm) {
    PolyLine result;
    for (const VertexFrame& frame : line) {
        if (const Point3 point = (frame.position + frame.perp * offset) * tm; IsFinite(point)) result.Append({point});
    }
    return result;
}

}  // namespace

std::vector<Strip> CollectStrips(IParamBlock2* pblock) {
    std::vector<Strip> strips;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A mapping width of 0 becomes 0.001, and halfWidth 0.0005, since the mapping divides by
        // it. The zone is never a divisor and may stay 0.
        Strip strip{.lines = {},
                    .channel = pblock->GetInt(kStripChannel, 0, slot),
                    .halfWidth = NonZeroWidth(pblock->GetFloat(kStripWidth, 0, slot)) / 2,
                    .halfZone = pblock->GetFloat(kStripZone, 0, slot) / 2,
                    .angle = pblock->GetFloat(kStripAngle, 0, slot) * DEG_TO_RAD};
        for (const PolyLine& line : WorldLinesOf(pblock->GetINode(kStripNode, 0, slot))) {
            strip.lines.push_back(FramesOf(WithoutRepeats(line)));
        }
        // A line too short for a segment is kept as an empty one, so only a node without lines
        // drops its slot.
        if (!strip.lines.empty()) strips.push_back(std::move(strip));
    }
    return strips;
}

PolyShape StripOutline(const std::vector<Strip>& strips, const Matrix3& worldToTerrain) {
    PolyShape outline;
    for (const Strip& strip : strips) {
        for (const StripLine& line : strip.lines) {
            for (const float offset : {strip.halfZone, -strip.halfZone, strip.halfWidth, -strip.halfWidth}) {
                outline.Append(OffsetLine(line, offset, worldToTerrain));
            }
        }
    }
    return outline;
}
