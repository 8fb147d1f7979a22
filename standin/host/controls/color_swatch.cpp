// The colour swatch, and the colour dialog that it opens.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "host/controls/control_window.h"
#include "host/driver/controls.h"

namespace standin {
namespace {

constexpr float kFullByte = 255;

// Answers the colour dialog while it is set. While it is null, the dialog ends as if cancelled.
ColorDialogUser* colorDialogUser = nullptr;

// The clamp comes before the scaling because a channel may lie outside 0 to 1: 1.5 gives 255 and
// -0.2 gives 0. Within the range it rounds, so 0.5 becomes 127.5 and then 128.
BYTE ToByte(float channel) { return static_cast<BYTE>(std::lround(std::clamp(channel, 0.0f, 1.0f) * kFullByte)); }

class ColorSwatch final : public CustomControl<IColorSwatch> {
public:
    std::string name;

    using CustomControl::CustomControl;

    AColor GetAColor() override { return color; }
    void SetAColor(AColor newColor, BOOL notify) override {
        color = newColor;
        Repaint();
        if (notify) Notify(CC_COLOR_CHANGE);
    }

private:
    void Paint(HDC dc, RECT client) override {
        DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        SetDCBrushColor(dc, RGB(ToByte(color.r), ToByte(color.g), ToByte(color.b)));
        FillRect(dc, &client, GetStockObject(DC_BRUSH));
    }

    void Clicked() override {
        // The dialog works on a copy, so cancelling leaves the colour and the parent alone. An
        // accepted colour sends CC_COLOR_CHANGE, even when it equals the old one, and then
        // CC_COLOR_CLOSE.
        AColor chosen = color;
        if (!HSVDlg_Do(window, &chosen, name.c_str())) return;
        SetAColor(chosen, TRUE);
        Notify(CC_COLOR_CLOSE);
    }

    AColor color;
};

}  // namespace

void RegisterSwatchClass() { ControlWindow::Register<ColorSwatch>("ColorSwatch"); }

AColor SwatchColor(HWND swatch) { return ControlWindow::Of<ColorSwatch>(swatch)->GetAColor(); }

ColorDialogUser::ColorDialogUser(std::optional<AColor> answer) : answer(answer) {
    // Only one may exist at a time, as the destructor clears the pointer without looking whose it
    // is.
    assert(!colorDialogUser);
    colorDialogUser = this;
}

ColorDialogUser::~ColorDialogUser() { colorDialogUser = nullptr; }

}  // namespace standin

IColorSwatch* GetIColorSwatch(HWND window, COLORREF color, const char* name) {
    using standin::kFullByte;
    // Acquired as the concrete class, because name is declared there.
    auto* swatch = standin::Acquire<standin::ColorSwatch>(window);
    if (!swatch) return nullptr;
    swatch->name = name;
    // kFullByte is a float, so the division keeps fractions: a red of 51 becomes 0.2. A COLORREF
    // carries no opacity, hence the fixed 1.
    swatch->SetAColor({GetRValue(color) / kFullByte, GetGValue(color) / kFullByte, GetBValue(color) / kFullByte, 1},
                      FALSE);
    return swatch;
}

void ReleaseIColorSwatch(IColorSwatch* swatch) { standin::CountReleased(swatch); }

// No window opens: the caption is stored in the user object, and its answer is returned at once.
BOOL HSVDlg_Do(HWND /*owner*/, AColor* color, const char* caption) {
    standin::ColorDialogUser* user = standin::colorDialogUser;
    if (!user) return FALSE;
    user->caption = caption;
    *color = user->answer.value_or(*color);
    return user->answer.has_value();
}
