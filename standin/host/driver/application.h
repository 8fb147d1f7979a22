#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "host/class_desc.h"
#include "host/driver/rollout_panel.h"
#include "host/driver/scene.h"
#include "host/driver/wire_view.h"
#include "host/interface.h"
#include "windows/gdi.h"

namespace standin {

// The running host, and what its user can do. While it lives it is the core interface, so there is one at a time.
class Application final : public IObjParam {
public:
    Scene scene;
    WireView viewport;
    RolloutPanel commandPanel;
    TimeValue time = 0;

    // Hears of every start (at 0 percent) and every update of the progress bar.
    std::function<void(const std::string& caption, int percent)> onProgress;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Places a new object: a click at `from`, a drag, and a click at `to`. Null when its callback aborts.
    Node* CreateWithMouse(ClassDesc2& desc, IPoint2 from, IPoint2 to);

    // Selects the node alone, and opens the rollouts of its top modifier or, without one, of its object.
    void BeginEditing(Node* node);
    void EndEditing();

    // Clicks in the viewport, which matter to a pick mode.
    void ClickViewport(IPoint2 pixel);
    void RightClickViewport();
    bool InPickMode() const { return pickMode != nullptr; }

    // The viewport shows the scene as it is now.
    const Image& DrawViewport();
    int RedrawRequests() const { return redrawRequests; }

    // The cancel button. Safe to press from a signal handler.
    void SetCancel(bool on) { cancel = on; }
    bool InProgress() const { return inProgress; }
    const std::string& Prompt() const { return prompt; }

    TimeValue GetTime() override { return time; }
    HWND AddRollupPage(HINSTANCE instance, int templateId, DLGPROC procedure, const char* title,
                       LPARAM param) override {
        return commandPanel.Add(instance, templateId, procedure, title, param);
    }
    void DeleteRollupPage(HWND dialog) override { commandPanel.Remove(dialog); }
    INode* GetRootNode() override { return scene.Root(); }
    INode* GetINodeByHandle(ULONG handle) override { return scene.FindNode(handle); }
    void RedrawViews(TimeValue /*t*/) override { ++redrawRequests; }
    void EnableShowEndResult(BOOL enabled) override { showEndResult = enabled; }
    void ReplacePrompt(const char* text) override { prompt = text; }
    HFONT GetAppHFont() override { return GetStockObject(DEFAULT_GUI_FONT); }
    void ProgressStart(const char* caption, BOOL showBar, ProgressFunction function, void* argument) override;
    void ProgressUpdate(int percent) override;
    void ProgressEnd() override;
    BOOL GetCancel() override { return cancel; }
    void SetPickMode(PickModeCallback* mode) override;
    void ClearPickMode() override { SetPickMode(nullptr); }
    INode* PickNode(HWND window, IPoint2 point, PickNodeCallback* filter) override;

private:
    Object* ShownObject(Node* node);

    Ref<BaseObject> edited;
    PickModeCallback* pickMode = nullptr;
    bool showEndResult = true;
    int redrawRequests = 0;
    std::string prompt;
    std::string progressCaption;
    bool inProgress = false;
    std::atomic<bool> cancel = false;
};

}  // namespace standin
