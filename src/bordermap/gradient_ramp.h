// The colour ramp: markers at positions from 0 to 1, and the blends between them.
#pragma once

#include <cstdint>
#include <vector>

#include "host/color.h"
#include "host/point.h"
#include "windows/types.h"

class ShadeContext;
class Texmap;

// Scenes store these values. Any other behaves as Linear.
enum class FalloffType : std::int32_t { Linear, Exponential, Gamma, Solid, NO };

// Flags of a marker.
constexpr DWORD MARKER_SELECTED = 0x2;
constexpr DWORD MARKER_DRAGGING = 0x4;

// Positions nearer to each other than this are one position.
constexpr float kRampResolution = 0.0001f;

// The ramp control leaves at least this many markers.
constexpr std::size_t kFewestMarkersLeft = 2;

// Brings a position onto the ramp. One that cannot be told from 0, or is no number, becomes 0.
constexpr float Clamp01(float pos) { return pos > 1 ? 1 : pos >= kRampResolution ? pos : 0; }

// Falls from about 1 to 0 as u goes from 0 to 1, except for Solid, which is always 0, and NO, which is always 1.
float RampFalloff(float u, FalloffType type);

struct RampMarker {
    DWORD flags = 0;
    float pos = 0;
    // The marker's own look in the ramp control, while it is selected and while it is not.
    AColor activeColor{1, 0, 0, 0};
    AColor reactiveColor{0, 1, 0, 0};
    AColor baseColor{};
    AColor transpColor{};  // The brighter, the less of the span that ends here shows.
    // Not owned: they are references of the border map.
    Texmap* baseMap = nullptr;
    Texmap* transpMap = nullptr;
    bool useBaseMap = true;
    bool useTranspMap = true;
    FalloffType inType = FalloffType::Linear;   // Of the span that ends here.
    FalloffType outType = FalloffType::Linear;  // Of the span that starts here.

    static RampMarker CopyWithoutFlags(const RampMarker& source);

    AColor GetColor(ShadeContext& sc) const;
    // 1 without a transparency map; transpColor plays no part.
    float GetTransparency(ShadeContext& sc) const;
    Point3 GetNormalPerturb(ShadeContext& sc, Point3 direction) const;

    // Into the ramp control: ui/ramp_painting.cpp.
    void Draw(HWND window, HDC dc, int markerWidth) const;

    bool operator==(const RampMarker&) const = default;
};

// A marker that a function answers is an element of the list, and lasts until the list next changes.
class GradientRampData {
public:
    static constexpr int markerWidth = 8;  // In pixels of the ramp control.

    // Never empty. In order of position after SortMarkers, but every operation also works on a list out of order.
    std::vector<RampMarker> markers;

    GradientRampData() { ResetToDefault(); }
    // Black, grey and white, with black selected.
    void ResetToDefault();

    void SetFlagOnAll(DWORD mask, bool on);
    // Also ends a drag.
    void ClearSelection() { SetFlagOnAll(MARKER_SELECTED | MARKER_DRAGGING, false); }
    // A negative index counts as 0; one past the end selects nothing.
    void SelectMarker(int index);
    // The first marker with a flag of the mask. When there is none, marker 0 is selected and answered.
    int SelectedIndex(DWORD mask);
    // Null when there is none.
    RampMarker* FindFirstWithFlag(DWORD mask);
    const RampMarker* FindFirstWithFlag(DWORD mask) const;
    // The marker being dragged, wherever it is; else the last one nearer than the tolerance; else null.
    RampMarker* FindMarkerAt(float pos, float tolerance);
    const RampMarker* FindMarkerAt(float pos, float tolerance) const;

    // Of markers at one position only the first stays.
    void SortMarkers();
    // Both answer the marker that is then at pos, which is an older one if the place was taken.
    RampMarker* AddMarker(float pos, AColor color);
    RampMarker* DuplicateSelected(float pos);
    // Deletes the first marker nearer than the tolerance and selects the one before it, but leaves at least two.
    void DeleteMarkerAt(float pos, float tolerance);
    void SetDisplayColors(AColor active, AColor reactive);

    // The markers' maps as one list: the base map of marker i is 2i, and its transparency map 2i + 1.
    static constexpr int kMapsPerMarker = 2;
    int MapCount() const { return kMapsPerMarker * static_cast<int>(markers.size()); }
    Texmap*& Map(int i);

    // The colour for display, which ignores the maps.
    AColor ColorAt(float x) const;
    // Both clamp x to the ramp, and allocate nothing.
    AColor EvalColor(float x, ShadeContext& sc) const;
    Point3 EvalNormalPerturb(float x, ShadeContext& sc, Point3 direction) const;

    // Into the ramp control: ui/ramp_painting.cpp.
    void Paint(HWND window) const;

private:
    RampMarker* Insert(const RampMarker& marker);
};

constexpr float Intensity(AColor color) { return (color.r + color.g + color.b) / 3; }
