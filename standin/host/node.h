#pragma once

#include "host/object.h"

struct Material;

// An object's place in the scene. The scene owns its nodes; deleting one empties every reference to it.
class INode : public ReferenceTarget {
public:
    SClass_ID SuperClassID() override { return BASENODE_CLASS_ID; }

    // Never 0, and never used again for another node.
    virtual ULONG GetHandle() = 0;
    virtual const char* GetName() = 0;
    virtual BOOL Selected() = 0;
    virtual COLORREF GetWireColor() = 0;
    virtual Material* Mtls() = 0;
    virtual int NumMtls() = 0;

    virtual int NumberOfChildren() = 0;
    virtual INode* GetChildNode(int i) = 0;

    // The object itself or, under a modifier, the host's object that stands for both. Null only for the root.
    virtual Object* GetObjectRef() = 0;
    // From the object's space to the world.
    virtual Matrix3 GetObjectTM(TimeValue t) = 0;
    // The end of the node's pipeline. Rendering threads may call this for the time being rendered, which the renderer
    // has evaluated before it starts them.
    virtual ObjectState EvalWorldState(TimeValue t) = 0;
};
