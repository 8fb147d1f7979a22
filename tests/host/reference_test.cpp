/*
 * Checks how references keep objects alive, refuse cycles, pass messages up to dependents and are
 * cloned. The probes take hold of their targets through ReplaceReference, and a live count that
 * their constructor and destructor adjust shows when the last reference has gone.
 */
#include <array>

#include <gtest/gtest.h>

#include "host/driver/ref.h"

namespace {

using standin::Ref;

// Holds two references, and counts what it hears and how many of its kind there are.
struct Probe final : ReferenceTarget {
    static inline int alive = 0;

    std::array<RefTargetHandle, 2> refs{};
    RefResult answer = REF_SUCCEED;
    int heard = 0;

    explicit Probe(RefTargetHandle first = nullptr, RefTargetHandle second = nullptr) {
        ++alive;
        ReplaceReference(0, first);
        ReplaceReference(1, second);
    }
    ~Probe() override { --alive; }

    int NumRefs() override { return 2; }
    RefTargetHandle GetReference(int i) override { return refs[i]; }
    void SetReference(int i, RefTargetHandle target) override { refs[i] = target; }

    RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) override {
        ++heard;
        return answer;
    }

    RefTargetHandle Clone(RemapDir& remap) override {
        // CloneRef gives one clone for a target met twice, as long as both calls use the same
        // remap.
        auto* clone = new Probe(remap.CloneRef(refs[0]), remap.CloneRef(refs[1]));
        BaseClone(this, clone, remap);
        return clone;
    }
};

TEST(References, KeepATargetUntilTheLastOneGoes) {
    auto* leaf = new Probe;
    Ref<Probe> top(new Probe(leaf, leaf));
    // The second slot still holds the leaf, so both probes stay alive.
    top->DeleteReference(0);
    EXPECT_EQ(Probe::alive, 2);
    top.Reset();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(References, RefuseACycle) {
    // An unnamed probe sits between top and leaf, so the first cycle tried below is an indirect
    // one.
    const Ref<Probe> leaf(new Probe), top(new Probe(new Probe(leaf.Get())));
    EXPECT_EQ(leaf->ReplaceReference(0, top.Get()), REF_FAIL);
    EXPECT_EQ(leaf->ReplaceReference(0, leaf.Get()), REF_FAIL);
    EXPECT_EQ(leaf->GetReference(0), nullptr);
}

TEST(References, PassAMessageOnOnceUntilSomebodyStopsIt) {
    const Ref<Probe> leaf(new Probe), middle(new Probe(leaf.Get(), leaf.Get())), top(new Probe(middle.Get()));
    leaf->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
    middle->answer = REF_STOP;
    leaf->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
    // Middle refers to the leaf twice but hears each message once, so two messages make 2. Its
    // REF_STOP keeps the second from top.
    EXPECT_EQ(middle->heard, 2);
    EXPECT_EQ(top->heard, 1);
}

TEST(References, CloneWhatIsSharedOnce) {
    auto* leaf = new Probe;
    const Ref<Probe> top(new Probe(leaf, leaf));
    const Ref<ReferenceTarget> clone(RemapDir().CloneRef(top.Get()));
    EXPECT_NE(clone->GetReference(0), leaf);
    EXPECT_EQ(clone->GetReference(0), clone->GetReference(1));
}

}  // namespace
