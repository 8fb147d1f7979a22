// Private to the stand-in: the parameter map behind one open rollout.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/controls/param_control.h"
#include "host/param_map.h"
#include "host/rollup_owner.h"

namespace standin {

// The rollout is open, and listed in its descriptor's openMaps, for as long as this lives. It holds a reference to the
// block, and shows a change when the message being handled is over, so that a series of writes is shown once, whole.
class ParamRollout final : public IParamMap2, ParamSource, ReferenceMaker {
public:
    // onEdit hears of each value that the user enters.
    ParamRollout(IParamBlock2* edited, const ParamMapDef& def, RollupOwner& owner, std::function<void()> onEdit);
    ~ParamRollout() override;

    // Goes on to the same block of another object.
    void SetThing(ReferenceTarget* thing);

    MapID GetMapID() override { return def.id; }
    void Invalidate() override;
    void SetUserDlgProc(ParamMap2UserDlgProc* dlgProc) override;

private:
    IParamBlock2& Block() override { return *block; }
    TimeValue Time() override { return owner.GetTime(); }
    void Edited() override;

    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int /*i*/) override { return block; }
    void SetReference(int /*i*/, RefTargetHandle target) override { block = static_cast<IParamBlock2*>(target); }
    RefResult NotifyRefChanged(Interval changed, RefTargetHandle target, PartID& part, RefMessage message) override;

    static INT_PTR DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR TellUserProc(UINT message, WPARAM wParam, LPARAM lParam);
    void BindControls();
    void ShowValues();

    ParamBlockDesc2& desc;
    const ParamMapDef& def;
    RollupOwner& owner;
    std::function<void()> onEdit;
    IParamBlock2* block = nullptr;
    ParamMap2UserDlgProc* userProc;
    HWND dialog = nullptr;
    std::vector<std::unique_ptr<ParamControl>> controls;
    bool refreshPosted = false;
};

using ParamRollouts = std::vector<std::unique_ptr<ParamRollout>>;

// The rollouts of those of an object's blocks that have P_AUTO_UI.
ParamRollouts OpenRollouts(const std::vector<ParamBlockDesc2*>& descs, ReferenceMaker* object, RollupOwner& owner,
                           const std::function<void()>& onEdit);

}  // namespace standin
