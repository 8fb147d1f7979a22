// A person at the screen: mouse, keyboard and eyes, for the runner and the tests.
//
// Each action first delivers what was posted, then its own input, then what that caused. Points are client
// coordinates of the window named; a disabled window ignores the action, and a capture takes the mouse messages. A
// scroll bar lies just right of the client area.
#pragma once

#include <string>
#include <string_view>

#include "windows/driver/image.h"
#include "windows/types.h"

namespace standin {

// Delivers posted messages, then paints invalid windows, until neither is left.
void PumpMessages();

// While it lives nobody looks at the screen, and invalid windows wait to be painted.
class ScreenOff {
public:
    ScreenOff();
    ~ScreenOff();
    ScreenOff(const ScreenOff&) = delete;
    ScreenOff& operator=(const ScreenOff&) = delete;
};

// Holds a key (VK_LSHIFT, VK_LCONTROL...) down for as long as it lives.
class HeldKey {
public:
    explicit HeldKey(int key);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    int key;
};

void MouseDown(HWND window, POINT at);
void MouseMove(HWND window, POINT to);
void MouseUp(HWND window, POINT at);
void Click(HWND window, POINT at);
// Clicks the middle of the window.
void Click(HWND window);
void RightClick(HWND window, POINT at);
// Positive notches turn away from the user.
void TurnWheel(HWND window, int notches);
// Sends one WM_CHAR for each character.
void Type(HWND window, std::string_view text);
void ChooseItem(HWND comboBox, int index);

std::string WindowText(HWND window);
// The first window at or below root, depth first, that shows this text; null when there is none.
HWND FindByText(HWND root, std::string_view text);
// The window and everything in it, once nothing is left to paint.
Image Screenshot(HWND window);

// What is alive now, for finding leaks. Stock objects do not count; device contexts do.
int LiveWindows();
int LiveGdiObjects();

}  // namespace standin
