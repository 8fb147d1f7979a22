/*
 * Links one parameter of a block to the dialog controls that edit it. MakeParamControl picks a
 * class by the parameter's control type. Show reads the block into the controls without notifying,
 * so that filling them is not taken for an edit. Handle does the reverse for messages that carry
 * one of the control IDs, and Write stores the value at the source's time before it calls Edited.
 * Picking a node takes a longer way, through the interface's pick mode, with the control itself as
 * callback and filter.
 */
#include "host/controls/param_control.h"

#include <string>

#include "host/interface.h"
#include "host/node.h"
#include "host/viewport.h"
#include "windows/driver/desktop.h"

namespace standin {
namespace {

class SpinnerParam final : public ParamControl {
public:
    SpinnerParam(ParamSource& source, const ParamDef& def, HWND dialog)
        : ParamControl(source, def, dialog), spinner(GetISpinner(GetDlgItem(dialog, def.ui.controls[kArrows]))) {
        // Linking also tells the spinner whether it holds whole numbers. The current value is left
        // alone by SetLimits here, because Show sets it later and SetValue clamps it then. Without
        // a range the spinner keeps its own wide limits.
        spinner->LinkToEdit(GetDlgItem(dialog, def.ui.controls[kEdit]), def.ui.editType);
        spinner->SetScale(def.ui.scale);
        spinner->SetResetValue(def.defaultValue);
        if (def.range) spinner->SetLimits(def.range->low, def.range->high, FALSE);
    }
    ~SpinnerParam() override { ReleaseISpinner(spinner); }

    void Show() override {
        if (def.type == TYPE_FLOAT) {
            spinner->SetValue(source.Block().GetFloat(def.id, source.Time()), FALSE);
        } else {
            spinner->SetValue(ReadInt(), FALSE);
        }
    }

    void Handle(UINT message, int controlId) override {
        // The spinner reports typed numbers as well, so the edit's messages need no handling.
        // CC_SPINNER_BUTTONUP is passed over too, as the value was stored by the change before it.
        if (message != CC_SPINNER_CHANGE || controlId != def.ui.controls[kArrows]) return;
        if (def.type == TYPE_FLOAT) {
            Write(spinner->GetFVal());
        } else {
            // GetIVal rounds, so a spinner value of 2.6 is stored as 3.
            Write(spinner->GetIVal());
        }
    }

private:
    // Positions in def.ui.controls: the edit comes first, then the spinner.
    enum { kEdit, kArrows };

    ISpinnerControl* spinner;
};

class CheckBoxParam final : public ParamControl {
public:
    using ParamControl::ParamControl;

    void Show() override { CheckDlgButton(dialog, def.ui.controls.front(), ReadInt() != 0); }

    void Handle(UINT message, int controlId) override {
        if (message != WM_COMMAND || controlId != def.ui.controls.front()) return;
        Write(IsDlgButtonChecked(dialog, controlId) ? TRUE : FALSE);
    }
};

class RadioParam final : public ParamControl {
public:
    using ParamControl::ParamControl;

    void Show() override {
        const int chosen = ReadInt();
        // Each button is set, not just the chosen one, so that the earlier choice is cleared. A
        // value without a button, such as 3 with three buttons, leaves them all unchecked.
        for (int i = 0; i < std::ssize(def.ui.controls); ++i) CheckDlgButton(dialog, def.ui.controls[i], i == chosen);
    }

    void Handle(UINT message, int controlId) override {
        if (message != WM_COMMAND) return;
        for (int i = 0; i < std::ssize(def.ui.controls); ++i) {
            // The stored value is the button's position and not its ID: the second button writes
            // 1.
            if (controlId == def.ui.controls[i]) Write(i);
        }
    }
};

// The button stays pressed until one node is picked, and then shows that node's name in place of its own caption.
class PickNodeParam final : public ParamControl, PickModeCallback, PickNodeCallback {
public:
    PickNodeParam(ParamSource& source, const ParamDef& def, HWND dialog)
        : ParamControl(source, def, dialog),
          button(GetICustButton(GetDlgItem(dialog, def.ui.controls.front()))),
          caption(WindowText(button->GetHwnd())) {
        button->SetType(CBT_CHECK);
    }

    ~PickNodeParam() override {
        // The interface was given this object as its callback, so the mode must end before the
        // object goes. The button is released afterwards, because ExitMode uses it.
        if (picking) GetCOREInterface()->ClearPickMode();
        ReleaseICustButton(button);
    }

    void Show() override {
        INode* node = source.Block().GetINode(def.id, source.Time());
        button->SetText(node ? node->GetName() : caption.c_str());
    }

    void Handle(UINT message, int controlId) override {
        if (message != WM_COMMAND || controlId != def.ui.controls.front()) return;
        // A second click cancels the mode. The flag is not changed here but in EnterMode and
        // ExitMode, so it also follows a mode that is ended from elsewhere.
        if (picking) {
            GetCOREInterface()->ClearPickMode();
        } else {
            GetCOREInterface()->SetPickMode(this);
        }
    }

private:
    // Refuses a node that already depends on the block, since a reference to it would close a
    // loop.
    BOOL Filter(INode* node) override { return node->TestForLoop(&source.Block()) == REF_SUCCEED; }
    PickNodeCallback* GetFilter() override { return this; }

    BOOL HitTest(IObjParam* ip, HWND viewport, ViewExp* /*vpt*/, IPoint2 m, int /*flags*/) override {
        return ip->PickNode(viewport, m, this) != nullptr;
    }
    BOOL Pick(IObjParam* /*ip*/, ViewExp* vpt) override {
        // Takes the node that the last hit test found. The TRUE below ends the mode, so one pick
        // is enough.
        Write(vpt->GetClosestHit());
        return TRUE;
    }
    // TRUE ends the mode here too, but nothing is written.
    BOOL RightClick(IObjParam* /*ip*/, ViewExp* /*vpt*/) override { return TRUE; }
    void EnterMode(IObjParam* /*ip*/) override { SetPicking(true); }
    void ExitMode(IObjParam* /*ip*/) override { SetPicking(false); }

    void SetPicking(bool on) {
        picking = on;
        button->SetCheck(on);
    }

    ICustButton* button;
    // Must stay declared after button, through which it is read. It is saved at construction
    // because Show replaces the window's text.
    std::string caption;
    bool picking = false;
};

}  // namespace

std::unique_ptr<ParamControl> MakeParamControl(ParamSource& source, const ParamDef& def, HWND dialog) {
    switch (def.ui.type) {
        case TYPE_SPINNER:
            return std::make_unique<SpinnerParam>(source, def, dialog);
        case TYPE_SINGLECHEKBOX:
            return std::make_unique<CheckBoxParam>(source, def, dialog);
        case TYPE_RADIO:
            return std::make_unique<RadioParam>(source, def, dialog);
        case TYPE_PICKNODEBUTTON:
            return std::make_unique<PickNodeParam>(source, def, dialog);
        case TYPE_NO_CONTROL:
            break;
    }
    return nullptr;
}

}  // namespace standin
