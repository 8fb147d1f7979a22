// Scene objects, and the modifiers that change them on their way through a node's pipeline.
#pragma once

#include <vector>

#include "host/box.h"
#include "host/matrix.h"
#include "host/reference.h"

class CreateMouseCallBack;
class INode;
class ISubObjType;
class Mesh;
class ModContext;
class Object;
class View;
class ViewExp;
struct PolyShape;

constexpr Class_ID triObjectClassID{0x09, 0};
constexpr Class_ID mapObjectClassID{0x0A, 0};  // Anything that can carry map channels.
constexpr Class_ID polyObjectClassID{0x0B, 0};
constexpr Class_ID genericShapeClassID{0x0C, 0};
constexpr Class_ID splineShapeClassID{0x0D, 0};

// The channels of an object, by number and as a mask.
constexpr int TOPO_CHAN_NUM = 0;
constexpr int GEOM_CHAN_NUM = 1;
using ChannelMask = DWORD;
constexpr ChannelMask OBJ_CHANNELS = 0x23FF;

// The result of an evaluation. The object is lent: it lasts until what was evaluated changes or is evaluated for
// another time.
struct ObjectState {
    Object* obj = nullptr;
};

// What objects and modifiers have in common.
class BaseObject : public ReferenceTarget {
public:
    virtual const char* GetObjectName() { return "Object"; }
    // Null for what is not placed with the mouse. The callback stays the module's.
    virtual CreateMouseCallBack* GetCreateMouseCallBack() { return nullptr; }
    // A level, such as vertex or face, at which the user can edit it. Null when it has no such level.
    virtual ISubObjType* GetSubObjType(int /*i*/) { return nullptr; }
    // Before and after the node's modifier stack is replaced by its result.
    virtual void NotifyPreCollapse(INode* /*node*/) {}
    virtual void NotifyPostCollapse(INode* /*node*/) {}

    virtual int Display(TimeValue /*t*/, INode* /*node*/, ViewExp* /*vpt*/, int /*flags*/) { return 0; }
    // Answers 1 for a hit.
    virtual int HitTest(TimeValue /*t*/, INode* /*node*/, int /*type*/, int /*crossing*/, int /*flags*/,
                        IPoint2* /*point*/, ViewExp* /*vpt*/) {
        return 0;
    }
    virtual void GetWorldBoundBox(TimeValue /*t*/, INode* /*node*/, ViewExp* /*vpt*/, Box3& box) { box.Init(); }
    virtual void GetLocalBoundBox(TimeValue /*t*/, INode* /*node*/, ViewExp* /*vpt*/, Box3& box) { box.Init(); }

    // The forms that the host calls for a modifier's gizmo.
    virtual int Display(TimeValue /*t*/, INode* /*node*/, ViewExp* /*vpt*/, int /*flags*/, ModContext* /*mc*/) {
        return 0;
    }
    virtual void GetWorldBoundBox(TimeValue /*t*/, INode* /*node*/, ViewExp* /*vpt*/, Box3& box, ModContext* /*mc*/) {
        box.Init();
    }
};

class Object : public BaseObject {
public:
    virtual ObjectState Eval(TimeValue /*t*/) { return {this}; }
    // The host asks for this whenever it evaluates the object's node.
    virtual Interval ObjectValidity(TimeValue /*t*/) { return validity; }
    // Narrows the validity on behalf of a channel.
    void UpdateValidity(int /*channel*/, Interval valid) { validity &= valid; }
    // The prefix of a new node's name.
    virtual void InitNodeName(CStr& name) { name = GetObjectName(); }

    virtual int CanConvertToType(Class_ID type) { return type == ClassID(); }
    // Null when it cannot. An answer other than this object is new, and the caller ends it with DeleteThis.
    virtual Object* ConvertToType(TimeValue /*t*/, Class_ID type) { return type == ClassID() ? this : nullptr; }
    virtual Class_ID PreferredCollapseType() { return {}; }
    // Appends the editable types that the object can become.
    virtual void GetCollapseTypes(std::vector<Class_ID>& types, std::vector<CStr>& names);

    virtual void GetDeformBBox(TimeValue /*t*/, Box3& box, Matrix3* /*tm*/, BOOL /*useSel*/) { box.Init(); }
    virtual BOOL PolygonCount(TimeValue /*t*/, int& /*numFaces*/, int& /*numVerts*/) { return FALSE; }
    virtual BOOL IsMappable() { return FALSE; }
    virtual int NumMapChannels() { return 0; }
    virtual int NumMapsUsed() { return 0; }

private:
    Interval validity = FOREVER;
};

// An object that renders.
class GeomObject : public Object {
public:
    SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }

    // The caller deletes the mesh if needDelete comes back TRUE. The view may be null.
    virtual Mesh* GetRenderMesh(TimeValue t, INode* node, View* view, BOOL& needDelete) = 0;
};

// As a step count: the shape's own interpolation.
constexpr int PSHAPE_BUILTIN_STEPS = -2;

class ShapeObject : public Object {
public:
    SClass_ID SuperClassID() override { return SHAPE_CLASS_ID; }

    virtual void MakePolyShape(TimeValue t, PolyShape& shape, int steps, BOOL optimize) = 0;
};

// What a modifier keeps for one of the objects that it is applied to.
class ModContext {};

class Modifier : public BaseObject {
public:
    // The type that the host converts the object to before ModifyObject.
    virtual Class_ID InputType() = 0;
    virtual ChannelMask ChannelsUsed() = 0;
    virtual ChannelMask ChannelsChanged() = 0;
    virtual BOOL ChangeTopology() { return TRUE; }
    // The times around t for which the host may keep the result.
    virtual Interval LocalValidity(TimeValue t) = 0;
    // What lies below it in the stack has changed.
    virtual void NotifyInputChanged(Interval /*times*/, PartID /*part*/, RefMessage /*message*/, ModContext* /*mc*/) {}
    // Changes os->obj, the pipeline's own copy, in place. The node may be null.
    virtual void ModifyObject(TimeValue t, ModContext& mc, ObjectState* os, INode* node) = 0;
};

// A modifier that works in world space.
class WSModifier : public Modifier {
public:
    SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
};
