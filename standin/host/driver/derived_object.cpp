/*
 * Evaluates one modifier on top of its input and caches the result. Eval rebuilds the cache when
 * the time leaves its interval or the node has moved, and a change in either reference empties it.
 */
#include "host/driver/derived_object.h"

namespace standin {
namespace {

// A copy of the object as the type given, for a modifier to change; null when it cannot become that type.
Object* WorkingCopy(Object* object, TimeValue t, Class_ID type) {
    Object* converted = object->ConvertToType(t, type);
    // An object already of the right type converts to itself, so it is cloned; otherwise the
    // modifier would change the input's own object.
    return converted == object ? static_cast<Object*>(RemapDir().CloneRef(object)) : converted;
}

}  // namespace

DerivedObject::DerivedObject(INode* node, Object* input, Modifier* modifier) : node(node) {
    ReplaceReference(kInputRef, input);
    ReplaceReference(kModifierRef, modifier);
}

ObjectState DerivedObject::Eval(TimeValue t) {
    if (!resultValid.InInterval(t) || resultTransform != node->GetObjectTM(t)) {
        result.Reset(WorkingCopy(input->Eval(t).obj, t, modifier->InputType()));
        // When the conversion failed there is nothing to modify, and Eval passes the input's
        // result through.
        if (ObjectState state{result.Get()}; state.obj) modifier->ModifyObject(t, context, &state, node);
        resultValid = ObjectValidity(t);
        resultTransform = node->GetObjectTM(t);
    }
    return result.Get() ? ObjectState{result.Get()} : input->Eval(t);
}

Interval DerivedObject::ObjectValidity(TimeValue t) {
    Interval valid = input->ObjectValidity(t);
    // The overlap of both: an input valid over 0 to 100 and a modifier valid over 50 to 200 give
    // 50 to 100.
    return valid &= modifier->LocalValidity(t);
}

RefTargetHandle DerivedObject::GetReference(int i) {
    if (i == kInputRef) return input;
    return modifier;
}

void DerivedObject::SetReference(int i, RefTargetHandle target) {
    if (i == kInputRef) {
        input = static_cast<Object*>(target);
    } else {
        modifier = static_cast<Modifier*>(target);
    }
}

RefResult DerivedObject::NotifyRefChanged(Interval /*changed*/, RefTargetHandle /*target*/, PartID& /*part*/,
                                          RefMessage message) {
    // Only marks the cache as stale; the next Eval does the work.
    if (message == REFMSG_CHANGE || message == REFMSG_BEGIN_EDIT) resultValid = NEVER;
    return REF_SUCCEED;
}

}  // namespace standin
