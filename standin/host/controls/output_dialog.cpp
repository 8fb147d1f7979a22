// The rollout of the default TextureOutput.
#include "host/driver/standard_output.h"
#include "host/material_editor.h"
#include "windows/instance.h"

namespace standin {
namespace {

constexpr int kOutputDialog = 1;
enum OutputControl { kInvertCheck = 1, kLevelEdit, kLevelSpinner };

constexpr float kHighestLevel = 1000;
constexpr float kLevelStep = 0.01f;

constexpr DialogItem kItems[] = {
    {kInvertCheck, "Button", "Invert", 7, 4, 60, 10, BS_AUTOCHECKBOX},
    {IDC_STATIC, "Static", "Output amount:", 100, 5, 62, 8},
    {kLevelEdit, "CustEdit", "", 164, 3, 39, 11},
    {kLevelSpinner, "SpinnerControl", "", 203, 3, 8, 11},
};
constexpr DialogTemplate kDialogs[] = {{kOutputDialog, 219, 18, kItems}};
constexpr ModuleResources kResources{.strings = {}, .dialogs = kDialogs};
InstanceHandle hostInstance{&kResources};

// Shows the invert flag and the level of one StandardOutput, and stores both whenever either
// control reports a change. The rollup page lives as long as the object. The destructor gives the
// spinner back first, because deleting the page takes the spinner's window with it.
class OutputDialog final : public ParamDlg {
public:
    OutputDialog(StandardOutput* output, IMtlParams* imp)
        : output(output),
          imp(imp),
          dialog(imp->AddRollupPage(&hostInstance, kOutputDialog, DialogProc, "Output", 0)),
          level(GetISpinner(GetDlgItem(dialog, kLevelSpinner))) {
        // DialogProc uses this pointer unchecked, so it must be set before a control can report a
        // change. The set-up below sends no such report.
        SetWindowLongA(dialog, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
        level->LinkToEdit(GetDlgItem(dialog, kLevelEdit), EDITTYPE_FLOAT);
        // The limits come before ReloadDialog, whose SetValue clamps to them. A stored level of
        // 1200 would show as 1000, and the output would keep 1200 until the next Store.
        level->SetLimits(0, kHighestLevel, FALSE);
        level->SetScale(kLevelStep);
        level->SetResetValue(1);
        ReloadDialog();
    }

    ~OutputDialog() override {
        ReleaseISpinner(level);
        imp->DeleteRollupPage(dialog);
    }

    Class_ID ClassID() override { return output->ClassID(); }
    void SetThing(ReferenceTarget* thing) override { output = static_cast<StandardOutput*>(thing); }
    ReferenceTarget* GetThing() override { return output; }
    void SetTime(TimeValue /*t*/) override {}
    void DeleteThis() override { delete this; }

    void ReloadDialog() override {
        CheckDlgButton(dialog, kInvertCheck, output->invert);
        // FALSE keeps the spinner silent. A notification would reach DialogProc and write the
        // values straight back.
        level->SetValue(output->level.load(), FALSE);
    }

private:
    static INT_PTR DialogProc(HWND dialog, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
        // A number typed into the edit also arrives as CC_SPINNER_CHANGE, because the edit hands
        // it to the spinner.
        if (message == WM_COMMAND || message == CC_SPINNER_CHANGE) {
            reinterpret_cast<OutputDialog*>(GetWindowLongA(dialog, GWL_USERDATA))->Store();
        }
        return FALSE;
    }

    void Store() {
        output->invert = IsDlgButtonChecked(dialog, kInvertCheck) != 0;
        output->SetOutputLevel(imp->GetTime(), level->GetFVal());
        imp->MtlChanged();
    }

    StandardOutput* output;
    IMtlParams* imp;
    // Must stay declared before level, whose initializer looks for the spinner in this dialog.
    HWND dialog;
    ISpinnerControl* level;
};

}  // namespace

ParamDlg* StandardOutput::CreateParamDlg(HWND /*hwMtlEdit*/, IMtlParams* imp) { return new OutputDialog(this, imp); }

}  // namespace standin
