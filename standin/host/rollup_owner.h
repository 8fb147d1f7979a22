#pragma once

#include "host/interval.h"
#include "windows/user.h"

// A part of the host that shows rollouts: the command panel or the material editor.
class RollupOwner {
public:
    // The time whose values the rollouts show and change.
    virtual TimeValue GetTime() = 0;
    // Opens a dialog from a module's template as the last rollout. Its procedure gets WM_INITDIALOG with `param`.
    virtual HWND AddRollupPage(HINSTANCE instance, int templateId, DLGPROC procedure, const char* title,
                               LPARAM param) = 0;
    // The dialog gets WM_DESTROY, and no WM_CLOSE before it.
    virtual void DeleteRollupPage(HWND dialog) = 0;

protected:
    ~RollupOwner() = default;
};
