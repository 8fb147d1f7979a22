/*
 * Turns a user's actions on spinners and edits into simulated mouse and keyboard input.
 */
#include "host/driver/controls.h"

#include <cstdlib>

#include "windows/driver/desktop.h"

namespace standin {
namespace {

POINT ArrowPoint(HWND spinner, Arrow arrow) {
    RECT client;
    GetClientRect(spinner, &client);
    // Aims at the middle of each half: in a client area 20 high, up is at 5 and down at 15.
    return {client.right / 2, client.bottom * (arrow == Arrow::kUp ? 1 : 3) / 4};
}

}  // namespace

void TypeValue(HWND edit, std::string_view text) { Type(edit, std::string(text) + '\r'); }

void ClickArrow(HWND spinner, Arrow arrow) { Click(spinner, ArrowPoint(spinner, arrow)); }

void DragSpinner(HWND spinner, int pixels) {
    POINT at = ArrowPoint(spinner, Arrow::kUp);
    MouseDown(spinner, at);
    for (int i = 0; i < std::abs(pixels); ++i) {
        // Window y grows downwards, so moving up subtracts.
        at.y += pixels > 0 ? -1 : 1;
        MouseMove(spinner, at);
    }
    MouseUp(spinner, at);
}

}  // namespace standin
