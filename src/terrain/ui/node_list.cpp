// A list's rows and selection, and what it does to the tables.

#include "terrain/ui/node_list.h"

#include <algorithm>
#include <bitset>

#include "host/node.h"

void NodeListBoxView::Attach(HWND listWindow, IParamBlock2* block) {
    window = listWindow;
    pblock = block;
    SetWindowLongA(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowScrollBar(window, SB_VERT, TRUE);
    // Entries left from another terrain would keep their selection and order, so they are built
    // anew from this block.
    entries.clear();
    NodesChanged();
}

bool NodeListBoxView::Refresh() {
    // Goes first, because the scroll range is counted from the entries.
    MatchEntriesToTable();
    UpdateScrollRange();
    Repaint();

    const auto former = handles;
    // Compared slot by slot, so swapping two nodes counts as a change, while writing a row's value
    // does not. An empty slot counts as 0.
    for (int slot = 0; slot < kSlotCount; ++slot) handles[slot] = NodeIn(slot) ? NodeIn(slot)->GetHandle() : 0;
    return handles != former;
}

void NodeListBoxView::AddNode(INode* node) {
    // A node can be in the list only once. A null or refused node is ignored as well.
    if (!node || !Accepts(node) || FirstSlotWith(node)) return;
    MatchEntriesToTable();
    // Searching for null finds the first empty slot. When the table is full there is none, and
    // nothing is added.
    const std::optional<int> slot = FirstSlotWith(nullptr);
    if (!slot || !pblock->SetValue(style.nodeTable, 0, node, *slot)) return;

    (style.appendsRows ? entries.emplace_back(Entry{*slot}) : entries[*slot]).selected = true;
    NodesChanged();
    if (style.appendsRows) ScrollTo(static_cast<int>(entries.size()));
}

void NodeListBoxView::RemoveSelected() {
    for (const Entry& entry : entries) {
        if (entry.selected) pblock->SetValue(style.nodeTable, 0, static_cast<INode*>(nullptr), entry.slot);
    }
    NodesChanged();
}

void NodeListBoxView::MoveRow(int step) {
    const std::vector<int> rows = Rows();
    // If the anchor's entry has lost its node, the next row below takes its place. With rows {0,
    // 2, 5} and anchor 2, from is 1, and a step of -1 exchanges entries 2 and 0.
    const auto from = static_cast<int>(std::lower_bound(rows.begin(), rows.end(), anchor) - rows.begin());
    const int to = std::max(from + step, 0);
    // Stops the last row from moving down, and covers a list without rows. The first row moved up
    // is exchanged with itself.
    if (std::max(from, to) >= std::ssize(rows)) return;

    SwapSlots(entries[rows[from]].slot, entries[rows[to]].slot);
    ClearSelection();
    // The contents moved and the entries did not, so the anchor and the selection follow the node
    // to its new place.
    anchor = rows[to];
    entries[anchor].selected = true;
    Repaint();
    NotifyParent();
}

std::optional<float> NodeListBoxView::GetCommon(ParamID table) const {
    std::optional<float> common;
    for (const Entry& entry : entries) {
        // An entry can remain selected after its slot has been emptied, and its leftover values
        // must not count.
        if (!entry.selected || !NodeIn(entry.slot)) continue;
        const float value = Value(table, entry.slot);
        // Rows with 2 and 2 give 2; rows with 2 and 3 give nothing.
        if (common && value != *common) return std::nullopt;
        common = value;
    }
    return common;
}

void NodeListBoxView::SetSelected(ParamID table, float value) {
    for (const Entry& entry : entries) {
        if (entry.selected) SetValue(table, entry.slot, value);
    }
    Repaint();
}

// Ctrl keeps what is selected and flips the rest; Shift reaches from the anchor, which any other click moves.
void NodeListBoxView::ClickRow(int row, bool shift, bool ctrl) {
    const std::vector<int> rows = Rows();
    if (row < 0 || row >= std::ssize(rows)) return;
    const int clicked = rows[row];

    // After this the flip below can only select, so a plain click leaves just the clicked row
    // selected.
    if (!ctrl) ClearSelection();
    if (!shift) {
        anchor = clicked;
        entries[clicked].selected = !entries[clicked].selected;
    } else if (anchor != kNoAnchor) {
        // Runs upwards whichever end was clicked. The anchor may date from before entries were
        // removed, hence the check against the end.
        for (int i = std::min(anchor, clicked); i <= std::max(anchor, clicked) && i < std::ssize(entries); ++i) {
            // With anchor 2 and a click on 5, Shift selects 2 to 5. With Ctrl too, 3 to 5 are
            // flipped and the anchor keeps its state.
            if (!ctrl || i != anchor) entries[i].selected = !entries[i].selected;
        }
    }
    NotifyParent();
}

void NodeListBoxView::MatchEntriesToTable() {
    // Where rows are not appended every slot belongs, so entry i always stands for slot i, and
    // Rows hides the empty ones.
    const auto belongs = [&](int slot) { return !style.appendsRows || NodeIn(slot); };
    std::erase_if(entries, [&](const Entry& entry) { return !belongs(entry.slot); });

    std::bitset<kSlotCount> listed;
    for (const Entry& entry : entries) listed.set(entry.slot);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!listed[slot] && belongs(slot)) entries.push_back({slot});
    }
}

