#pragma once

#include <utility>
#include <vector>

#include "host/matrix.h"
#include "host/shade_context.h"

namespace standin {

// Shades one point of a node after another, on one thread.
class SampleContext final : public ShadeContext {
public:
    bool inMtlEditor = false;
    int gbufID = 0;  // What a map has asked for since the sample began.

    // The node may be null.
    SampleContext(INode* node, TimeValue time, const Matrix3& worldToCamera = {});

    // Begins the next sample, at a point in the node's object space.
    SampleContext& At(Point3 objectPoint);

    TimeValue CurTime() override { return time; }
    INode* Node() override { return node; }
    BOOL InMtlEditor() override { return inMtlEditor; }
    Point3 P() override { return cameraPoint; }
    Point3 PointTo(Point3 point, RefFrame frame) override;
    void SetGBufferID(int id) override { gbufID = id; }
    BOOL GetCache(Texmap* map, AColor& color) override;
    void PutCache(Texmap* map, AColor color) override { colors.emplace_back(map, color); }

private:
    INode* node;
    TimeValue time;
    Matrix3 objectToCamera;
    Matrix3 cameraToWorld;
    Matrix3 cameraToObject;
    Point3 cameraPoint;
    std::vector<std::pair<Texmap*, AColor>> colors;
};

}  // namespace standin
