// The material editor, as a map's rollouts see it.
#pragma once

#include "host/custom_controls.h"
#include "host/reference.h"
#include "host/rollup_owner.h"

// Posted to the editor's window to have the user choose or edit a sub-map: wParam is its index, lParam its owner.
constexpr UINT WM_TEXMAP_BUTTON = 0x4402;

// Valid while the map's dialog is open.
class IMtlParams : public RollupOwner {
public:
    // The map's sample needs rendering again.
    virtual void MtlChanged() = 0;

protected:
    ~IMtlParams() = default;
};

// The rollouts of one map or of one of its parts. The editor owns the dialog and ends it with DeleteThis.
class ParamDlg {
public:
    virtual ~ParamDlg() = default;

    virtual Class_ID ClassID() = 0;
    // The editor keeps the dialog open when the user goes on to another thing of the same class.
    virtual void SetThing(ReferenceTarget* thing) = 0;
    virtual ReferenceTarget* GetThing() = 0;
    virtual void SetTime(TimeValue t) = 0;
    virtual void ReloadDialog() = 0;
    virtual void DeleteThis() = 0;
    // The editor has turned to this dialog, or away from it.
    virtual void ActivateDlg(BOOL /*on*/) {}
    // The sub-map that a button stands for, or -1.
    virtual int FindSubTexFromHWND(HWND /*button*/) { return -1; }
};

// A map's automatic rollouts. It owns the dialogs added to it, and offers each to the SetDlgThing of a new map.
class IAutoMParamDlg : public ParamDlg {
public:
    virtual void AddDlg(ParamDlg* dialog) = 0;
};

// Makes a map that is dropped on one of a dialog's buttons the sub-map that the button stands for.
class TexDADMgr final : public DADMgr {
public:
    explicit TexDADMgr(ParamDlg* dialog) : dialog(dialog) {}

    void Drop(ReferenceTarget* dropped, HWND button) override;

private:
    ParamDlg* dialog;
};
