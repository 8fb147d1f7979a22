// Drawing and hit testing in a viewport. The host lends these objects for the length of a call.
#pragma once

#include "host/matrix.h"
#include "windows/types.h"

class INode;

// Flags of Display.
constexpr int USE_DAMAGE_RECT = 0x1;
constexpr int DISP_SHOWSUBOBJECT = 0x2;

// Flags of Mesh::render and PolyShape::Render.
constexpr int COMP_ALL = 0xFF;
constexpr int COMP_OBJSELECTED = 0x100;

// The type and a flag of HitTest.
constexpr int HITTYPE_POINT = 1;
constexpr int HIT_ABORTONHIT = 0x8;

// Rendering limits. With GW_PICK, nothing is drawn: what would be is tested against the hit region instead.
constexpr DWORD GW_ILLUM = 0x2;
constexpr DWORD GW_PICK = 0x1000;

enum ColorType { LINE_COLOR };

// Colours of the user interface.
constexpr int COLOR_SELECTION = 0;
constexpr int COLOR_SEL_GIZMOS = 25;
Point3 GetUIColor(int which);

// How a node looks in a viewport.
struct Material {
    Point3 Kd;
};

// The pixels within epsilon of a point.
struct HitRegion {
    IPoint2 point;
    int epsilon = 0;
};

inline void MakeHitRegion(HitRegion& region, int /*type*/, int /*crossing*/, int epsilon, const IPoint2* point) {
    region = {*point, epsilon};
}

class GraphicsWindow {
public:
    // From the space of the points that follow to the world.
    virtual void setTransform(const Matrix3& tm) = 0;
    virtual void setColor(ColorType type, Point3 color) = 0;
    virtual Material* getMaterial() = 0;

    // Segments, of two points each, come between startSegments and endSegments.
    virtual void startSegments() = 0;
    virtual void segment(const Point3* ends, int visible) = 0;
    virtual void endSegments() = 0;
    // Three corners. The views are wireframes, so a triangle shows only to a hit test.
    virtual void triangle(const Point3* corners) = 0;

    virtual DWORD getRndLimits() = 0;
    virtual void setRndLimits(DWORD limits) = 0;
    virtual void setHitRegion(const HitRegion* region) = 0;
    virtual void clearHitCode() = 0;
    virtual BOOL checkHitCode() = 0;
    // The depth of the nearest hit of the last test that had one; smaller is nearer.
    virtual float getHitDistance() = 0;

protected:
    ~GraphicsWindow() = default;
};

class ViewExp {
public:
    virtual GraphicsWindow* getGW() = 0;
    // The pixels that need drawing again.
    virtual RECT GetDammageRect() = 0;

    // The point of the ground plane under a pixel, snapped to the grid.
    virtual Point3 SnapPoint(IPoint2 pixel) = 0;
    // Shows where SnapPoint would land.
    virtual void SnapPreview(IPoint2 pixel) = 0;

    virtual void LogHit(INode* node, float distance) = 0;
    // The nearest node of the last pick, or null.
    virtual INode* GetClosestHit() = 0;

protected:
    ~ViewExp() = default;
};

// Messages and answers of a creation callback.
constexpr int MOUSE_ABORT = 0;
constexpr int MOUSE_POINT = 1;
constexpr int MOUSE_MOVE = 2;
constexpr int MOUSE_FREEMOVE = 6;

constexpr int CREATE_ABORT = -1;
constexpr int CREATE_STOP = 0;
constexpr int CREATE_CONTINUE = 1;

// Places a new object with the mouse.
class CreateMouseCallBack {
public:
    virtual ~CreateMouseCallBack() = default;

    // `point` counts the clicks so far, and `mat` becomes the new node's transform.
    virtual int proc(ViewExp* vpt, int msg, int point, int flags, IPoint2 m, Matrix3& mat) = 0;
};
