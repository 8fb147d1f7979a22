/*
 * Decides which nodes can be picked and runs the mode that adds them to a list. Start stores the
 * list and the button before it hands the mode to the host, because EnterMode and ExitMode use
 * both. HitTest passes the node under the mouse through the subclass's Filter, and Pick adds the
 * hit.
 */
#include "terrain/ui/pick_modes.h"

#include "host/node.h"
#include "host/viewport.h"
#include "terrain/ui/node_list.h"

namespace {

bool ConvertsTo(INode* node, Class_ID type) {
    Object* object = node ? node->EvalWorldState(0).obj : nullptr;
    return object && object->CanConvertToType(type);
}

}  // namespace

bool IsSplineShapeNode(INode* node) { return ConvertsTo(node, splineShapeClassID); }
bool IsTriConvertibleNode(INode* node) { return ConvertsTo(node, triObjectClassID); }

void NodePickMode::Start(NodeListBoxView* target, ICustButton* button) {
    list = target;
    addButton = button;
    GetCOREInterface()->SetPickMode(this);
}

void NodePickMode::Stop() const {
    if (running) GetCOREInterface()->ClearPickMode();
}

BOOL NodePickMode::HitTest(IObjParam* ip, HWND viewport, ViewExp* /*vpt*/, IPoint2 m, int /*flags*/) {
    return Filter(ip->PickNode(viewport, m, this));
}

BOOL NodePickMode::Pick(IObjParam* /*ip*/, ViewExp* vpt) {
    list->AddNode(vpt->GetClosestHit());
    // FALSE keeps the mode going, so several nodes can be added in turn.
    return FALSE;
}

void NodePickMode::EnterMode(IObjParam* /*ip*/) {
    running = true;
    list->Repaint();
    addButton->SetCheck(TRUE);
    list->Enable(false);
}

void NodePickMode::ExitMode(IObjParam* /*ip*/) {
    running = false;
    addButton->SetCheck(FALSE);
    list->Enable(true);
}
