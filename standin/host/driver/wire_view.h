#pragma once

#include "host/driver/camera.h"
#include "host/viewport.h"
#include "windows/driver/image.h"

namespace standin {

// The host's viewport: a wireframe through a camera, drawn into a picture.
class WireView final : public ViewExp, private GraphicsWindow {
public:
    // At first it looks straight down on the square from -200 to 200.
    WireView();

    void SetCamera(const Camera& view);
    // The pixel nearest to where a point of the world shows.
    IPoint2 Project(Point3 world) const;
    void Clear();
    const Image& Picture() const { return picture; }
    void ClearHits() { closestHit = nullptr; }

    GraphicsWindow* getGW() override { return this; }
    RECT GetDammageRect() override { return {0, 0, camera.width, camera.height}; }
    // The grid has a line at every whole unit.
    Point3 SnapPoint(IPoint2 pixel) override;
    void SnapPreview(IPoint2 pixel) override;
    void LogHit(INode* node, float distance) override;
    INode* GetClosestHit() override { return closestHit; }

private:
    void setTransform(const Matrix3& tm) override { toCamera = tm * camera.worldToCamera; }
    void setColor(ColorType /*type*/, Point3 color) override { lineColor = color; }
    Material* getMaterial() override { return &material; }
    void startSegments() override;
    void segment(const Point3* ends, int visible) override;
    void endSegments() override { canvas.reset(); }
    void triangle(const Point3* corners) override;
    DWORD getRndLimits() override { return limits; }
    void setRndLimits(DWORD newLimits) override { limits = newLimits; }
    void setHitRegion(const HitRegion* region) override { hitRegion = *region; }
    void clearHitCode() override { hit = false; }
    BOOL checkHitCode() override { return hit; }
    float getHitDistance() override { return hitDepth; }

    bool Picking() const { return (limits & GW_PICK) != 0; }
    void TestSegment(Point3 a, Point3 b);
    void NoteHit(float depth);

    Camera camera;
    Image picture;
    CairoContext canvas;  // Between startSegments and endSegments.
    Matrix3 toCamera;
    Point3 lineColor;
    Material material;
    DWORD limits = GW_ILLUM;
    HitRegion hitRegion;
    bool hit = false;
    float hitDepth = 0;
    INode* closestHit = nullptr;
    float closestDistance = 0;
};

}  // namespace standin
