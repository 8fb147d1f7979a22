// The procedures of the terrain's five rollouts. Controls for single values are left to the host's parameter maps.
#pragma once

#include "terrain/ui/list_rollout.h"

class SplineListDlgProc final : public NodeListDlgProc {
public:
    SplineListDlgProc();
};

class PlatformListDlgProc final : public NodeListDlgProc {
public:
    PlatformListDlgProc();
};

class InsertListDlgProc final : public NodeListDlgProc {
public:
    InsertListDlgProc();

private:
    void Command(TimeValue t, int id) override;
    void ShowSelection() override;
    void EnableIdSpinner(bool on) { spinners.front()->Enable(on); }
};

class UVWMapListDlgProc final : public NodeListDlgProc {
public:
    UVWMapListDlgProc();

private:
    void Command(TimeValue t, int id) override;
    void SpinnerApplied(ParamID table) override;
};

// The Parameters rollout.
class SplineObjectDlgProc final : public TerrainDlgProc {
public:
    INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
};