void NodeListBoxView::UpdateScrollRange() const {
    // With 5 rows left at the end, 12 rows scroll from 0 to 7, and 3 rows do not scroll.
    SetScrollRange(window, SB_VERT, 0, std::max(static_cast<int>(Rows().size()) - style.rowsLeftAtEnd, 0), FALSE);
}

void NodeListBoxView::ClearSelection() {
    for (Entry& entry : entries) entry.selected = false;
}

void NodeListBoxView::NotifyParent() const {
    // Looks like a command from the control itself, which the rollout answers by showing the
    // selection in its spinners.
    SendNotifyMessageA(GetParent(window), WM_COMMAND, GetDlgCtrlID(window), 0);
}

void NodeListBoxView::NodesChanged() {
    Refresh();
    if (!style.appendsRows) NotifyParent();
}

void NodeListBoxView::SwapSlots(int a, int b) {
    INode* node = NodeIn(a);
    pblock->SetValue(style.nodeTable, 0, NodeIn(b), a);
    pblock->SetValue(style.nodeTable, 0, node, b);
    for (const ParamID table : style.movedTables) {
        // Whole numbers pass through a float unharmed, as the IDs and channels are far below 2^24.
        const float value = Value(table, a);
        SetValue(table, a, Value(table, b));
        SetValue(table, b, value);
    }
}

// Maps a visible row to its index in entries. The indexes ascend, which MoveRow's binary search
// needs.
std::vector<int> NodeListBoxView::Rows() const {
    std::vector<int> rows;
    for (int i = 0; i < std::ssize(entries); ++i) {
        if (NodeIn(entries[i].slot)) rows.push_back(i);
    }
    return rows;
}

std::optional<int> NodeListBoxView::FirstSlotWith(const INode* node) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (NodeIn(slot) == node) return slot;
    }
    return std::nullopt;
}

bool NodeListBoxView::HoldsWholeNumbers(ParamID table) const {
    return pblock->GetDesc()->FindParam(table)->type == TYPE_INT_TAB;
}

float NodeListBoxView::Value(ParamID table, int slot) const {
    return HoldsWholeNumbers(table) ? static_cast<float>(WholeValue(table, slot)) : pblock->GetFloat(table, 0, slot);
}

// The block has separate int and float overloads, so the table's type decides. A fraction meant
// for a whole-number table is cut off.
void NodeListBoxView::SetValue(ParamID table, int slot, float value) {
    if (HoldsWholeNumbers(table)) {
        pblock->SetValue(table, 0, static_cast<int>(value), slot);
    } else {
        pblock->SetValue(table, 0, value, slot);
    }
}
