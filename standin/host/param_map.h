// Parameter maps: open rollouts, each keeping its controls and its parameter block in step both ways.
#pragma once

#include "host/param_block.h"

class IParamMap2;

// A plug-in's own handling of a rollout's messages. It sees each one after the map has dealt with it.
class ParamMap2UserDlgProc {
public:
    virtual ~ParamMap2UserDlgProc() = default;

    virtual INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The rollout has closed, and the map is done with the procedure.
    virtual void DeleteThis() = 0;
    // The rollout now edits another object.
    virtual void SetThing(ReferenceTarget* /*thing*/) {}
    // The block has changed, and the map has brought its own controls up to date.
    virtual void Update(TimeValue /*t*/) {}
};

// Owned by the host, for as long as the rollout is open.
class IParamMap2 {
public:
    virtual MapID GetMapID() = 0;
    virtual void Invalidate() = 0;
    virtual void SetUserDlgProc(ParamMap2UserDlgProc* dlgProc) = 0;

protected:
    ~IParamMap2() = default;
};
