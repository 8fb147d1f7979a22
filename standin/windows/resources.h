// What a resource compiler would put into a module: its string table and its dialog templates. Texts are UTF-8.
#pragma once

#include <span>

#include "windows/types.h"

struct StringResource {
    UINT id;
    const char* text;
};

// Control styles.
constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD CBS_DROPDOWNLIST = 0x3;
constexpr DWORD WS_GROUP = 0x20000;  // Starts a new group of radio buttons.

// The ID of a control that nobody addresses.
constexpr int IDC_STATIC = -1;

// Positions and sizes are in dialog units: 1.5 pixels across and 1.625 down in "MS Shell Dlg" 8, the only font.
struct DialogItem {  // NOLINT(clang-analyzer-optin.performance.Padding): in the order in which a template reads best.
    int id;
    const char* className;  // "Static", "Button", "ComboBox" or any registered class.
    const char* text;
    int x, y, width, height;
    DWORD style = 0;
};

struct DialogTemplate {
    int id;
    int width, height;
    std::span<const DialogItem> items;
};

struct ModuleResources {
    std::span<const StringResource> strings;
    std::span<const DialogTemplate> dialogs;
};

// Defined by each module, and reached by everyone else through the module's HINSTANCE.
extern const ModuleResources kModuleResources;
