// Parameter blocks: an object's settings, which the host builds, stores, saves and shows from a static description.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/custom_controls.h"
#include "host/reference.h"

class ClassDesc2;
class INode;
class IParamMap2;
class ParamMap2UserDlgProc;

using ParamID = short;
using MapID = short;

enum ParamType2 {
    TYPE_FLOAT = 0x00,
    TYPE_INT = 0x01,
    TYPE_BOOL = 0x04,
    TYPE_TEXMAP = 0x0F,
    TYPE_INODE = 0x11,
    TYPE_REFTARG = 0x12,
    TYPE_TAB = 0x800,
    TYPE_FLOAT_TAB = TYPE_FLOAT | TYPE_TAB,
    TYPE_INT_TAB = TYPE_INT | TYPE_TAB,
    TYPE_TEXMAP_TAB = TYPE_TEXMAP | TYPE_TAB,
    TYPE_INODE_TAB = TYPE_INODE | TYPE_TAB,
};

constexpr bool is_tab(ParamType2 type) { return (type & TYPE_TAB) != 0; }
constexpr ParamType2 base_type(ParamType2 type) { return static_cast<ParamType2>(type & ~TYPE_TAB); }

// Flags of a parameter.
constexpr int P_ANIMATABLE = 0x01;
constexpr int P_COMPUTED_NAME = 0x08;
constexpr int P_OWNERS_REF = 0x40;  // The value is the owner's reference refNo, and the block does not store it.
constexpr int P_VARIABLE_SIZE = 0x80;

// Flags of a block.
constexpr int P_AUTO_CONSTRUCT = 0x02;
constexpr int P_AUTO_UI = 0x04;
constexpr int P_MULTIMAP = 0x20;

enum ControlType2 { TYPE_NO_CONTROL, TYPE_SPINNER, TYPE_SINGLECHEKBOX, TYPE_RADIO, TYPE_PICKNODEBUTTON };

// The controls that a parameter map keeps in step with a parameter.
struct ParamUI {
    ControlType2 type = TYPE_NO_CONTROL;
    MapID map = 0;
    std::vector<int> controls{};  // A spinner's edit and arrows; radio buttons in the order of their values; else one.
    EditSpinnerType editType = EDITTYPE_INT;
    float scale = SPIN_AUTOSCALE;
};

struct ParamRange {
    float low;
    float high;

    bool Contains(float value) const { return value >= low && value <= high; }
};

// Whole numbers are described as floats too; every one in use is exact there.
struct ParamDef {
    ParamID id = 0;
    const char* name = "";
    ParamType2 type = TYPE_FLOAT;
    int tableSize = 0;
    int flags = 0;
    int localName = 0;  // A string-table entry, or 0.
    float defaultValue = 0;
    std::optional<ParamRange> range{};
    int refNo = 0;
    ParamUI ui{};
};

// A rollout.
struct ParamMapDef {
    MapID id = 0;
    int dialogTemplate = 0;
    int title = 0;  // A string-table entry.
    ParamMap2UserDlgProc* dlgProc = nullptr;
};

// A static object, constructed after its class descriptor.
class ParamBlockDesc2 {
public:
    // refNo is the owner's reference that holds a block of this kind.
    ParamBlockDesc2(BlockID id, const char* name, ClassDesc2* cd, int flags, int refNo, std::vector<ParamMapDef> maps,
                    std::vector<ParamDef> params);

    // Null when there is no such parameter.
    const ParamDef* FindParam(ParamID param) const;
    const ParamDef* FindParam(std::string_view paramName) const;

    // Has the open rollouts show the block's values again.
    void InvalidateUI();
    // Gives an open rollout its procedure, which at once gets WM_INITDIALOG, and DeleteThis when the rollout closes.
    void SetUserDlgProc(MapID map, ParamMap2UserDlgProc* dlgProc);

    const BlockID id;
    const char* const name;
    ClassDesc2* const cd;
    const int flags;
    const int refNo;
    const std::vector<ParamMapDef> maps;
    const std::vector<ParamDef> params;

    std::vector<IParamMap2*> openMaps;  // Kept by the host's parameter maps.
};

// The parameter must exist and have the type asked for (TYPE_BOOL counts as a whole number), and a table's index must
// be below its count; a single value ignores the index. Every write sends REFMSG_CHANGE to the block's dependents.
class IParamBlock2 : public ReferenceTarget {
public:
    SClass_ID SuperClassID() override { return PARAMETER_BLOCK2_CLASS_ID; }

    virtual ParamBlockDesc2* GetDesc() = 0;
    BlockID ID() { return GetDesc()->id; }

    // A read narrows `valid` to the times around t at which the value is the same.
    virtual void GetValue(ParamID id, TimeValue t, float& value, Interval& valid, int index = 0) = 0;
    virtual void GetValue(ParamID id, TimeValue t, int& value, Interval& valid, int index = 0) = 0;
    virtual void GetValue(ParamID id, TimeValue t, INode*& value, Interval& valid, int index = 0) = 0;
    float GetFloat(ParamID id, TimeValue t = 0, int index = 0) { return Get<float>(id, t, index); }
    int GetInt(ParamID id, TimeValue t = 0, int index = 0) { return Get<int>(id, t, index); }
    INode* GetINode(ParamID id, TimeValue t = 0, int index = 0) { return Get<INode*>(id, t, index); }

    // A number is limited to the parameter's range. Written to an animatable parameter at a time other than 0, it
    // becomes a key, and the value runs linearly from key to key. A number that is not finite and a node that would
    // close a cycle are refused: the answer is FALSE and nothing changes.
    virtual BOOL SetValue(ParamID id, TimeValue t, float value, int index = 0) = 0;
    virtual BOOL SetValue(ParamID id, TimeValue t, int value, int index = 0) = 0;
    virtual BOOL SetValue(ParamID id, TimeValue t, INode* value, int index = 0) = 0;

    virtual int Count(ParamID id) = 0;
    // Only for a table of the owner's references that has P_VARIABLE_SIZE.
    virtual void SetCount(ParamID id, int count) = 0;
    // While the block is sending REFMSG_CHANGE, the parameter that changed; else -1.
    virtual ParamID LastNotifyParamID() = 0;

private:
    template <typename Value>
    Value Get(ParamID id, TimeValue t, int index) {
        Value value{};
        Interval valid = FOREVER;
        GetValue(id, t, value, valid, index);
        return value;
    }
};
