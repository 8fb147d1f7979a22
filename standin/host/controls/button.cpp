/*
 * Draws a push or check button and tells the parent window of each click with WM_COMMAND. A click
 * recognised by ControlWindow reaches Clicked, which flips a check button before it notifies, so
 * that the parent already reads the new state. Plug-ins take and give back the interface through
 * the two functions at the end. A driver can ask for the check state, or drop an object, which
 * goes on to the DADMgr that was set.
 */
#include "host/controls/control_window.h"
#include "host/driver/controls.h"
#include "windows/driver/desktop.h"

namespace standin {
namespace {

constexpr COLORREF kCheckedFace = RGB(255, 224, 130);

class Button final : public CustomControl<ICustButton> {
public:
    using CustomControl::CustomControl;

    void SetType(CustButType newType) override { type = newType; }
    void SetCheck(BOOL on) override {
        checked = on;
        Repaint();
    }
    BOOL IsChecked() override { return checked; }
    void SetText(const char* text) override { SetWindowTextA(window, text); }
    void SetDADMgr(DADMgr* manager) override { dropManager = manager; }

    void Drop(ReferenceTarget* dropped) {
        // A drop is ignored while the window is disabled or no manager has been set.
        if (dropManager && IsEnabled()) dropManager->Drop(dropped, window);
    }

private:
    void Paint(HDC dc, RECT client) override {
        DrawEdge(dc, &client, checked ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
        SetDCBrushColor(dc, checked ? kCheckedFace : GetSysColor(COLOR_BTNFACE));
        FillRect(dc, &client, GetStockObject(DC_BRUSH));
        DrawWindowText(window, dc, client, DT_CENTER | DT_VCENTER);
    }

    void Clicked() override {
        if (type == CBT_CHECK) SetCheck(!checked);
        Notify(WM_COMMAND, reinterpret_cast<LPARAM>(window));
    }

    CustButType type = CBT_PUSH;
    bool checked = false;
    DADMgr* dropManager = nullptr;
};

}  // namespace

void RegisterButtonClass() { ControlWindow::Register<Button>("CustButton"); }

// The window must be of the CustButton class, since Of gives null for another one.
bool IsPressed(HWND button) { return ControlWindow::Of<Button>(button)->IsChecked(); }

void DropOn(HWND button, ReferenceTarget* dropped) {
    PumpMessages();
    ControlWindow::Of<Button>(button)->Drop(dropped);
    PumpMessages();
}

}  // namespace standin

ICustButton* GetICustButton(HWND window) { return standin::Acquire<ICustButton>(window); }
void ReleaseICustButton(ICustButton* button) { standin::CountReleased(button); }
