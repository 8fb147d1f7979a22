// Private to the stand-in: the link between one parameter and its controls.
#pragma once

#include <memory>

#include "host/param_block.h"

namespace standin {

// What a control needs from the parameter map that it belongs to.
class ParamSource {
public:
    virtual IParamBlock2& Block() = 0;
    virtual TimeValue Time() = 0;
    // The user has tried to change a value.
    virtual void Edited() = 0;

protected:
    ~ParamSource() = default;
};

// It holds its controls' interfaces, and so must go before its dialog's controls do.
class ParamControl {
public:
    ParamControl(ParamSource& source, const ParamDef& def, HWND dialog) : source(source), def(def), dialog(dialog) {}
    virtual ~ParamControl() = default;
    ParamControl(const ParamControl&) = delete;
    ParamControl& operator=(const ParamControl&) = delete;

    // From the block to the controls.
    virtual void Show() = 0;
    // From the controls to the block, when the message comes from one of them.
    virtual void Handle(UINT message, int controlId) = 0;

protected:
    template <typename Value>
    void Write(Value value) {
        source.Block().SetValue(def.id, source.Time(), value);
        source.Edited();
    }
    int ReadInt() { return source.Block().GetInt(def.id, source.Time()); }

    ParamSource& source;
    const ParamDef& def;
    HWND dialog;
};

// Null for a parameter without controls.
std::unique_ptr<ParamControl> MakeParamControl(ParamSource& source, const ParamDef& def, HWND dialog);

}  // namespace standin
