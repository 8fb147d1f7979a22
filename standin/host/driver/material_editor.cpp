/*
 * Shows one map's parameter dialog and records the requests it makes. A hidden window receives the
 * dialog's button messages and finds its editor through the pointer stored in its user data.
 */
#include "host/driver/material_editor.h"

#include <utility>

namespace standin {
namespace {

constexpr const char* kEditorClass = "MaterialEditor";

}  // namespace

MaterialEditor::MaterialEditor() {
    const WNDCLASSA windowClass{.lpfnWndProc = WindowProc, .lpszClassName = kEditorClass};
    RegisterClassA(&windowClass);
    window = CreateWindowA(kEditorClass, "", 0, 0, 0, 0, 0, nullptr, 0);
    SetWindowLongA(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MaterialEditor::~MaterialEditor() {
    // The dialog goes before the window it was created with.
    Close();
    DestroyWindow(window);
}

// The map must not be null. A dialog for the same class is kept and reloaded; otherwise the old
// one is closed before the new one is created.
void MaterialEditor::Open(MtlBase* map) {
    // The new map may be held by nobody but the old one, which in turn must last until its dialog has let go of it.
    const Ref<MtlBase> next(map);
    if (dialog && dialog->ClassID() == map->ClassID()) {
        dialog->SetThing(map);
        dialog->ReloadDialog();
    } else {
        Close();
        dialog = map->CreateParamDlg(window, this);
    }
    // Changed last, so the old map outlives its use by the dialog.
    edited.Reset(map);
}

void MaterialEditor::Close() {
    // The member is already null while the dialog deletes itself.
    if (dialog) std::exchange(dialog, nullptr)->DeleteThis();
    edited.Reset();
}

void MaterialEditor::SetTime(TimeValue t) {
    time = t;
    if (dialog) dialog->SetTime(t);
}

LRESULT MaterialEditor::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent during creation, before the pointer is stored, take this way out and never
    // need the editor.
    if (message != WM_TEXMAP_BUTTON) return DefWindowProcA(window, message, wParam, lParam);
    auto* editor = reinterpret_cast<MaterialEditor*>(GetWindowLongA(window, GWL_USERDATA));
    editor->mapRequests.push_back({static_cast<int>(wParam), reinterpret_cast<MtlBase*>(lParam)});
    return 0;
}

}  // namespace standin
