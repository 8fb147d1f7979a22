// What a person does with the host's own controls, beyond the plain clicks of windows/driver/desktop.h.
//
// WindowText reads them: an edit's number (nothing while its spinner is indeterminate) and a button's caption.
// A right click on a spinner's arrows resets it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/custom_controls.h"

namespace standin {

// Types over what an edit shows, and presses Enter.
void TypeValue(HWND edit, std::string_view text);

enum class Arrow { kUp, kDown };
void ClickArrow(HWND spinner, Arrow arrow);
// Presses the arrows, moves the mouse up (down, when negative) a pixel at a time, and lets go. A pixel is one step.
void DragSpinner(HWND spinner, int pixels);

// Whether a custom button shows pressed.
bool IsPressed(HWND button);
// Drops a map on a custom button. Nothing happens when the button is disabled or takes no drops.
void DropOn(HWND button, ReferenceTarget* dropped);

AColor SwatchColor(HWND swatch);

// While it lives, the user answers every colour dialog with this colour. Without a colour, and while there is no such
// object, the user cancels.
class ColorDialogUser {
public:
    explicit ColorDialogUser(std::optional<AColor> answer);
    ~ColorDialogUser();
    ColorDialogUser(const ColorDialogUser&) = delete;
    ColorDialogUser& operator=(const ColorDialogUser&) = delete;

    // The caption of the last dialog; empty until one has opened.
    const std::string& Caption() const { return caption; }

private:
    friend BOOL(::HSVDlg_Do)(HWND owner, AColor* color, const char* caption);

    std::optional<AColor> answer;
    std::string caption;
};

// The interfaces that the Get functions have answered and nobody has released, for finding leaks.
int LiveControlInterfaces();

}  // namespace standin
