#pragma once

#include <atomic>

#include "host/texmap.h"

namespace standin {

// What GetNewDefaultTextureOutput makes. Its settings may be changed while it is being shaded.
class StandardOutput final : public TextureOutput {
public:
    std::atomic<bool> invert = false;  // Turns red, green and blue into their opposites.
    std::atomic<float> level = 1;      // Then scales all four channels.

    void GetClassName(CStr& className) override { className = "Output"; }
    RefTargetHandle Clone(RemapDir& remap) override;
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;

    void Update(TimeValue /*t*/, Interval& /*valid*/) override {}
    void Reset() override;
    Interval Validity(TimeValue /*t*/) override { return FOREVER; }
    ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;

    AColor Filter(AColor color) override;
    void SetOutputLevel(TimeValue t, float value) override;
};

}  // namespace standin
