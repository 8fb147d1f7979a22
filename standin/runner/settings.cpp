/*
 * Applies the values of a JSON description to a transform and to a parameter block. A parameter is
 * found by its name, its type decides whether the value is read as a number or as a node's name,
 * and a table is filled slot by slot. Values are checked before they are set, and a fault is
 * passed up with its key. Parameters that were set before a fault keep their new values.
 */
#include "runner/settings.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace standin {
namespace {

Fault ReadFloat(const Json& value, float& number) {
    if (!value.is_number()) return Fault("expected a number");
    // Compared as a double, because converting a value beyond the range of a float is undefined.
    // 1e39 is refused here.
    if (std::abs(value.get<double>()) > std::numeric_limits<float>::max()) return Fault(value.dump() + " is too large");
    number = value.get<float>();
    return {};
}

Fault ReadOptionalPoint(const Json& entry, const char* key, Point3& point) {
    // A missing key is no fault and leaves the caller's default in place.
    if (!entry.contains(key)) return {};
    const Json& list = entry[key];
    if (!list.is_array() || list.size() != 3) return Fault("expected a list of three numbers").In(key);
    std::size_t i = 0;
    for (float* coordinate : {&point.x, &point.y, &point.z}) {
        if (Fault fault = ReadFloat(list[i++], *coordinate)) return fault.In(key);
    }
    return {};
}

Fault OutOfRange(const Json& value, ParamRange range) {
    std::ostringstream text;
    text << value << " is outside the range " << range.low << " to " << range.high;
    return Fault(text.str());
}

Fault SetNumber(const Json& value, const ParamDef& param, int slot, IParamBlock2* pblock) {
    const bool whole = base_type(param.type) != TYPE_FLOAT;
    // A TYPE_BOOL parameter gets the range 0 to 1 whatever its definition says. Others may have no
    // range at all.
    const std::optional<ParamRange> range = param.type == TYPE_BOOL ? ParamRange{0, 1} : param.range;
    // A whole-number parameter limited to 0 and 1 is a switch as well and takes true or false.
    // With any other range, true is refused as not being a number.
    const bool isSwitch = whole && range && range->low == 0 && range->high == 1;

    float number = 0;
    if (isSwitch && value.is_boolean()) {
        number = value.get<bool>() ? 1 : 0;
    } else if (Fault fault = ReadFloat(value, number)) {
        return fault;
    }
    // Tests the value, not its spelling: 3.0 passes and 2.5 does not.
    if (whole && number != std::round(number)) return Fault(value.dump() + " is not a whole number");
    if (range && !range->Contains(number)) return OutOfRange(value, *range);
    return pblock->SetValue(param.id, 0, number, slot) ? Fault() : Fault(value.dump() + " was refused");
}

Fault SetNode(const Json& value, const Scene& scene, const ParamDef& param, int slot, IParamBlock2* pblock) {
    // Null leaves the slot as it is, so a list can pass over an entry: [null, "B"] touches slot 1
    // only.
    if (value.is_null()) return {};
    if (!value.is_string()) return Fault("expected a node's name");
    const auto& name = value.get_ref<const std::string&>();
    // The lookup happens now, so the named node must already be in the scene.
    INode* node = scene.FindNode(name);
    if (!node) return Fault("unknown node " + Quoted(name));
    if (!pblock->SetValue(param.id, 0, node, slot))
        return Fault(Quoted(name) + " would make this node depend on itself");
    return {};
}

Fault SetSlot(const Json& value, const Scene& scene, const ParamDef& param, int slot, IParamBlock2* pblock) {
    return base_type(param.type) == TYPE_INODE ? SetNode(value, scene, param, slot, pblock)
                                               : SetNumber(value, param, slot, pblock);
}

Fault SetParameter(const Json& value, const Scene& scene, const ParamDef& param, IParamBlock2* pblock) {
    if (param.flags & P_OWNERS_REF) return Fault("a description cannot set this parameter");
    if (!is_tab(param.type)) return SetSlot(value, scene, param, 0, pblock);

    if (!value.is_array()) return Fault("expected a list");
    // The table is not made larger to fit. A shorter list is accepted, and the slots after its end
    // keep what they had.
    if (const int slots = pblock->Count(param.id); std::ssize(value) > slots) {
        return Fault(std::to_string(value.size()) + " entries do not fit in a table of " + std::to_string(slots));
    }
    for (int slot = 0; slot < std::ssize(value); ++slot) {
        if (Fault fault = SetSlot(value[slot], scene, param, slot, pblock)) return fault;
    }
    return {};
}

}  // namespace

Fault ReadTransform(const Json& entry, Matrix3& transform) {
    // A scale that is left out has to be one, since zero would flatten the node to a point.
    Point3 scale{1, 1, 1}, degrees, position;
    if (Fault fault = ReadOptionalPoint(entry, "scale", scale)) return fault;
    if (Fault fault = ReadOptionalPoint(entry, "rotation", degrees)) return fault;
    if (Fault fault = ReadOptionalPoint(entry, "position", position)) return fault;
    // Assigned only after all three were read, so a fault leaves the caller's transform unchanged.
    transform = {};
    transform.Scale(scale);
    transform.RotateX(degrees.x * DEG_TO_RAD);
    transform.RotateY(degrees.y * DEG_TO_RAD);
    transform.RotateZ(degrees.z * DEG_TO_RAD);
    // The position comes last and is therefore neither scaled nor turned. With scale 2, no
    // rotation and position 10, the coordinate 1 becomes 2 and then 12.
    transform.Translate(position);
    return {};
}

Fault SetParameters(const Json& settings, const Scene& scene, IParamBlock2* pblock) {
    if (!settings.is_object()) return Fault("expected an object of parameters");
    for (const auto& [name, value] : settings.items()) {
        const ParamDef* param = pblock->GetDesc()->FindParam(name);
        // A misspelt name ends the reading instead of being passed over in silence.
        if (!param) return Fault("unknown parameter " + Quoted(name));
        if (Fault fault = SetParameter(value, scene, *param, pblock)) return fault.In(name);
    }
    return {};
}

}  // namespace standin
