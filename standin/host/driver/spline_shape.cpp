/*
 * Stores a shape as one chunk for each line, reads it back, and draws, picks and measures it for a
 * viewport. The chunk's ID says whether the line is closed and its length gives the number of
 * points, so neither is written as data. HitTest hands Display to Touches, so picking goes through
 * the same drawing code as the screen.
 */
#include "host/driver/spline_shape.h"

#include <algorithm>

#include "host/driver/node_drawing.h"

namespace standin {
namespace {

// A chunk for each line, holding its points.
constexpr ChunkID kOpenLineChunk = 0x0100;
constexpr ChunkID kClosedLineChunk = 0x0101;

}  // namespace

IOResult SplineShape::Save(ISave* isave) {
    for (const PolyLine& line : shape.lines) {
        // The points are written as they lie in memory, so a change to the layout of PolyPt
        // changes the file format.
        const auto write = [&] { return isave->Write(line.pts.data(), line.pts.size() * sizeof(PolyPt)); };
        if (WriteChunk(isave, line.closed ? kClosedLineChunk : kOpenLineChunk, write) != IO_OK) return IO_ERROR;
    }
    return IO_OK;
}

IOResult SplineShape::Load(ILoad* iload) {
    shape.NewShape();
    return ForEachChunk(iload, [&](ChunkID id) {
        if (id != kOpenLineChunk && id != kClosedLineChunk) return IO_OK;
        const ULONG length = iload->CurChunkLengthRemaining();
        PolyLine line{std::vector<PolyPt>(length / sizeof(PolyPt)), id == kClosedLineChunk};
        // The remainder must be tested before the read: the vector's size was rounded down, so an
        // uneven length would run past its end.
        if (length % sizeof(PolyPt) != 0 || iload->Read(line.pts.data(), length) != IO_OK) return IO_ERROR;
        if (!std::all_of(line.pts.begin(), line.pts.end(), [](PolyPt pt) { return IsFinite(pt.p); })) return IO_ERROR;
        shape.Append(std::move(line));
        return IO_OK;
    });
}

int SplineShape::Display(TimeValue t, INode* node, ViewExp* vpt, int /*flags*/) {
    shape.Render(BeginNode(t, node, vpt), node->Mtls(), nullptr, COMP_ALL, node->NumMtls());
    return 0;
}

int SplineShape::HitTest(TimeValue t, INode* node, int /*type*/, int /*crossing*/, int /*flags*/, IPoint2* point,
                         ViewExp* vpt) {
    return Touches(vpt->getGW(), RegionAround(*point), [&] { Display(t, node, vpt, 0); });
}

void SplineShape::GetWorldBoundBox(TimeValue t, INode* node, ViewExp* /*vpt*/, Box3& box) {
    const Matrix3 tm = node->GetObjectTM(t);
    box.Init();
    for (const PolyLine& line : shape.lines) {
        // Points are transformed one by one, which keeps the box tight under a rotation. Without
        // points it stays as Init left it.
        for (const PolyPt point : line.pts) box += point.p * tm;
    }
}

}  // namespace standin
