#include "runner/generate.h"

#include <unordered_set>

#include "runner/nodes.h"
#include "windows/driver/desktop.h"

namespace standin {
namespace {

constexpr const char* kButtonText = "Generate Surface";

// Lists a terrain after all those that it reaches through references: a platform may be a terrain, or draped on one.
void ListTerrains(ReferenceTarget* target, std::unordered_set<ReferenceTarget*>& seen, std::vector<Node*>& terrains) {
    if (!target || !seen.insert(target).second) return;
    for (int i = 0; i < target->NumRefs(); ++i) ListTerrains(target->GetReference(i), seen, terrains);
    if (auto* node = dynamic_cast<Node*>(target); node && IsTerrain(node)) terrains.push_back(node);
}

// The module speaks on the prompt line only when it could not do as it was asked.
Fault Generate(Application& app, Node* terrain) {
    const ScreenOff unwatched;
    app.ReplacePrompt("");
    app.BeginEditing(terrain);
    HWND button = FindByText(app.commandPanel.Window(), kButtonText);
    if (button) Click(button);
    app.EndEditing();
    return button ? Fault(app.Prompt()) : Fault("its rollouts have no button " + Quoted(kButtonText));
}

}  // namespace

Fault GenerateTerrains(Application& app) {
    std::unordered_set<ReferenceTarget*> seen;
    std::vector<Node*> terrains;
    for (Node* node : app.scene.Nodes()) ListTerrains(node, seen, terrains);

    for (Node* terrain : terrains) {
        if (app.GetCancel()) break;
        if (Fault fault = Generate(app, terrain)) return fault.In(NodeCalled(terrain->GetName()));
    }
    return {};
}

}  // namespace standin
