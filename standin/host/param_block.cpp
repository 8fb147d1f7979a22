#include "host/param_block.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "host/class_desc.h"
#include "host/keyed_value.h"
#include "host/node.h"
#include "host/param_map.h"

namespace {

// One parameter's storage. Which fields are in use follows from its description.
struct Param {
    const ParamDef* def = nullptr;
    int count = 1;
    std::vector<float> numbers;    // One for each entry.
    standin::KeyedValue animated;  // In their place, when the parameter is animatable.
    int firstRef = 0;              // The block's reference that holds entry 0 of a node parameter.

    ParamType2 Type() const { return base_type(def->type); }
    bool IsNumber() const { return Type() == TYPE_FLOAT || Type() == TYPE_INT || Type() == TYPE_BOOL; }
    bool IsAnimatable() const { return (def->flags & P_ANIMATABLE) != 0; }
    bool IsVariable() const { return (def->flags & P_VARIABLE_SIZE) != 0; }

    int Entry(int index) const {
        assert(!is_tab(def->type) || (index >= 0 && index < count));
        return is_tab(def->type) ? index : 0;
    }

    // The nearest value that the parameter can hold.
    float Limit(float value) const {
        if (Type() == TYPE_BOOL) return value != 0 ? 1 : 0;
        if (def->range) value = std::clamp(value, def->range->low, def->range->high);
        return Type() == TYPE_INT ? std::round(value) : value;
    }

    bool Holds(float value) const { return std::isfinite(value) && Limit(value) == value; }
};

struct StoredKey {
    TimeValue time;
    float value;
};

// A parameter's chunk has the parameter's ID, and holds its numbers, its keys, or a variable table's count.
IOResult SaveParam(const Param& param, ISave* isave) {
    if (param.IsVariable()) return isave->Write(&param.count, sizeof param.count);
    for (const auto& [time, value] : param.animated.keys) {
        const StoredKey key{time, value};
        if (isave->Write(&key, sizeof key) != IO_OK) return IO_ERROR;
    }
    return isave->Write(param.numbers.data(), param.numbers.size() * sizeof(float));
}

bool LoadParam(Param& param, ILoad* iload) {
    if (param.IsVariable()) return iload->Read(&param.count, sizeof param.count) == IO_OK && param.count >= 0;
    while (param.IsAnimatable() && iload->CurChunkLengthRemaining() > 0) {
        StoredKey key{};
        if (iload->Read(&key, sizeof key) != IO_OK || !param.Holds(key.value)) return false;
        param.animated.keys[key.time] = key.value;
    }
    for (float& number : param.numbers) {
        float value = 0;
        if (iload->Read(&value, sizeof value) != IO_OK || !param.Holds(value)) return false;
        number = value;
    }
    return true;
}

class ParamBlock final : public IParamBlock2 {
public:
    explicit ParamBlock(ParamBlockDesc2* desc) : desc(desc) {
        for (const ParamDef& def : desc->params) AddParam(def);
    }

    ParamBlockDesc2* GetDesc() override { return desc; }

    void GetValue(ParamID id, TimeValue t, float& value, Interval& valid, int index) override {
        assert(Find(id).Type() == TYPE_FLOAT);
        value = Number(Find(id), t, valid, index);
    }

    void GetValue(ParamID id, TimeValue t, int& value, Interval& valid, int index) override {
        assert(Find(id).Type() != TYPE_FLOAT);
        value = static_cast<int>(std::lround(Number(Find(id), t, valid, index)));
    }

    void GetValue(ParamID id, TimeValue /*t*/, INode*& value, Interval& /*valid*/, int index) override {
        value = nodes[RefNumber(id, index)];
    }

    BOOL SetValue(ParamID id, TimeValue t, float value, int index) override {
        Param& param = Find(id);
        assert(param.IsNumber());
        if (!std::isfinite(value)) return FALSE;
        (param.IsAnimatable() ? param.animated.keys[t] : param.numbers[param.Entry(index)]) = param.Limit(value);
        NotifyChange(id);
        return TRUE;
    }

    BOOL SetValue(ParamID id, TimeValue t, int value, int index) override {
        return SetValue(id, t, static_cast<float>(value), index);
    }

    BOOL SetValue(ParamID id, TimeValue /*t*/, INode* value, int index) override {
        if (ReplaceReference(RefNumber(id, index), value) == REF_FAIL) return FALSE;
        NotifyChange(id);
        return TRUE;
    }

