// The automatic rollouts of a map in the material editor, and dropping a map on their buttons.
#include <utility>
#include <vector>

#include "host/class_desc.h"
#include "host/controls/param_rollout.h"
#include "host/material_editor.h"
#include "host/texmap.h"

namespace standin {
namespace {

// Joins the rollouts made from a map's parameter blocks with the dialogs added by AddDlg, and
// passes calls on to both. It owns the added dialogs, and its destructor deletes them before the
// rollouts go, since members are destroyed after the destructor's body.
class MapDialog final : public IAutoMParamDlg {
public:
    MapDialog(MtlBase* map, ParamRollouts rollouts) : map(map), rollouts(std::move(rollouts)) {}
    ~MapDialog() override {
        for (ParamDlg* dialog : added) dialog->DeleteThis();
    }

    void AddDlg(ParamDlg* dialog) override { added.push_back(dialog); }
    Class_ID ClassID() override { return map->ClassID(); }
    ReferenceTarget* GetThing() override { return map; }
    void DeleteThis() override { delete this; }

    void SetThing(ReferenceTarget* thing) override {
        map = static_cast<MtlBase*>(thing);
        for (const auto& rollout : rollouts) rollout->SetThing(map);
        // The added dialogs are not handed the map directly: the new map is asked to set the thing
        // of each.
        for (ParamDlg* dialog : added) map->SetDlgThing(dialog);
    }

    void SetTime(TimeValue t) override {
        // The rollouts need no time from here, because they ask their owner for it when they
        // refresh.
        for (const auto& rollout : rollouts) rollout->Invalidate();
        for (ParamDlg* dialog : added) dialog->SetTime(t);
    }

    void ReloadDialog() override {
        for (const auto& rollout : rollouts) rollout->Invalidate();
        for (ParamDlg* dialog : added) dialog->ReloadDialog();
    }

private:
    MtlBase* map;
    ParamRollouts rollouts;
    std::vector<ParamDlg*> added;
};

}  // namespace
}  // namespace standin

IAutoMParamDlg* ClassDesc2::CreateParamDlgs(HWND /*hwMtlEdit*/, IMtlParams* imp, MtlBase* map) {
    // The callback keeps the imp pointer, so imp must outlive the dialog.
    return new standin::MapDialog(map, standin::OpenRollouts(blockDescs, map, *imp, [imp] { imp->MtlChanged(); }));
}

void TexDADMgr::Drop(ReferenceTarget* dropped, HWND button) {
    const int slot = dialog->FindSubTexFromHWND(button);
    // A negative slot stands for a button that has no map slot. The class check must come before
    // the cast to Texmap, which checks nothing itself.
    if (slot < 0 || dropped->SuperClassID() != TEXMAP_CLASS_ID) return;
    static_cast<MtlBase*>(dialog->GetThing())->SetSubTexmap(slot, static_cast<Texmap*>(dropped));
}
