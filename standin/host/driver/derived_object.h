#pragma once

#include "host/driver/ref.h"
#include "host/node.h"

namespace standin {

// One step of a node's modifier stack: an object seen through a modifier. It keeps its last result.
class DerivedObject final : public Object {
public:
    // The node is the one that will hold this step.
    DerivedObject(INode* node, Object* input, Modifier* modifier);

    Object* Input() { return input; }
    Modifier* GetModifier() { return modifier; }

    Class_ID ClassID() override { return {GEN_DERIVOB_CLASS_ID, 0}; }
    SClass_ID SuperClassID() override { return GEN_DERIVOB_CLASS_ID; }
    ObjectState Eval(TimeValue t) override;
    Interval ObjectValidity(TimeValue t) override;

    int NumRefs() override { return kRefCount; }
    RefTargetHandle GetReference(int i) override;
    void SetReference(int i, RefTargetHandle target) override;
    RefResult NotifyRefChanged(Interval changed, RefTargetHandle target, PartID& part, RefMessage message) override;

private:
    enum { kInputRef, kModifierRef, kRefCount };

    INode* node;
    Object* input = nullptr;
    Modifier* modifier = nullptr;
    ModContext context;

    Ref<Object> result;
    Interval resultValid = NEVER;
    Matrix3 resultTransform;  // A world-space modifier's result also depends on where the node is.
};

}  // namespace standin
