#pragma once

#include <vector>

#include "host/driver/ref.h"
#include "host/driver/rollout_panel.h"
#include "host/material_editor.h"
#include "host/texmap.h"

namespace standin {

// The material editor: it shows the rollouts of one map at a time, and holds that map for as long as it does.
class MaterialEditor final : public IMtlParams {
public:
    // A click on a map button, after which a person would choose or edit that sub-map.
    struct MapRequest {
        int subTexmap;
        MtlBase* owner;

        bool operator==(const MapRequest&) const = default;
    };

    RolloutPanel panel;

    MaterialEditor();
    ~MaterialEditor();
    MaterialEditor(const MaterialEditor&) = delete;
    MaterialEditor& operator=(const MaterialEditor&) = delete;

    // Shows a map's rollouts. Those of a map of the same class stay open, and are handed the new one with SetThing.
    void Open(MtlBase* map);
    void Close();
    void SetTime(TimeValue t);

    const std::vector<MapRequest>& MapRequests() const { return mapRequests; }
    // How often the map has asked for its sample to be rendered again.
    int SampleRequests() const { return sampleRequests; }

    TimeValue GetTime() override { return time; }
    void MtlChanged() override { ++sampleRequests; }
    HWND AddRollupPage(HINSTANCE instance, int templateId, DLGPROC procedure, const char* title,
                       LPARAM param) override {
        return panel.Add(instance, templateId, procedure, title, param);
    }
    void DeleteRollupPage(HWND page) override { panel.Remove(page); }

private:
    static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window;  // Where the map's dialog posts its requests.
    TimeValue time = 0;
    Ref<MtlBase> edited;
    ParamDlg* dialog = nullptr;
    std::vector<MapRequest> mapRequests;
    int sampleRequests = 0;
};

}  // namespace standin
