// Owners of the interfaces to the host's controls. Each must let go before its dialog's controls are destroyed.
#pragma once

#include <memory>

#include "host/custom_controls.h"

struct ControlReleaser {
    void operator()(ISpinnerControl* spinner) const { ReleaseISpinner(spinner); }
    void operator()(ICustButton* button) const { ReleaseICustButton(button); }
    void operator()(IColorSwatch* swatch) const { ReleaseIColorSwatch(swatch); }
};

using SpinnerHandle = std::unique_ptr<ISpinnerControl, ControlReleaser>;
using ButtonHandle = std::unique_ptr<ICustButton, ControlReleaser>;
using SwatchHandle = std::unique_ptr<IColorSwatch, ControlReleaser>;
