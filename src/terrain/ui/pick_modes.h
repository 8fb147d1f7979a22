// The modes in which clicks in the viewport add nodes to a list.
#pragma once

#include "host/custom_controls.h"
#include "host/interface.h"

class NodeListBoxView;

bool IsSplineShapeNode(INode* node);
bool IsTriConvertibleNode(INode* node);

// It goes on until a right click. Meanwhile the list is disabled and its Add button shows pressed.
class NodePickMode : public PickModeCallback, public PickNodeCallback {
public:
    // The list and the button must last until the mode has ended.
    void Start(NodeListBoxView* target, ICustButton* button);
    // Does nothing unless this is the mode that is running.
    void Stop() const;

    BOOL HitTest(IObjParam* ip, HWND viewport, ViewExp* vpt, IPoint2 m, int flags) override;
    BOOL Pick(IObjParam* ip, ViewExp* vpt) override;
    BOOL RightClick(IObjParam* /*ip*/, ViewExp* /*vpt*/) override { return TRUE; }
    void EnterMode(IObjParam* ip) override;
    void ExitMode(IObjParam* ip) override;
    PickNodeCallback* GetFilter() override { return this; }

private:
    NodeListBoxView* list = nullptr;
    ICustButton* addButton = nullptr;
    bool running = false;
};

class PickSplineObjectNode final : public NodePickMode {
    BOOL Filter(INode* node) override { return IsSplineShapeNode(node); }
};

class PickPlatformObjectNode final : public NodePickMode {
    BOOL Filter(INode* node) override { return IsTriConvertibleNode(node); }
};

class PickInsertObjectNode final : public NodePickMode {
    BOOL Filter(INode* node) override { return IsSplineShapeNode(node); }
};

class PickUVWMapObjectNode final : public NodePickMode {
    BOOL Filter(INode* node) override { return IsSplineShapeNode(node); }
};
