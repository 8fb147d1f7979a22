#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows/driver/desktop.h"
#include "windows/instance.h"
#include "windows/user.h"

using namespace standin;

namespace {

enum { kPush = 1, kCheck, kFirst, kSecond, kOtherGroup, kCombo, kProbe, kLabel };
enum { kDialog = 1, kDialogOfUnknownClass };

constexpr DialogItem kItems[] = {
    {IDC_STATIC, "Button", "Group", 0, 0, 108, 44, BS_GROUPBOX},
    {kPush, "Button", "Push", 4, 10, 40, 13},
    {kCheck, "Button", "Check, °", 50, 12, 45, 8, BS_AUTOCHECKBOX},
    {kFirst, "Button", "None", 2, 28, 32, 11, BS_AUTORADIOBUTTON},
    {kSecond, "Button", "Hole", 34, 28, 28, 11, BS_AUTORADIOBUTTON},
    {kOtherGroup, "Button", "Region", 67, 28, 35, 11, BS_AUTORADIOBUTTON | WS_GROUP},
    {kCombo, "ComboBox", "", 56, 46, 50, 60, CBS_DROPDOWNLIST},
    {kLabel, "Static", "Down Slope ID:", 4, 48, 50, 8},
    {kProbe, "Probe", "", 2, 64, 104, 96},
};
constexpr DialogItem kUnknownItems[] = {{kPush, "Button", "", 0, 0, 9, 9}, {kProbe, "Unknown", "", 0, 0, 9, 9}};
constexpr DialogTemplate kDialogs[] = {{kDialog, 108, 162, kItems}, {kDialogOfUnknownClass, 9, 9, kUnknownItems}};
constexpr ModuleResources kResources{{}, kDialogs};

struct Heard {
    UINT message;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    bool operator==(const Heard&) const = default;
};
using Log = std::vector<Heard>;

Log probeLog;
std::vector<WPARAM> commands;

LRESULT ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_ERASEBKGND) probeLog.push_back({message, wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
}

INT_PTR RecordCommands(HWND /*dialog*/, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message == WM_COMMAND) commands.push_back(wParam);
    return FALSE;
}

class Dialog : public testing::Test {
protected:
    void SetUp() override {
        const WNDCLASSA probeClass{.lpfnWndProc = ProbeProc, .hInstance = &module, .lpszClassName = "Probe"};
        ASSERT_TRUE(RegisterClassA(&probeClass));
        ASSERT_FALSE(RegisterClassA(&probeClass));
        dialog = CreateDialogParamA(&module, kDialog, nullptr, RecordCommands, 0);
        probe = Item(kProbe);
        PumpMessages();
        probeLog.clear();
        commands.clear();
    }

    void TearDown() override {
        DestroyWindow(dialog);
        windows::UnregisterClasses(&module);
        EXPECT_EQ(LiveWindows(), 0);
        EXPECT_EQ(LiveGdiObjects(), 0);
    }

    HWND Item(int id) const { return GetDlgItem(dialog, id); }

    std::vector<int> Checked() const {
        std::vector<int> ids;
        for (const int id : {kCheck, kFirst, kSecond, kOtherGroup}) {
            if (IsDlgButtonChecked(dialog, id)) ids.push_back(id);
        }
        return ids;
    }

    InstanceHandle module{&kResources};
    HWND dialog = nullptr;
    HWND probe = nullptr;
};

TEST_F(Dialog, PostedMessagesAndPaintingComeBeforeInput) {
    InvalidateRect(probe, nullptr, TRUE);
    PostMessageA(probe, WM_USER, 1, 2);
    InvalidateRect(probe, nullptr, TRUE);
    EXPECT_TRUE(probeLog.empty());
    Type(probe, "a");
    EXPECT_EQ(probeLog, (Log{{WM_USER, 1, 2}, {WM_PAINT}, {WM_CHAR, 'a'}}));
}

