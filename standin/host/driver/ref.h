#pragma once

#include "host/reference.h"

namespace standin {

// Holds one reference, so that its target lives at least as long.
template <typename Target>
class Ref final : public ReferenceMaker {
public:
    explicit Ref(Target* target = nullptr) { Reset(target); }
    ~Ref() override { Reset(); }

    void Reset(Target* other = nullptr) { ReplaceReference(0, other); }
    Target* Get() const { return static_cast<Target*>(target); }
    Target* operator->() const { return Get(); }
    Target& operator*() const { return *Get(); }

    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int /*i*/) override { return target; }
    void SetReference(int /*i*/, RefTargetHandle other) override { target = other; }

private:
    RefTargetHandle target = nullptr;
};

}  // namespace standin
