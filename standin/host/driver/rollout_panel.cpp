/*
 * Shows dialogs in titled frames on one backdrop window and lays them out in columns. Add makes
 * the frame a child of the panel and the dialog a child of the frame, so destroying a frame or the
 * panel takes the dialogs inside with it. Adding or removing a page ends in Arrange, which places
 * all pages afresh and sizes the panel to fit.
 */
#include "host/driver/rollout_panel.h"

#include <algorithm>

#include "host/controls/control_window.h"
#include "windows/driver/desktop.h"

namespace standin {
namespace {

constexpr const char* kPanelClass = "RolloutPanel";
constexpr const char* kFrameClass = "RolloutFrame";

// In pixels.
constexpr int kTitleHeight = 20;
constexpr int kFrameMargin = 4;
constexpr int kGap = 6;
constexpr int kColumnHeight = 660;

class Backdrop final : public ControlWindow {
public:
    using ControlWindow::ControlWindow;

private:
    void Paint(HDC dc, RECT client) override { FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE)); }
};

class Frame final : public ControlWindow {
public:
    using ControlWindow::ControlWindow;

private:
    void Paint(HDC dc, RECT client) override {
        RECT titleBar{client.left, client.top, client.right, kTitleHeight};
        DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT | BF_MIDDLE);
        DrawEdge(dc, &titleBar, EDGE_RAISED, BF_RECT | BF_MIDDLE);
        DrawWindowText(window, dc, titleBar, DT_CENTER | DT_VCENTER);
    }
};

// Registration comes first, because windows, and the controls in a dialog's template, are created
// by class name.
HWND CreatePanelWindow() {
    RegisterSpinnerClasses();
    RegisterButtonClass();
    RegisterSwatchClass();
    ControlWindow::Register<Backdrop>(kPanelClass);
    ControlWindow::Register<Frame>(kFrameClass);
    return CreateWindowA(kPanelClass, "", 0, 0, 0, kGap, kGap, nullptr, 0);
}

}  // namespace

RolloutPanel::RolloutPanel() : window(CreatePanelWindow()) {}

RolloutPanel::~RolloutPanel() { DestroyWindow(window); }

HWND RolloutPanel::Add(HINSTANCE instance, int templateId, DLGPROC procedure, const char* title, LPARAM param) {
    HWND frame = CreateWindowA(kFrameClass, title, 0, 0, 0, 0, 0, window, 0);
    HWND dialog = CreateDialogParamA(instance, templateId, frame, procedure, param);
    // The frame has to exist before the dialog, as its parent. If the dialog fails, the frame is
    // taken down again and the pages stay as they were.
    if (!dialog) {
        DestroyWindow(frame);
        return nullptr;
    }
    pages.push_back({frame, dialog});
    Arrange();
    return dialog;
}

void RolloutPanel::Remove(HWND dialog) {
    std::erase_if(pages, [dialog](const Page& page) { return page.dialog == dialog; });
    DestroyWindow(GetParent(dialog));
    Arrange();
}

HWND RolloutPanel::Rollout(std::string_view title) const {
    for (const Page& page : pages) {
        if (WindowText(page.frame) == title) return page.dialog;
    }
    return nullptr;
}

Image RolloutPanel::Picture() const { return Screenshot(window); }

void RolloutPanel::Arrange() {
    POINT next{kGap, kGap};
    POINT extent = next;
    for (const Page& page : pages) {
        RECT inside;
        GetClientRect(page.dialog, &inside);
        const int width = inside.right + 2 * kFrameMargin;
        const int height = kTitleHeight + inside.bottom + 2 * kFrameMargin;
        // A page that would end below 660 starts a new column, unless it is the first in its
        // column, so one that is too tall still gets a place. With next.y at 400, a page 300 high
        // would end at 700 and moves to the top of the next column.
        if (next.y > kGap && next.y + height > kColumnHeight) next = {extent.x, kGap};

        MoveWindow(page.frame, next.x, next.y, width, height, TRUE);
        MoveWindow(page.dialog, kFrameMargin, kTitleHeight + kFrameMargin, inside.right, inside.bottom, TRUE);
        next.y += height + kGap;
        extent = {std::max(extent.x, next.x + width + kGap), std::max(extent.y, next.y)};
    }
    MoveWindow(window, 0, 0, extent.x, extent.y, TRUE);
}

}  // namespace standin
