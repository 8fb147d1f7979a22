/*
 * Opens a rollout for each map of an object's automatic parameter blocks and keeps its controls in
 * step with the block. WM_INITDIALOG binds the controls and fills them; later messages go to the
 * controls and then to the plug-in's own procedure, if there is one. An edit or a change in the
 * block posts a refresh message, and the values are read again when it arrives. The command
 * panel's rollouts are kept here from BeginEditParams to EndEditParams, while other callers of
 * OpenRollouts keep their own.
 */
#include "host/controls/param_rollout.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "host/class_desc.h"
#include "host/interface.h"
#include "windows/kernel.h"

namespace standin {
namespace {

// Posted by a map to its own dialog.
constexpr UINT kRefreshMessage = WM_USER + 700;
constexpr int kLongestTitle = 128;

// The descriptor's refNo tells which of the object's references is the block, and the cast relies
// on it.
IParamBlock2* BlockOf(ReferenceMaker* object, const ParamBlockDesc2& desc) {
    return static_cast<IParamBlock2*>(object->GetReference(desc.refNo));
}

// The command panel edits one object at a time.
ParamRollouts commandPanelRollouts;

}  // namespace

ParamRollout::ParamRollout(IParamBlock2* edited, const ParamMapDef& def, RollupOwner& owner,
                           std::function<void()> onEdit)
    : desc(*edited->GetDesc()), def(def), owner(owner), onEdit(std::move(onEdit)), userProc(def.dlgProc) {
    // The block must be in place before the page is added, because WM_INITDIALOG already reads
    // values from it.
    ReplaceReference(0, edited);
    desc.openMaps.push_back(this);

    HINSTANCE instance = desc.cd->HInstance();
    char title[kLongestTitle] = "";
    LoadStringA(instance, def.title, title, sizeof title);
    // This object travels as the lParam of WM_INITDIALOG, where DialogProc stores it in the window
    // and learns the dialog's handle.
    owner.AddRollupPage(instance, def.dialogTemplate, DialogProc, title, reinterpret_cast<LPARAM>(this));
}

ParamRollout::~ParamRollout() {
    // The page goes first, because its WM_DESTROY still clears the controls and reaches the
    // plug-in's procedure. Only then can that procedure be deleted, and the block let go.
    owner.DeleteRollupPage(dialog);
    if (userProc) userProc->DeleteThis();
    std::erase(desc.openMaps, this);
    DeleteAllRefsFromMe();
}

void ParamRollout::SetThing(ReferenceTarget* thing) {
    ReplaceReference(0, BlockOf(thing, desc));
    ShowValues();
    if (userProc) userProc->SetThing(thing);
}

void ParamRollout::Invalidate() {
    // One posted message serves a whole series of changes: ten writes in a row post once, as the
    // flag stays set until the message is handled. If posting fails the flag stays false, and the
    // next change tries again.
    if (!refreshPosted) refreshPosted = PostMessageA(dialog, kRefreshMessage, 0, 0);
}

void ParamRollout::SetUserDlgProc(ParamMap2UserDlgProc* dlgProc) {
    if (userProc) userProc->DeleteThis();
    userProc = dlgProc;
    // The new procedure missed the WM_INITDIALOG sent when the dialog was made, so it gets one of
    // its own.
    TellUserProc(WM_INITDIALOG, 0, 0);
}

void ParamRollout::Edited() {
    Invalidate();  // The block says nothing when it refuses a value.
    onEdit();
}

RefResult ParamRollout::NotifyRefChanged(Interval /*changed*/, RefTargetHandle /*target*/, PartID& /*part*/,
                                         RefMessage message) {
    if (message == REFMSG_CHANGE) Invalidate();
    return REF_STOP;
}

INT_PTR ParamRollout::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongA(dialog, GWL_USERDATA, lParam);
        reinterpret_cast<ParamRollout*>(lParam)->dialog = dialog;
    }
    // A message that comes before WM_INITDIALOG finds no rollout and is left unhandled.
    auto* rollout = reinterpret_cast<ParamRollout*>(GetWindowLongA(dialog, GWL_USERDATA));
    return rollout ? rollout->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR ParamRollout::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            BindControls();
            ShowValues();
            break;
        case WM_DESTROY:
            // A dialog gets WM_DESTROY before its child windows do, so the controls can still give
            // their interfaces back.
            controls.clear();
            break;
        case kRefreshMessage:
            // Cleared before the values are read, so that a change made during the refresh posts a
            // new message.
            refreshPosted = false;
            ShowValues();
            if (userProc) userProc->Update(Time());
            return TRUE;
        default:
            // The low word is a control ID only in some messages, which is why each control checks
            // the message as well as the ID.
            for (const auto& control : controls) control->Handle(message, LOWORD(wParam));
    }
    return TellUserProc(message, wParam, lParam);
}

INT_PTR ParamRollout::TellUserProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return userProc ? userProc->DlgProc(Time(), this, dialog, message, wParam, lParam) : FALSE;
}

void ParamRollout::BindControls() {
    for (const ParamDef& param : desc.params) {
        // A block's parameters may be spread over several maps, and each rollout binds only its
        // own.
        if (param.ui.map != def.id) continue;
        if (auto control = MakeParamControl(*this, param, dialog)) controls.push_back(std::move(control));
    }
}

void ParamRollout::ShowValues() {
    for (const auto& control : controls) control->Show();
}

ParamRollouts OpenRollouts(const std::vector<ParamBlockDesc2*>& descs, ReferenceMaker* object, RollupOwner& owner,
                           const std::function<void()>& onEdit) {
    ParamRollouts rollouts;
    for (const ParamBlockDesc2* desc : descs) {
        if (!(desc->flags & P_AUTO_UI)) continue;
        for (const ParamMapDef& map : desc->maps) {
            rollouts.push_back(std::make_unique<ParamRollout>(BlockOf(object, *desc), map, owner, onEdit));
        }
    }
    return rollouts;
}

}  // namespace standin

void ClassDesc2::BeginEditParams(IObjParam* ip, ReferenceMaker* object, ULONG /*flags*/, Animatable* /*prev*/) {
    // The new rollouts are opened before the assignment destroys those still held, so for a moment
    // both sets can be listed in openMaps.
    standin::commandPanelRollouts =
        standin::OpenRollouts(blockDescs, object, *ip, [ip] { ip->RedrawViews(ip->GetTime()); });
}

void ClassDesc2::EndEditParams(IObjParam* /*ip*/, ReferenceMaker* /*object*/, ULONG /*flags*/, Animatable* /*next*/) {
    standin::commandPanelRollouts.clear();
}

void ParamBlockDesc2::SetUserDlgProc(MapID map, ParamMap2UserDlgProc* dlgProc) {
    // The search runs from the back because a map ID can be listed more than once, and the rollout
    // opened last is at the end. At least one must be open.
    const auto newest =
        std::find_if(openMaps.rbegin(), openMaps.rend(), [map](IParamMap2* open) { return open->GetMapID() == map; });
    assert(newest != openMaps.rend());
    (*newest)->SetUserDlgProc(dlgProc);
}
