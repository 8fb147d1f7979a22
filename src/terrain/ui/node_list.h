// The list control that shows one of the terrain's node tables, a row for each node.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/terrain_params.h"
#include "host/param_block.h"
#include "windows/user.h"

// What sets one list apart from the others. Places are in pixels from the top left of a row.
struct ListStyle {
    ParamID nodeTable;
    std::span<const ParamID> movedTables{};  // The values that go with a node when its row is moved.
    // The rows stay in the order in which they were added, rather than that of their slots, until the list is reopened.
    bool appendsRows = false;
    int rowHeight;
    int rowsPainted;
    int rowsLeftAtEnd;  // Still in view when the list is scrolled as far as it goes.
    RECT swatch;
};

// It outlives its windows: each opening of its rollout attaches it to a new one. It reads and writes at time 0, and
// sends the window's parent WM_COMMAND when the selection changes.
class NodeListBoxView {
public:
    explicit NodeListBoxView(const ListStyle& style) : style(style) {}
    virtual ~NodeListBoxView() = default;

    static void RegisterWindowClass(const char* name);

    // Nothing is selected afterwards, but the anchor stays where it was.
    void Attach(HWND listWindow, IParamBlock2* block);
    // Catches up with the table, which the host also writes: it empties the slot of a node that is deleted. Answers
    // whether the nodes have changed since it last did.
    bool Refresh();
    void Repaint() const { InvalidateRect(window, nullptr, TRUE); }
    void Enable(bool on) const { EnableWindow(window, on); }

    // Puts the node into the first empty slot and selects it too. One that cannot be added is ignored.
    void AddNode(INode* node);
    void RemoveSelected();
    // Exchanges the anchor's row with the one above it (-1) or below it (+1), and selects it alone.
    void MoveRow(int step);

    // What every selected row holds in a table of values. Nothing when they differ, or when no row is selected.
    std::optional<float> GetCommon(ParamID table) const;
    // Writes into every selected slot, even an empty one.
    void SetSelected(ParamID table, float value);

protected:
    virtual bool Accepts(INode* /*node*/) const { return true; }
    virtual void DrawRowText(HDC dc, int left, int top, int slot, const std::string& name) const = 0;

    float Value(ParamID table, int slot) const;
    int WholeValue(ParamID table, int slot) const { return pblock->GetInt(table, 0, slot); }

private:
    // A list in slot order has an entry for every slot, so a range that is selected takes in the empty ones. A list
    // that appends its rows has entries only for its nodes.
    struct Entry {
        int slot;
        bool selected = false;
    };
    static constexpr int kNoAnchor = -1;

    static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    void ClickRow(int row, bool shift, bool ctrl);
    void Scroll(int code, int thumbPosition) const;
    void ScrollTo(int row) const;
    int FirstRowInView() const { return GetScrollPos(window, SB_VERT); }
    void Paint(HDC dc) const;
    void PaintRow(HDC dc, int top, int entry) const;

    void MatchEntriesToTable();
    void UpdateScrollRange() const;
    void ClearSelection();
    void NotifyParent() const;
    void NodesChanged();
    void SwapSlots(int a, int b);

    // The index of each entry that has a node, in the order of display.
    std::vector<int> Rows() const;
    INode* NodeIn(int slot) const { return pblock->GetINode(style.nodeTable, 0, slot); }
    std::optional<int> FirstSlotWith(const INode* node) const;
    bool HoldsWholeNumbers(ParamID table) const;
    void SetValue(ParamID table, int slot, float value);

    const ListStyle style;
    HWND window = nullptr;
    IParamBlock2* pblock = nullptr;
    std::vector<Entry> entries;
    std::array<ULONG, kSlotCount> handles{};  // Of the nodes at the last Refresh, and 0 for an empty slot.
    int anchor = kNoAnchor;                   // An index into the entries, which may since have become fewer.
};
