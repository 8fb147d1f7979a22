// The root of the host's class hierarchy, and the identity of a class.
#pragma once

#include <string>

#include "windows/types.h"

class IObjParam;
class IParamBlock2;

using CStr = std::string;
using BlockID = short;

struct Class_ID {
    ULONG a = 0;
    ULONG b = 0;

    bool operator==(const Class_ID&) const = default;
};

// The family of a class, which says what it derives from.
using SClass_ID = ULONG;
constexpr SClass_ID BASENODE_CLASS_ID = 0x001;          // INode
constexpr SClass_ID GEN_DERIVOB_CLASS_ID = 0x002;       // An Object under a modifier.
constexpr SClass_ID GEOMOBJECT_CLASS_ID = 0x010;        // GeomObject
constexpr SClass_ID SHAPE_CLASS_ID = 0x040;             // ShapeObject
constexpr SClass_ID PARAMETER_BLOCK2_CLASS_ID = 0x082;  // IParamBlock2
constexpr SClass_ID WSM_CLASS_ID = 0x820;               // WSModifier
constexpr SClass_ID TEXMAP_CLASS_ID = 0xC10;            // Texmap
constexpr SClass_ID UVGEN_CLASS_ID = 0xC20;             // UVGen
constexpr SClass_ID TEXOUTPUT_CLASS_ID = 0xC40;         // TextureOutput

constexpr DWORD A_MOD_BEING_EDITED = 0x40;

// Unless a function says otherwise, it is called on the user-interface thread and lets no exception escape.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() = default;

    // Frees the object. It must hold no reference and have no dependent by then; see ReferenceTarget::DeleteMe.
    virtual void DeleteThis() { delete this; }

    virtual Class_ID ClassID() { return {}; }
    virtual SClass_ID SuperClassID() { return 0; }
    virtual BOOL IsSubClassOf(Class_ID id) { return id == ClassID(); }
    virtual void GetClassName(CStr& name) { name.clear(); }

    // The command panel edits one object at a time. The interface stays valid until EndEditParams returns.
    virtual void BeginEditParams(IObjParam* /*ip*/, ULONG /*flags*/, Animatable* /*prev*/) {}
    virtual void EndEditParams(IObjParam* /*ip*/, ULONG /*flags*/, Animatable* /*next*/) {}

    // The parts that an animation editor lists.
    virtual int NumSubs() { return 0; }
    virtual Animatable* SubAnim(int /*i*/) { return nullptr; }
    virtual CStr SubAnimName(int /*i*/) { return {}; }
    virtual int SubNumToRefNum(int /*i*/) { return -1; }

    virtual int NumParamBlocks() { return 0; }
    virtual IParamBlock2* GetParamBlock(int /*i*/) { return nullptr; }
    virtual IParamBlock2* GetParamBlockByID(BlockID /*id*/) { return nullptr; }

    void SetAFlag(DWORD mask) { aflag |= mask; }
    void ClearAFlag(DWORD mask) { aflag &= ~mask; }
    bool TestAFlag(DWORD mask) const { return (aflag & mask) != 0; }

private:
    DWORD aflag = 0;
};
