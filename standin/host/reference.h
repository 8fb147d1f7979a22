// References: who holds whom, who is told of a change, and when an object goes.
//
// A maker keeps plain pointers and numbers them; the host changes them through SetReference and keeps, for each
// target, the list of its makers. That list knows no numbers, so a maker may renumber its references freely.
// A target lives until the last reference to it is dropped.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/animatable.h"
#include "host/chunks.h"
#include "host/interval.h"

class ReferenceTarget;
using RefTargetHandle = ReferenceTarget*;

enum RefResult {
    REF_FAIL,
    REF_SUCCEED,  // Of a message: pass it on to my own dependents.
    REF_STOP,     // Of a message: do not pass it on.
};

// The channels that changed or, with some messages, the address of a record.
using PartID = std::uintptr_t;
constexpr PartID PART_ALL = 0x800037FF;

using RefMessage = UINT;
constexpr RefMessage REFMSG_CHANGE = 0x50;
constexpr RefMessage REFMSG_BEGIN_EDIT = 0x90;
constexpr RefMessage REFMSG_END_EDIT = 0xA0;
constexpr RefMessage REFMSG_MOD_DISPLAY_ON = 0xF2;
constexpr RefMessage REFMSG_MOD_DISPLAY_OFF = 0xF3;
constexpr RefMessage REFMSG_GET_PARAM_NAME = 0xFB;  // The part is a GetParamName.
constexpr RefMessage REFMSG_GET_PARAM_DIM = 0xFC;
// The part is a ULONG, into which the sender's own node writes its handle. No node passes it on.
constexpr RefMessage REFMSG_GET_NODE_HANDLE = 0x220;

struct GetParamName {
    CStr name;
    int index = 0;
};

class ReferenceMaker : public Animatable {
public:
    virtual int NumRefs() { return 0; }
    virtual RefTargetHandle GetReference(int /*i*/) { return nullptr; }
    // Only stores the pointer. Everyone but the host goes through ReplaceReference.
    virtual void SetReference(int /*i*/, RefTargetHandle /*target*/) {}
    virtual RefResult NotifyRefChanged(Interval /*changed*/, RefTargetHandle /*target*/, PartID& /*part*/,
                                       RefMessage /*message*/) {
        return REF_SUCCEED;
    }

    // The maker's own data. The host saves the references, and restores them after Load: each under the number
    // that RemapRefOnLoad gives for its stored one, or not at all when that is no number of the maker's.
    virtual IOResult Save(ISave* /*isave*/) { return IO_OK; }
    virtual IOResult Load(ILoad* /*iload*/) { return IO_OK; }
    virtual int RemapRefOnLoad(int stored) { return stored; }

    // Makes reference i the target, or none, and deletes the former target if nobody else holds it. Changes nothing
    // and answers REF_FAIL when that would close a cycle.
    RefResult ReplaceReference(int i, RefTargetHandle target);
    void DeleteReference(int i) { ReplaceReference(i, nullptr); }
    void DeleteAllRefsFromMe();
};

// Clones a graph of references so that what was shared stays shared. It lives for one such cloning.
class RemapDir {
public:
    // The target's clone, made on first request. Null gives null; a scene node gives itself.
    RefTargetHandle CloneRef(RefTargetHandle target);
    void AddEntry(RefTargetHandle from, RefTargetHandle to) { clones[from] = to; }

private:
    std::unordered_map<RefTargetHandle, RefTargetHandle> clones;
};

class ReferenceTarget : public ReferenceMaker {
public:
    ~ReferenceTarget() override;

    // A new object that nobody holds yet; it ends with BaseClone. What cannot be cloned answers itself, to be shared.
    virtual RefTargetHandle Clone(RemapDir& /*remap*/) { return this; }
    static void BaseClone(RefTargetHandle from, RefTargetHandle to, RemapDir& remap) { remap.AddEntry(from, to); }

    // Tells each dependent, and through those that answer REF_SUCCEED their own.
    void NotifyDependents(Interval changed, PartID part, RefMessage message);
    // REF_FAIL when a reference from the maker to this target would close a cycle.
    RefResult TestForLoop(ReferenceMaker* maker);

    // Empties every reference to this target, tells those who held one, drops its own references and frees it.
    void DeleteMe();
    // DeleteMe, unless somebody holds it.
    void MaybeAutoDelete();

private:
    friend class ReferenceMaker;

    std::vector<ReferenceMaker*> dependents;  // One entry for each reference.
};
