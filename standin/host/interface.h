// The running host, as a plug-in sees it.
#pragma once

#include "host/interval.h"
#include "host/point.h"
#include "host/rollup_owner.h"
#include "windows/types.h"

class INode;
class IObjParam;
class ViewExp;

// Says which nodes can be picked.
class PickNodeCallback {
public:
    virtual ~PickNodeCallback() = default;

    virtual BOOL Filter(INode* node) = 0;
};

// A mode in which clicks in the viewport pick nodes. It stays its owner's, and must last until ExitMode.
class PickModeCallback {
public:
    virtual ~PickModeCallback() = default;

    // Whether something that can be picked lies under the mouse.
    virtual BOOL HitTest(IObjParam* ip, HWND viewport, ViewExp* vpt, IPoint2 m, int flags) = 0;
    // Follows a click for which HitTest answered TRUE. This and RightClick answer TRUE to end the mode.
    virtual BOOL Pick(IObjParam* ip, ViewExp* vpt) = 0;
    virtual BOOL RightClick(IObjParam* /*ip*/, ViewExp* /*vpt*/) { return FALSE; }
    virtual void EnterMode(IObjParam* /*ip*/) {}
    virtual void ExitMode(IObjParam* /*ip*/) {}
    virtual PickNodeCallback* GetFilter() = 0;
};

// The host calls this once from ProgressStart, on the same thread.
using ProgressFunction = DWORD (*)(void* argument);

// Everything here belongs to the user-interface thread, but for GetINodeByHandle, which rendering threads may call.
class Interface : public RollupOwner {
public:
    virtual INode* GetRootNode() = 0;
    // Null when no node has the handle.
    virtual INode* GetINodeByHandle(ULONG handle) = 0;
    virtual void RedrawViews(TimeValue t) = 0;
    // Whether the viewport shows the end of the pipeline while an object further down is edited.
    virtual void EnableShowEndResult(BOOL enabled) = 0;
    // Puts a line of text on the prompt line, below the viewport.
    virtual void ReplacePrompt(const char* text) = 0;
    // The font of the host's dialogs. It stays the host's.
    virtual HFONT GetAppHFont() = 0;

    // One bar at a time. A request to cancel stands until the command that is running has ended.
    virtual void ProgressStart(const char* caption, BOOL showBar, ProgressFunction function, void* argument) = 0;
    virtual void ProgressUpdate(int percent) = 0;
    virtual void ProgressEnd() = 0;
    virtual BOOL GetCancel() = 0;

    // A new mode ends the one that is running.
    virtual void SetPickMode(PickModeCallback* mode) = 0;
    virtual void ClearPickMode() = 0;
    // The nearest node under a pixel that the filter accepts, or null. It also becomes the viewport's closest hit.
    virtual INode* PickNode(HWND viewport, IPoint2 point, PickNodeCallback* filter) = 0;

protected:
    ~Interface() = default;
};

// The interface as it is handed to an object that is being edited.
class IObjParam : public Interface {
protected:
    ~IObjParam() = default;
};

// Valid whenever the host calls into a module, except while it loads or unloads it.
Interface* GetCOREInterface();
