// What the terrain's rollouts share, and what those with a list share besides.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "common/control_handle.h"
#include "host/param_map.h"
#include "terrain/land_object.h"
#include "terrain/ui/node_list.h"
#include "terrain/ui/pick_modes.h"

// One static instance serves every terrain. It is given the terrain before its rollout opens.
class TerrainDlgProc : public ParamMap2UserDlgProc {
public:
    void DeleteThis() override {}
    void SetThing(ReferenceTarget* thing) override { object = static_cast<LandObject*>(thing); }

protected:
    LandObject* object = nullptr;
};

// A spinner that shows and sets the value that the selected rows have in one table.
struct RowSpinner {
    ParamID table;
    int editId;
    int spinnerId;
    EditSpinnerType type;
    ParamRange limits;
    bool isLength = false;  // Its step follows its value, and it resets to 1.
};

// A list with its Add and Remove buttons, UP and DW where the dialog has them, and the spinners of its rows.
class NodeListDlgProc : public TerrainDlgProc {
public:
    INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND window, UINT message, WPARAM wParam, LPARAM lParam) final;
    void Update(TimeValue t) final;

protected:
    NodeListDlgProc(std::unique_ptr<NodeListBoxView> list, std::unique_ptr<NodePickMode> pickMode,
                    std::span<const RowSpinner> rowSpinners = {});

    // A rollout with further controls extends these.
    virtual void Command(TimeValue t, int id);
    virtual void ShowSelection();
    virtual void SpinnerApplied(ParamID /*table*/) {}

    const std::unique_ptr<NodeListBoxView> list;
    // These exist while the rollout is open.
    HWND dialog = nullptr;
    std::vector<SpinnerHandle> spinners;  // One for each of the rowSpinners.

private:
    void InitControls(HWND window);
    void ReleaseControls();
    void ApplySpinner(int id);

    const std::unique_ptr<NodePickMode> pickMode;
    const std::span<const RowSpinner> rowSpinners;
    ButtonHandle addButton;
};