TEST_F(Dialog, ADestroyedWindowHearsNothingMore) {
    PostMessageA(probe, WM_USER, 0, 0);
    SetCapture(probe);
    DestroyWindow(dialog);
    dialog = CreateWindowA("Static", "", 0, 0, 0, 9, 9, nullptr, 0);
    Click(probe);
    EXPECT_EQ(probeLog, (Log{{WM_DESTROY}}));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(SetWindowTextA(probe, "gone"));
}

TEST_F(Dialog, IsNotCreatedWithoutItsTemplateOrItsClasses) {
    EXPECT_EQ(CreateDialogParamA(&module, 99, nullptr, RecordCommands, 0), nullptr);
    EXPECT_EQ(CreateDialogParamA(&module, kDialogOfUnknownClass, nullptr, RecordCommands, 0), nullptr);
}

TEST_F(Dialog, ACaptureTakesTheMouseInItsOwnCoordinates) {
    const HeldKey shift(VK_RSHIFT);
    SetCapture(probe);
    Click(dialog, {0, 0});
    ReleaseCapture();
    const LPARAM corner = MAKELPARAM(-3, -104);
    EXPECT_EQ(probeLog, (Log{{WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, corner}, {WM_LBUTTONUP, MK_SHIFT, corner}}));
}

TEST_F(Dialog, ButtonsToggleAndRadioButtonsExcludeTheirOwnGroup) {
    const std::vector<WPARAM> clicks = {kPush, kCheck, kFirst, kOtherGroup, kSecond};
    for (const WPARAM id : clicks) Click(Item(static_cast<int>(id)));
    EXPECT_EQ(commands, clicks);
    EXPECT_EQ(Checked(), (std::vector<int>{kCheck, kSecond, kOtherGroup}));
    Click(Item(kCheck));
    Click(Item(kFirst));
    EXPECT_EQ(Checked(), (std::vector<int>{kFirst, kOtherGroup}));

    MouseDown(Item(kCheck), {2, 2});
    MouseUp(Item(kCheck), {-2, 2});
    EXPECT_FALSE(IsDlgButtonChecked(dialog, kCheck)) << "released outside";
}

TEST_F(Dialog, DisabledControlsAreGreyAndDeaf) {
    for (const int id : {kPush, kCheck, kFirst, kCombo, kLabel}) {
        const Image enabled = Screenshot(dialog);
        EnableWindow(Item(id), FALSE);
        EXPECT_NE(Screenshot(dialog), enabled) << id;
        Click(Item(id));
    }
    ChooseItem(Item(kCombo), 0);
    EnableWindow(dialog, FALSE);
    Click(Item(kSecond));
    EXPECT_TRUE(commands.empty());
}

TEST_F(Dialog, AComboBoxShowsAndReportsTheChoice) {
    HWND combo = Item(kCombo);
    SendMessageA(combo, CB_INSERTSTRING, -1, reinterpret_cast<LPARAM>("Gamma"));
    ChooseItem(combo, 0);
    SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("Linear"));
    EXPECT_EQ(commands, std::vector{MAKEWPARAM(kCombo, CBN_SELCHANGE)});
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(WindowText(combo), "Gamma");

    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(WindowText(combo), "");
}

TEST_F(Dialog, TheScrollBarTurnsClicksAndDragsIntoMessages) {
    ShowScrollBar(probe, SB_VERT, TRUE);
    SetScrollRange(probe, SB_VERT, 0, 10, FALSE);
    SetScrollPos(probe, SB_VERT, 5, TRUE);
    PumpMessages();
    probeLog.clear();

    constexpr int kBarX = 148;
    for (const int y : {5, 150, 30, 120}) Click(probe, {kBarX, y});
    MouseDown(probe, {kBarX, 78});
    MouseUp(probe, {0, 500});
    EXPECT_EQ(probeLog, (Log{{WM_VSCROLL, SB_LINEUP},
                             {WM_VSCROLL, SB_LINEDOWN},
                             {WM_VSCROLL, SB_PAGEUP},
                             {WM_VSCROLL, SB_PAGEDOWN},
                             {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 10)},
                             {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 10)}}));

    SetScrollRange(probe, SB_VERT, 0, 3, FALSE);
    EXPECT_EQ(GetScrollPos(probe, SB_VERT), 3);
}

}  // namespace
