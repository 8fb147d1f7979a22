// The ramp's list of markers. Its colours are in ramp_blending.cpp.
#include "bordermap/gradient_ramp.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How far from the position asked for a new marker is looked for after sorting.
constexpr float kInsertTolerance = 0.001f;

bool MarkerPosLess(const RampMarker& a, const RampMarker& b) { return a.pos < b.pos; }

bool IsNear(const RampMarker& marker, float pos, float tolerance) { return std::abs(marker.pos - pos) < tolerance; }

}  // namespace

RampMarker RampMarker::CopyWithoutFlags(const RampMarker& source) {
    RampMarker copy = source;
    copy.flags = 0;
    return copy;
}

void GradientRampData::ResetToDefault() {
    markers.clear();
    // Each position doubles as the grey level, so the marker at 0.5 is mid-grey.
    for (const float pos : {0.0f, 0.5f, 1.0f}) markers.push_back({.pos = pos, .baseColor = {pos, pos, pos, 1}});
    SelectMarker(0);
}

void GradientRampData::SetFlagOnAll(DWORD mask, bool on) {
    for (RampMarker& marker : markers) marker.flags = on ? marker.flags | mask : marker.flags & ~mask;
}

void GradientRampData::SelectMarker(int index) {
    SetFlagOnAll(MARKER_SELECTED, false);
    // The signed size lets a negative index through the comparison, to be raised to 0. Compared
    // with an unsigned size, -1 would count as huge and select nothing.
    if (index < std::ssize(markers)) markers[std::max(index, 0)].flags |= MARKER_SELECTED;
}

// Asking can change the selection: when no marker has a flag of the mask, even a mask without
// MARKER_SELECTED, the selection moves to marker 0.
int GradientRampData::SelectedIndex(DWORD mask) {
    if (const RampMarker* marker = FindFirstWithFlag(mask)) return static_cast<int>(marker - markers.data());
    SelectMarker(0);
    return 0;
}

const RampMarker* GradientRampData::FindFirstWithFlag(DWORD mask) const {
    for (const RampMarker& marker : markers) {
        if (marker.flags & mask) return &marker;
    }
    return nullptr;
}

RampMarker* GradientRampData::FindFirstWithFlag(DWORD mask) {
    // Casting const away is legitimate here because this overload is only called on a ramp that is
    // not const.
    return const_cast<RampMarker*>(std::as_const(*this).FindFirstWithFlag(mask));
}

const RampMarker* GradientRampData::FindMarkerAt(float pos, float tolerance) const {
    const RampMarker* found = nullptr;
    for (const RampMarker& marker : markers) {
        // A dragged marker ends the search at once, even after a nearer one was found.
        if (marker.flags & MARKER_DRAGGING) return &marker;
        if (IsNear(marker, pos, tolerance)) found = &marker;
    }
    return found;
}

RampMarker* GradientRampData::FindMarkerAt(float pos, float tolerance) {
    return const_cast<RampMarker*>(std::as_const(*this).FindMarkerAt(pos, tolerance));
}

// Needs at least one marker, since kept starts on the first. The stable sort leaves markers of
// equal position in list order, which decides the one that stays.
void GradientRampData::SortMarkers() {
    std::stable_sort(markers.begin(), markers.end(), MarkerPosLess);
    auto kept = markers.begin();
    for (auto marker = kept + 1; marker != markers.end(); ++marker) {
        // The comparison is with the last marker kept, not the last one seen. Of 0, 0.00006 and
        // 0.00012 the second goes, but the third stays, being more than 0.0001 from 0.
        if (!IsNear(*marker, kept->pos, kRampResolution)) *++kept = *marker;
    }
    markers.erase(kept + 1, markers.end());
}

// The new marker goes in last, so an older one at exactly the same position wins. The argument
// must not be an element of the list, because it is read again after the list has changed. The
// search comes last, as both earlier steps can move the elements.
RampMarker* GradientRampData::Insert(const RampMarker& marker) {
    markers.push_back(marker);
    SortMarkers();
    return FindMarkerAt(marker.pos, kInsertTolerance);
}

RampMarker* GradientRampData::AddMarker(float pos, AColor color) {
    const RampMarker& first = markers.front();
    // The temporary copies both colours before Insert grows the list, which may leave the
    // reference to the first marker dangling.
    return Insert(
        {.pos = pos, .activeColor = first.activeColor, .reactiveColor = first.reactiveColor, .baseColor = color});
}

RampMarker* GradientRampData::DuplicateSelected(float pos) {
    // The copy shares the source's maps but not its flags, so the source stays the one selected.
    RampMarker copy = RampMarker::CopyWithoutFlags(markers[SelectedIndex(MARKER_SELECTED)]);
    copy.pos = pos;
    return Insert(copy);
}

void GradientRampData::DeleteMarkerAt(float pos, float tolerance) {
    const auto doomed =
        std::find_if(markers.begin(), markers.end(), [&](const RampMarker& m) { return IsNear(m, pos, tolerance); });
    if (markers.size() <= kFewestMarkersLeft || doomed == markers.end()) return;
    const auto index = static_cast<int>(doomed - markers.begin());
    markers.erase(doomed);
    // Deleting marker 2 selects marker 1. Deleting marker 0 passes -1, which selects the new first
    // marker.
    SelectMarker(index - 1);
}

void GradientRampData::SetDisplayColors(AColor active, AColor reactive) {
    for (RampMarker& marker : markers) {
        marker.activeColor = active;
        marker.reactiveColor = reactive;
    }
}

// Index 5 is the transparency map of marker 2. The index is not checked here, so callers keep it
// from 0 to below MapCount(). The result refers into the list and must not be kept across a change
// to it.
Texmap*& GradientRampData::Map(int i) {
    RampMarker& marker = markers[i / kMapsPerMarker];
    return i % kMapsPerMarker == 0 ? marker.baseMap : marker.transpMap;
}
