#include "host/reference.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace {

bool Reaches(ReferenceMaker* from, ReferenceMaker* to) {
    std::unordered_set<ReferenceMaker*> seen{from};
    std::vector<ReferenceMaker*> pending{from};
    while (!pending.empty()) {
        ReferenceMaker* maker = pending.back();
        pending.pop_back();
        if (maker == to) return true;
        for (int i = 0; i < maker->NumRefs(); ++i) {
            ReferenceMaker* next = maker->GetReference(i);
            if (next && seen.insert(next).second) pending.push_back(next);
        }
    }
    return false;
}

void Tell(ReferenceMaker* maker, RefTargetHandle sender, Interval changed, PartID part, RefMessage message) {
    if (maker->NotifyRefChanged(changed, sender, part, message) != REF_SUCCEED) return;
    if (auto* target = dynamic_cast<ReferenceTarget*>(maker)) target->NotifyDependents(changed, part, message);
}

}  // namespace

RefResult ReferenceMaker::ReplaceReference(int i, RefTargetHandle target) {
    assert(i >= 0 && i < NumRefs());
    RefTargetHandle former = GetReference(i);
    if (target == former) return REF_SUCCEED;
    if (target) {
        if (target->TestForLoop(this) == REF_FAIL) return REF_FAIL;
        target->dependents.push_back(this);
    }
    SetReference(i, target);
    if (former) {
        const auto entry = std::find(former->dependents.begin(), former->dependents.end(), this);
        assert(entry != former->dependents.end());
        former->dependents.erase(entry);
        former->MaybeAutoDelete();
    }
    return REF_SUCCEED;
}

void ReferenceMaker::DeleteAllRefsFromMe() {
    for (int i = NumRefs() - 1; i >= 0; --i) DeleteReference(i);
}

RefTargetHandle RemapDir::CloneRef(RefTargetHandle target) {
    if (!target) return nullptr;
    const auto known = clones.find(target);
    return known != clones.end() ? known->second : target->Clone(*this);
}

ReferenceTarget::~ReferenceTarget() { assert(dependents.empty()); }

void ReferenceTarget::NotifyDependents(Interval changed, PartID part, RefMessage message) {
    // A dependent may drop references while it is told, so the list is walked as it was and checked as it is.
    const std::vector<ReferenceMaker*> makers = dependents;
    for (auto maker = makers.begin(); maker != makers.end(); ++maker) {
        const bool told = std::find(makers.begin(), maker, *maker) != maker;
        const bool present = std::find(dependents.begin(), dependents.end(), *maker) != dependents.end();
        if (present && !told) Tell(*maker, this, changed, part, message);
    }
}

RefResult ReferenceTarget::TestForLoop(ReferenceMaker* maker) { return Reaches(this, maker) ? REF_FAIL : REF_SUCCEED; }

void ReferenceTarget::DeleteMe() {
    while (!dependents.empty()) {
        ReferenceMaker* maker = dependents.back();
        std::erase(dependents, maker);
        for (int i = 0; i < maker->NumRefs(); ++i) {
            if (maker->GetReference(i) == this) maker->SetReference(i, nullptr);
        }
        Tell(maker, this, FOREVER, PART_ALL, REFMSG_CHANGE);
    }
    DeleteAllRefsFromMe();
    DeleteThis();
}

void ReferenceTarget::MaybeAutoDelete() {
    if (dependents.empty()) DeleteMe();
}
