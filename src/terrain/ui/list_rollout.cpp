/*
 * Runs a rollout built around a node list: it sets up and releases the controls, passes button
 * presses to the list, and keeps the row spinners in step with the parameter tables. Values travel
 * both ways. A settled spinner is written to the selected rows through the list, and a change of
 * selection comes back from the list as WM_COMMAND and is shown in the spinners. The terrain has
 * to be set before the dialog opens, because the list is then attached to its parameter block.
 */
#include "terrain/ui/list_rollout.h"

#include <utility>

#include "terrain/ui/control_ids.h"

namespace {

SpinnerHandle SetUpSpinner(HWND dialog, const RowSpinner& setup) {
    SpinnerHandle spinner(GetISpinner(GetDlgItem(dialog, setup.spinnerId)));
    spinner->SetLimits(setup.limits.low, setup.limits.high, !setup.isLength);
    if (setup.isLength) {
        spinner->SetAutoScale(TRUE);
        spinner->SetResetValue(1);
    }
    spinner->LinkToEdit(GetDlgItem(dialog, setup.editId), setup.type);
    return spinner;
}

}  // namespace

NodeListDlgProc::NodeListDlgProc(std::unique_ptr<NodeListBoxView> list, std::unique_ptr<NodePickMode> pickMode,
                                 std::span<const RowSpinner> rowSpinners)
    : list(std::move(list)), pickMode(std::move(pickMode)), rowSpinners(rowSpinners) {}

INT_PTR NodeListDlgProc::DlgProc(TimeValue t, IParamMap2* /*map*/, HWND window, UINT message, WPARAM wParam,
                                 LPARAM /*lParam*/) {
    if (message == WM_INITDIALOG) InitControls(window);
    // Messages before WM_INITDIALOG or after the release stop here, so a WM_DESTROY that follows
    // WM_CLOSE releases nothing twice.
    if (!dialog) return FALSE;

    if (message == WM_COMMAND) Command(t, LOWORD(wParam));
    // A value takes effect when the user has settled on it, not at every step of a drag.
    if (message == CC_SPINNER_BUTTONUP || message == WM_CUSTEDIT_ENTER) ApplySpinner(LOWORD(wParam));
    if (message == WM_CLOSE || message == WM_DESTROY) ReleaseControls();
    return FALSE;
}

// Any write to the block comes here, but only a change of the nodes may undo what the user has set in the controls.
void NodeListDlgProc::Update(TimeValue /*t*/) {
    if (dialog && list->Refresh()) ShowSelection();
}

void NodeListDlgProc::InitControls(HWND window) {
    dialog = window;
    addButton.reset(GetICustButton(GetDlgItem(dialog, kAddButton)));
    addButton->SetType(CBT_CHECK);
    // Entry i belongs to rowSpinners[i], which the loops below rely on.
    for (const RowSpinner& setup : rowSpinners) spinners.push_back(SetUpSpinner(dialog, setup));
    // Comes last, because attaching may send WM_COMMAND back to this dialog, which then needs the
    // spinners.
    list->Attach(GetDlgItem(dialog, kNodeList), object->GetParamBlock(0));
}

void NodeListDlgProc::ReleaseControls() {
    pickMode->Stop();  // It uses the button.
    addButton.reset();
    spinners.clear();
    dialog = nullptr;
}

void NodeListDlgProc::Command(TimeValue /*t*/, int id) {
    switch (id) {
        case kAddButton:
            return pickMode->Start(list.get(), addButton.get());
        case kRemoveButton:
            return list->RemoveSelected();
        case kUpButton:
            return list->MoveRow(-1);
        case kDownButton:
            return list->MoveRow(+1);
        case kNodeList:
            return ShowSelection();
        default:
            return;
    }
}

void NodeListDlgProc::ShowSelection() {
    for (std::size_t i = 0; i < spinners.size(); ++i) {
        // Empty when nothing is selected or the selected rows differ. The spinner then shows as
        // indeterminate.
        const std::optional<float> common = list->GetCommon(rowSpinners[i].table);
        spinners[i]->SetIndeterminate(!common);
        // FALSE suppresses the spinner's notification, as showing a value is not an edit.
        if (common) spinners[i]->SetValue(*common, FALSE);
    }
}

void NodeListDlgProc::ApplySpinner(int id) {
    for (std::size_t i = 0; i < spinners.size(); ++i) {
        const RowSpinner& setup = rowSpinners[i];
        // A released spinner reports its own ID, while Enter reports that of the edit field, so
        // either one matches.
        if (id != setup.editId && id != setup.spinnerId) continue;
        list->SetSelected(setup.table, setup.type == EDITTYPE_INT ? static_cast<float>(spinners[i]->GetIVal())
                                                                  : spinners[i]->GetFVal());
        SpinnerApplied(setup.table);
    }
}