    int Count(ParamID id) override { return Find(id).count; }

    void SetCount(ParamID id, int count) override {
        assert(Find(id).IsVariable());
        if (std::exchange(Find(id).count, count) != count) NotifyChange(id);
    }

    ParamID LastNotifyParamID() override { return notifying; }

    int NumRefs() override { return static_cast<int>(nodes.size()); }
    RefTargetHandle GetReference(int i) override { return nodes[i]; }
    void SetReference(int i, RefTargetHandle target) override { nodes[i] = static_cast<INode*>(target); }

    RefTargetHandle Clone(RemapDir& remap) override {
        auto* clone = new ParamBlock(desc);
        clone->params = params;
        for (int i = 0; i < NumRefs(); ++i) clone->ReplaceReference(i, remap.CloneRef(nodes[i]));
        BaseClone(this, clone, remap);
        return clone;
    }

    IOResult Save(ISave* isave) override {
        for (const Param& param : params) {
            if (!param.IsNumber() && !param.IsVariable()) continue;
            if (WriteChunk(isave, param.def->id, [&] { return SaveParam(param, isave); }) != IO_OK) return IO_ERROR;
        }
        return IO_OK;
    }

    IOResult Load(ILoad* iload) override {
        return ForEachChunk(iload, [&](ChunkID id) {
            const auto param = static_cast<ParamID>(id);
            return !desc->FindParam(param) || LoadParam(Find(param), iload) ? IO_OK : IO_ERROR;
        });
    }

private:
    void AddParam(const ParamDef& def) {
        Param& param = params.emplace_back();
        param.def = &def;
        if (is_tab(def.type)) param.count = def.tableSize;
        if (param.IsAnimatable()) {
            assert(param.IsNumber() && !is_tab(def.type));
            param.animated.keys[0] = def.defaultValue;
        } else if (param.IsNumber()) {
            param.numbers.assign(param.count, def.defaultValue);
        } else if (param.Type() == TYPE_INODE) {
            param.firstRef = NumRefs();
            nodes.resize(nodes.size() + param.count);
        }
    }

    Param& Find(ParamID id) {
        const ParamDef* def = desc->FindParam(id);
        assert(def);
        return params[def - desc->params.data()];
    }

    static float Number(const Param& param, TimeValue t, Interval& valid, int index) {
        assert(param.IsNumber());
        return param.IsAnimatable() ? param.animated.At(t, valid) : param.numbers[param.Entry(index)];
    }

    int RefNumber(ParamID id, int index) {
        const Param& param = Find(id);
        assert(param.Type() == TYPE_INODE);
        return param.firstRef + param.Entry(index);
    }

    // A dependent may write the block while it is told, so the calls nest.
    void NotifyChange(ParamID id) {
        const ParamID outer = std::exchange(notifying, id);
        NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
        notifying = outer;
    }

    ParamBlockDesc2* desc;
    std::vector<Param> params;  // In the order of the description.
    std::vector<INode*> nodes;  // The block's references.
    ParamID notifying = -1;
};

}  // namespace

ParamBlockDesc2::ParamBlockDesc2(BlockID id, const char* name, ClassDesc2* cd, int flags, int refNo,
                                 std::vector<ParamMapDef> maps, std::vector<ParamDef> params)
    : id(id), name(name), cd(cd), flags(flags), refNo(refNo), maps(std::move(maps)), params(std::move(params)) {
    cd->blockDescs.push_back(this);
}

const ParamDef* ParamBlockDesc2::FindParam(ParamID param) const {
    const auto def = std::find_if(params.begin(), params.end(), [&](const ParamDef& d) { return d.id == param; });
    return def != params.end() ? &*def : nullptr;
}

const ParamDef* ParamBlockDesc2::FindParam(std::string_view paramName) const {
    const auto def = std::find_if(params.begin(), params.end(), [&](const ParamDef& d) { return d.name == paramName; });
    return def != params.end() ? &*def : nullptr;
}

void ParamBlockDesc2::InvalidateUI() {
    for (IParamMap2* map : openMaps) map->Invalidate();
}

void ClassDesc2::MakeAutoParamBlocks(ReferenceMaker* owner) {
    for (ParamBlockDesc2* desc : blockDescs) {
        if (desc->flags & P_AUTO_CONSTRUCT) owner->ReplaceReference(desc->refNo, new ParamBlock(desc));
    }
}
