// Dialogs, made from a module's templates, and access to their controls by ID.

#include <algorithm>

#include "windows/gdi.h"
#include "windows/instance.h"
#include "windows/window.h"

using windows::Find;
using windows::Window;

namespace {

// A dialog unit is a quarter of the font's average width and an eighth of its height.
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

// Half of each divisor is added first, so the division rounds to the nearest pixel: x = 5 gives
// (30 + 2) / 4 = 8 for an exact 7.5.
POINT ToPixels(int x, int y) { return {(x * kBaseUnitX + 2) / 4, (y * kBaseUnitY + 4) / 8}; }

// The size is converted apart from the origin, so controls of equal width in units stay equal in
// pixels wherever they stand.
RECT ToPixels(int x, int y, int width, int height) {
    const POINT origin = ToPixels(x, y);
    const POINT size = ToPixels(width, height);
    return {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
}

// A zero answer from the dialog's own procedure means "not handled" and leads on to the default
// handling. The procedure is still null while the dialog and its controls are being made, so
// messages of that time go straight to the default.
LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const DLGPROC procedure = Find(window)->dialogProcedure;
    const INT_PTR handled = procedure ? procedure(window, message, wParam, lParam) : FALSE;
    return handled ? handled : DefWindowProcA(window, message, wParam, lParam);
}

// Stops at the first control whose class is unknown or whose window cannot be made. Controls made
// before it stay, and the caller then destroys the dialog.
bool CreateControls(HWND dialog, const DialogTemplate& layout, HINSTANCE instance) {
    return std::all_of(layout.items.begin(), layout.items.end(), [&](const DialogItem& item) {
        const WNDCLASSA* windowClass = windows::FindClass(item.className, instance);
        const RECT place = ToPixels(item.x, item.y, item.width, item.height);
        return windowClass && windows::CreateOfClass(*windowClass, item.text, item.style, place, dialog, item.id);
    });
}

}  // namespace

HWND CreateDialogParamA(HINSTANCE instance, int templateId, HWND parent, DLGPROC procedure, LPARAM initParam) {
    const auto layouts = instance->resources->dialogs;
    const auto layout = std::find_if(layouts.begin(), layouts.end(), [&](const auto& d) { return d.id == templateId; });
    if (layout == layouts.end()) return nullptr;

    const WNDCLASSA dialogClass{.lpfnWndProc = DialogProc, .hbrBackground = GetSysColorBrush(COLOR_BTNFACE)};
    HWND dialog = windows::CreateOfClass(dialogClass, "", 0, ToPixels(0, 0, layout->width, layout->height), parent, 0);
    if (!dialog || !CreateControls(dialog, *layout, instance)) {
        DestroyWindow(dialog);
        return nullptr;
    }
    // Set only once all controls exist, so the procedure can already find them by ID when
    // WM_INITDIALOG arrives with initParam.
    Find(dialog)->dialogProcedure = procedure;
    SendMessageA(dialog, WM_INITDIALOG, 0, initParam);
    return dialog;
}

// Looks at direct children only, and the first with this ID wins.
HWND GetDlgItem(HWND dialog, int id) {
    const Window* found = Find(dialog);
    if (!found) return nullptr;
    for (HWND child : found->children) {
        if (GetDlgCtrlID(child) == id) return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND control) {
    const Window* found = Find(control);
    return found ? found->id : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, const char* text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    return SendNotifyMessageA(GetDlgItem(dialog, id), BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}
