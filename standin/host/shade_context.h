#pragma once

#include "host/color.h"
#include "host/interval.h"
#include "host/point.h"
#include "windows/types.h"

class INode;
class Texmap;

enum RefFrame { REF_CAMERA, REF_WORLD, REF_OBJECT };

// One shading sample. It belongs to the thread that shades it, and is lent for the length of a call.
class ShadeContext {
public:
    BOOL doMaps = TRUE;

    virtual TimeValue CurTime() = 0;
    // May be null.
    virtual INode* Node() = 0;
    virtual BOOL InMtlEditor() = 0;
    // The point being shaded, in camera space.
    virtual Point3 P() = 0;
    // Carries a point from camera space into another.
    virtual Point3 PointTo(Point3 point, RefFrame frame) = 0;
    virtual void SetGBufferID(int id) = 0;

    // One colour for each map, forgotten when the next sample begins.
    virtual BOOL GetCache(Texmap* map, AColor& color) = 0;
    virtual void PutCache(Texmap* map, AColor color) = 0;

protected:
    ~ShadeContext() = default;
};
