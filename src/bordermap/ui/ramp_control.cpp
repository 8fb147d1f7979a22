#include "bordermap/ui/ramp_control.h"

#include <algorithm>
#include <cmath>

#include "bordermap/gradient_edge.h"
#include "bordermap/ui/ramp_painting.h"
#include "common/module.h"
#include "windows/gdi.h"

namespace {

constexpr DWORD kHeld = MARKER_SELECTED | MARKER_DRAGGING;

bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

void GrabOrAdd(GradientRampData& ramp, float pos, float tolerance) {
    ramp.ClearSelection();
    RampMarker* marker = ramp.FindMarkerAt(pos, tolerance);
    if (!marker) marker = ramp.AddMarker(pos, ramp.ColorAt(pos));
    marker->flags |= kHeld;
}

void GrabDuplicate(GradientRampData& ramp, float pos) {
    RampMarker* duplicate = ramp.DuplicateSelected(pos);
    ramp.ClearSelection();
    duplicate->flags |= kHeld;
}

// Whether the dragged marker would become one with another at pos.
bool IsTaken(const GradientRampData& ramp, float pos) {
    return std::any_of(ramp.markers.begin(), ramp.markers.end(), [pos](const RampMarker& marker) {
        return !(marker.flags & MARKER_DRAGGING) && std::abs(marker.pos - pos) < kRampResolution;
    });
}

// Markers that were placed with the mouse stand on whole pixels, where every slow drag would meet them. So a drag
// steps over a place that is taken, and only a drop makes one marker of two.
void MoveDragged(GradientRampData& ramp, float pos) {
    if (IsTaken(ramp, pos)) return;
    ramp.FindFirstWithFlag(MARKER_DRAGGING)->pos = pos;
    ramp.SortMarkers();
}

// Whichever marker is left at the place is selected. The last two markers never become one.
void DropDragged(GradientRampData& ramp, float pos) {
    RampMarker* dragged = ramp.FindFirstWithFlag(MARKER_DRAGGING);
    if (ramp.markers.size() > kFewestMarkersLeft || !IsTaken(ramp, pos)) dragged->pos = pos;
    const float place = dragged->pos;
    ramp.ClearSelection();
    ramp.SortMarkers();
    ramp.FindMarkerAt(place, kRampResolution)->flags |= MARKER_SELECTED;
}

LRESULT GradientRampWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<IGradientRamp*>(GetWindowLongA(window, GWL_USERDATA));
    if (control && control->Handle(message, wParam, lParam)) return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void RegisterGradientRampClass() {
    const WNDCLASSEXA windowClass{
        .style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC,
        .lpfnWndProc = GradientRampWndProc,
        .hInstance = hInstance,
        .hCursor = LoadCursorA(nullptr, IDC_ARROW),
        .hbrBackground = GetStockObject(NULL_BRUSH),
        .lpszClassName = kGradientRampClass,
    };
    RegisterClassExA(&windowClass);
}

IGradientRamp::IGradientRamp(HWND hwnd, GradientEdge* texmap) : hwnd(hwnd), texmap(texmap) {
    SetWindowLongA(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

IGradientRamp::~IGradientRamp() {
    SetWindowLongA(hwnd, GWL_USERDATA, 0);
    DestroyWindow(hwnd);
}

bool IGradientRamp::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!texmap) return false;
    const RECT rampRect = GetRampRect(hwnd, GradientRampData::markerWidth);
    const float pos = (GET_X_LPARAM(lParam) - rampRect.left) / ColumnCount(rampRect);
    const float tolerance = GradientRampData::markerWidth / ColumnCount(rampRect);

    switch (message) {
        case WM_ERASEBKGND:
        case kRampRepaint:
            texmap->Ramp().Paint(hwnd);
            return true;
        case WM_LBUTTONDOWN:
            Press(Clamp01(std::abs(pos)), tolerance);
            return true;
        case WM_MOUSEMOVE:
            if (wParam == MK_LBUTTON) Drag(Clamp01(pos));
            return true;
        case WM_LBUTTONUP:
            Release(Clamp01(pos));
            return true;
        case WM_RBUTTONUP:
            Delete(pos, tolerance);
            return true;
        default:
            return false;
    }
}

void IGradientRamp::Press(float pos, float tolerance) {
    SetCapture(hwnd);
    texmap->EditRamp([](GradientRampData& ramp) { ramp.SetFlagOnAll(MARKER_DRAGGING, false); });
    if (IsKeyDown(VK_SHIFT)) {
        texmap->EditRamp([&](GradientRampData& ramp) { GrabDuplicate(ramp, pos); });
    } else if (IsKeyDown(VK_CONTROL)) {
        EditDisplayColor(pos, tolerance);
        texmap->Ramp().Paint(hwnd);
    } else {
        texmap->EditRamp([&](GradientRampData& ramp) { GrabOrAdd(ramp, pos, tolerance); });
    }
}

// The colour in which the marker at pos is drawn becomes that of every marker in its state.
void IGradientRamp::EditDisplayColor(float pos, float tolerance) {
    const RampMarker* found = texmap->Ramp().FindMarkerAt(pos, tolerance);
    if (!found) return;
    RampMarker marker = *found;
    if (marker.flags & MARKER_SELECTED) {
        HSVDlg_Do(hwnd, &marker.activeColor, "Setup active marker color");
    } else {
        HSVDlg_Do(hwnd, &marker.reactiveColor, "Setup reactive marker color");
    }
    texmap->EditRamp([&](GradientRampData& ramp) { ramp.SetDisplayColors(marker.activeColor, marker.reactiveColor); });
}

void IGradientRamp::Drag(float pos) {
    if (!IsDragging()) return;
    texmap->EditRamp([pos](GradientRampData& ramp) { MoveDragged(ramp, pos); });
    Announce(kRampMarkerMoved);
}

void IGradientRamp::Release(float pos) {
    ReleaseCapture();
    if (!IsDragging()) return;
    texmap->EditRamp([pos](GradientRampData& ramp) { DropDragged(ramp, pos); });
    Announce(kRampMarkerSettled);
}

void IGradientRamp::Delete(float pos, float tolerance) {
    texmap->EditRamp([&](GradientRampData& ramp) { ramp.DeleteMarkerAt(pos, tolerance); });
    Announce(kRampMarkerSettled);
}

bool IGradientRamp::IsDragging() const { return texmap->Ramp().FindFirstWithFlag(MARKER_DRAGGING) != nullptr; }

// Shows an edit, and tells the parent of it.
void IGradientRamp::Announce(UINT notification) const {
    const GradientRampData& ramp = texmap->Ramp();
    ramp.Paint(hwnd);
    PostMessageA(GetParent(hwnd), notification, reinterpret_cast<WPARAM>(hwnd),
                 reinterpret_cast<LPARAM>(ramp.FindFirstWithFlag(MARKER_SELECTED)));
}
