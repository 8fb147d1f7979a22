/*
 * Defines the terrain's four lists as variations of one base class. Each passes a ListStyle to the
 * base, which names its node table and lays out its rows, and overrides how a row's text is drawn.
 * The text is read from the parameter tables by slot each time a row is drawn, so no copy of it
 * can go stale. The base handles selection, moving and scrolling, and the insert list also
 * restricts which nodes may be added.
 */
#include "terrain/ui/lists.h"

#include <cstdio>

#include "common/drawing.h"
#include "common/terrain_params.h"
#include "host/node.h"

namespace {

// The tables whose values travel with a node when its row is moved up or down. A new table of row
// values must be added here, or its values would stay behind in the old slot.
constexpr ParamID kInsertValues[] = {kInsertId, kInsertType, kInsertSplit};
constexpr ParamID kStripValues[] = {kStripChannel, kStripWidth, kStripZone, kStripAngle};

// The only style that appends: an entry exists just for each filled slot, and new ones go to the
// end.
constexpr ListStyle kSplinesStyle{
    .nodeTable = kSplineNode,
    .appendsRows = true,
    .rowHeight = 15,
    .rowsPainted = 10,
    .rowsLeftAtEnd = 10,
    .swatch = {3, 4, 9, 13},
};

// Rows are twice as high as in the other lists, as each holds two lines of text.
constexpr ListStyle kPlatformStyle{
    .nodeTable = kPlatformNode,
    .rowHeight = 30,
    .rowsPainted = 5,
    .rowsLeftAtEnd = 5,
    .swatch = {3, 3, 9, 29},
};

constexpr ListStyle kInsertStyle{
    .nodeTable = kInsertNode,
    .movedTables = kInsertValues,
    .rowHeight = 15,
    .rowsPainted = 11,
    .rowsLeftAtEnd = 5,
    .swatch = {3, 4, 9, 13},
};

constexpr ListStyle kUVWMapStyle{
    .nodeTable = kStripNode,
    .movedTables = kStripValues,
    .rowHeight = 15,
    .rowsPainted = 11,
    .rowsLeftAtEnd = 0,
    .swatch = {2, 3, 9, 16},
};

using RowText = char[256];

}  // namespace

SplinesListBoxView::SplinesListBoxView() : NodeListBoxView(kSplinesStyle) {}

void SplinesListBoxView::DrawRowText(HDC dc, int left, int top, int /*slot*/, const std::string& name) const {
    DrawTextAt(dc, left, top + 2, name);
}

PlatformListBoxView::PlatformListBoxView() : NodeListBoxView(kPlatformStyle) {}

void PlatformListBoxView::DrawRowText(HDC dc, int left, int top, int slot, const std::string& name) const {
    RowText values;
    // Slopes of 45 with IDs 2, 3 and 4 read "45.0/45.0   2/3/4".
    std::snprintf(values, sizeof values, "%.1f/%.1f   %d/%d/%d", Value(kSlopeUp, slot), Value(kSlopeDown, slot),
                  WholeValue(kPlatformId, slot), WholeValue(kSlopeUpId, slot), WholeValue(kSlopeDownId, slot));
    DrawTextAt(dc, left, top + 3, name);
    DrawTextAt(dc, left, top + 16, values);
}

InsertListBoxView::InsertListBoxView() : NodeListBoxView(kInsertStyle) {}

bool InsertListBoxView::Accepts(INode* node) const {
    // Judges the object at time 0 as it comes out of the node's modifiers, not the base object. A
    // node that yields no object is refused.
    Object* object = node->EvalWorldState(0).obj;
    return object && object->SuperClassID() == SHAPE_CLASS_ID;
}

void InsertListBoxView::DrawRowText(HDC dc, int left, int top, int slot, const std::string& name) const {
    std::string text = name;
    const int type = WholeValue(kInsertType, slot);
    // The ID is shown only where the type uses it. A row of type kInsertNone shows its name, and
    // "split" if that is set.
    if (type == kInsertSetId) text += " | id: " + std::to_string(WholeValue(kInsertId, slot));
    if (type == kInsertHole) text += " | hole";
    if (type == kInsertRegion) text += " | region";
    if (WholeValue(kInsertSplit, slot) != 0) text += " | split";
    DrawTextAt(dc, left, top + 2, text);
}

UVWMapListBoxView::UVWMapListBoxView() : NodeListBoxView(kUVWMapStyle) {}

void UVWMapListBoxView::DrawRowText(HDC dc, int left, int top, int slot, const std::string& name) const {
    RowText values;
    std::snprintf(values, sizeof values, " | mc: %d | o:%.2f | w: %.2f | a:%.2f", WholeValue(kStripChannel, slot),
                  Value(kStripZone, slot), Value(kStripWidth, slot), Value(kStripAngle, slot));
    // The name is joined on outside the buffer, so a long one is not cut off.
    DrawTextAt(dc, left, top, name + values);
}

void RegisterSplinesListBoxView() { NodeListBoxView::RegisterWindowClass(SplinesListBoxView::kClassName); }
void RegisterPlatformListBoxView() { NodeListBoxView::RegisterWindowClass(PlatformListBoxView::kClassName); }
void RegisterInsertListBoxView() { NodeListBoxView::RegisterWindowClass(InsertListBoxView::kClassName); }
void RegisterUVWMapListBoxView() { NodeListBoxView::RegisterWindowClass(UVWMapListBoxView::kClassName); }
