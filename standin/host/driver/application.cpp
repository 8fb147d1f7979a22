/*
 * Plays the user's part in the host: it creates objects from mouse events, opens and closes their
 * rollouts, passes viewport clicks to a pick mode, and draws and picks nodes. Editing, picking and
 * progress each have one current state, and starting to edit or pick first ends what was current.
 * Drawing and picking both go through ShownObject, so what is picked is what is shown.
 */
#include "host/driver/application.h"

#include <cassert>
#include <utility>

#include "windows/driver/desktop.h"

namespace standin {
namespace {

// Set for the lifetime of the one Application, and null outside it.
Application* running = nullptr;

// Counts up from 1 until the scene has no node of that name, padding numbers below 10 with a zero.
// With the prefix "Box" and Box01 and Box02 taken, the answer is Box03.
std::string UnusedName(const Scene& scene, Object& object) {
    CStr prefix;
    object.InitNodeName(prefix);
    for (int number = 1;; ++number) {
        std::string name = prefix + (number < 10 ? "0" : "") + std::to_string(number);
        if (!scene.FindNode(name)) return name;
    }
}

}  // namespace

Application::Application() {
    assert(!running);
    running = this;
}

// Editing and picking end first, while the scene still has its nodes. The pointer is cleared last,
// so callbacks made on the way can still get the core interface.
Application::~Application() {
    EndEditing();
    ClearPickMode();
    scene.Clear();
    running = nullptr;
}

Node* Application::CreateWithMouse(ClassDesc2& desc, IPoint2 from, IPoint2 to) {
    const struct {
        int message, point;
        IPoint2 pixel;
    } events[] = {{MOUSE_FREEMOVE, 0, from}, {MOUSE_POINT, 0, from}, {MOUSE_MOVE, 1, to}, {MOUSE_POINT, 1, to}};

    const Ref<Object> object(static_cast<Object*>(desc.Create(FALSE)));
    CreateMouseCallBack* callback = object->GetCreateMouseCallBack();
    Matrix3 tm;
    int answer = CREATE_CONTINUE;
    for (const auto& event : events) {
        // After any answer but CREATE_CONTINUE the callback hears of no further events.
        if (answer == CREATE_CONTINUE)
            answer = callback->proc(&viewport, event.message, event.point, 0, event.pixel, tm);
    }
    // A callback that still wants more after the second click also yields no node.
    if (answer != CREATE_STOP) return nullptr;
    Node* node = scene.AddNode(UnusedName(scene, *object), object.Get());
    node->SetTransform(tm);
    return node;
}

void Application::BeginEditing(Node* node) {
    // The former object must close its rollouts before the new one opens its own.
    EndEditing();
    for (Node* other : scene.Nodes()) other->SetSelected(other == node);
    edited.Reset(node->TopModifier() ? static_cast<BaseObject*>(node->TopModifier()) : node->GetObjectRef());
    edited->BeginEditParams(this, 0, nullptr);
}

void Application::EndEditing() {
    if (!edited.Get()) return;
    edited->EndEditParams(this, 0, nullptr);
    edited.Reset();
    // The switch belongs to the editing session, so the next object starts with the end result
    // shown.
    showEndResult = true;
}

void Application::ClickViewport(IPoint2 pixel) {
    // Pick is called only after a hit, and the mode stays on until Pick answers true.
    if (pickMode && pickMode->HitTest(this, nullptr, &viewport, pixel, 0) && pickMode->Pick(this, &viewport)) {
        ClearPickMode();
    }
    PumpMessages();
}

void Application::RightClickViewport() {
    if (pickMode && pickMode->RightClick(this, &viewport)) ClearPickMode();
    PumpMessages();
}

const Image& Application::DrawViewport() {
    viewport.Clear();
    for (Node* node : scene.Nodes()) ShownObject(node)->Display(time, node, &viewport, 0);
    return viewport.Picture();
}

// Runs the function within this call, after reporting 0 percent. Its return does not end the
// progress: ProgressEnd must be called before another start.
void Application::ProgressStart(const char* caption, BOOL /*showBar*/, ProgressFunction function, void* argument) {
    assert(!inProgress);
    inProgress = true;
    progressCaption = caption;
    ProgressUpdate(0);
    function(argument);
}

void Application::ProgressUpdate(int percent) {
    assert(inProgress);
    if (onProgress) onProgress(progressCaption, percent);
}

void Application::ProgressEnd() {
    assert(inProgress);
    inProgress = false;
}

void Application::SetPickMode(PickModeCallback* mode) {
    // The pointer is emptied before ExitMode runs, so a mode that clears the pick mode from there
    // is not told to exit twice.
    if (PickModeCallback* former = std::exchange(pickMode, nullptr)) former->ExitMode(this);
    pickMode = mode;
    if (mode) mode->EnterMode(this);
}

// Old hits are cleared first, then every node that passes the filter is tested and logs its
// distance, from which the closest is chosen. A null filter lets all nodes through.
INode* Application::PickNode(HWND /*window*/, IPoint2 point, PickNodeCallback* filter) {
    viewport.ClearHits();
    for (Node* node : scene.Nodes()) {
        if (filter && !filter->Filter(node)) continue;
        if (ShownObject(node)->HitTest(time, node, HITTYPE_POINT, TRUE, 0, &point, &viewport)) {
            viewport.LogHit(node, viewport.getGW()->getHitDistance());
        }
    }
    return viewport.GetClosestHit();
}

// The base object stands in for the evaluated one only when the end result is switched off and
// that base object is the one being edited. While a modifier is edited, the end result shows
// regardless.
Object* Application::ShownObject(Node* node) {
    Object* end = node->EvalWorldState(time).obj;
    return !showEndResult && node->BaseObjectRef() == edited.Get() ? node->BaseObjectRef() : end;
}

}  // namespace standin

Interface* GetCOREInterface() { return standin::running; }
