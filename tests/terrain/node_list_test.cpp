/*
 * Checks the node lists of the terrain's rollouts: selecting, scrolling, adding, removing and
 * moving rows. Each list shows the filled slots of a table in the parameter block, and since the
 * table may have gaps, row numbers and slot numbers differ. The tests fill a table directly or
 * through a pick mode, work the list with mouse and buttons, and then compare Slots, what the
 * table holds, with Rows, what can be read from the list's pixels.
 */
#include <gtest/gtest.h>

#include "common/drawing.h"
#include "panel_fixture.h"
#include "terrain/ui/lists.h"

using namespace standin;

namespace {

class NodeList : public PanelTest {
protected:
    // Whether writing this text over an unselected row leaves the list looking the same.
    static bool Reads(const OpenRollout& rollout, int y, const std::string& text) {
        const Image painted = Screenshot(rollout.List());
        HDC dc = GetDC(rollout.List());
        SetBkColor(dc, kListColor);
        // Text is drawn with an opaque background, so the four spaces wipe out whatever follows. A
        // row that goes on after the expected words therefore changes the picture.
        DrawTextAt(dc, 11, y, text + "    ");
        ReleaseDC(rollout.List(), dc);
        return Screenshot(rollout.List()) == painted;
    }
};

TEST_F(NodeList, ClicksSelectWithShiftAndCtrl) {
    const struct {
        int line;
        bool shift, ctrl;
        const char* rows;
    } clicks[] = {
        {1, false, false, "aBcde"}, {1, false, false, "aBcde"}, {3, true, false, "aBCDe"},
        {0, true, false, "ABcde"},  {3, false, true, "ABcDe"},  {1, true, true, "AbCDe"},
        {3, false, true, "AbCde"},  {5, false, false, "AbCde"}, {4, true, false, "abcDE"},
    };
    Fill(kSplineNode, "ab.c..de");
    Fill(kStripNode, "ab.c..de");
    for (const OpenRollout* rollout : {&splines, &strips}) {
        for (const auto& click : clicks) {
            // The optionals hold the keys down until the end of this pass, after the click and its
            // check.
            std::optional<HeldKey> shift;
            std::optional<HeldKey> ctrl;
            if (click.shift) shift.emplace(VK_RSHIFT);
            if (click.ctrl) ctrl.emplace(VK_LCONTROL);
            rollout->ClickLine(click.line);
            EXPECT_EQ(Rows(*rollout), click.rows) << "click " << &click - clicks;
        }
    }
}

TEST_F(NodeList, ScrollsAsFarAsEachListAllows) {
    Fill(kSplineNode, "abcdefghijklmn");
    Fill(kPlatformNode, "qrstuvw");
    Fill(kInsertNode, "abcdefghijklmnop");
    Fill(kStripNode, "abc");
    TurnWheel(splines.List(), -1);
    EXPECT_EQ(Rows(splines), "cdefghijkl");
    splines.ClickLine(1);
    EXPECT_EQ(Rows(splines), "cDefghijkl");

    constexpr int kBarX = 148;
    const std::pair<int, char> barClicks[] = {{120, 'i'}, {150, 'j'}, {20, 'b'}, {5, 'a'}};
    for (const auto& [y, first] : barClicks) {
        Click(inserts.List(), {kBarX, y});
        EXPECT_EQ(Rows(inserts).front(), first);
    }
    MouseDown(inserts.List(), {kBarX, 20});
    MouseUp(inserts.List(), {kBarX, 200});
    // However far the thumb is dragged, the list stops with its last row at the bottom: of 16
    // rows, l to p are the last five.
    EXPECT_EQ(Rows(inserts), "lmnop");

    // The lists end differently: splines stop at their last ten rows and platforms at their last
    // five, but strips scroll on until no row is left.
    for (const OpenRollout* rollout : {&splines, &platforms, &strips}) TurnWheel(rollout->List(), -20);
    EXPECT_EQ(Rows(splines), "efghijklmn");
    EXPECT_EQ(Rows(platforms), "stuvw");
    EXPECT_EQ(Rows(strips), "");
}

TEST_F(NodeList, RowsShowTheirValues) {
    Fill(kPlatformNode, "q");
    pblock->SetValue(kSlopeDown, 0, 30.0f, 0);
    EXPECT_TRUE(Reads(platforms, 3, "q"));
    // A platform's row has two lines of text: the name, and below it the up and down slopes with
    // the three IDs.
    EXPECT_TRUE(Reads(platforms, 16, "45.0/30.0   2/3/4"));

    Fill(kStripNode, "a");
    pblock->SetValue(kStripWidth, 0, 2.5f, 0);
    EXPECT_TRUE(Reads(strips, 0, "a | mc: 2 | o:1.00 | w: 2.50 | a:0.00"));

    Fill(kInsertNode, "abcd");
    for (int slot = 0; slot < 4; ++slot) pblock->SetValue(kInsertType, 0, slot, slot);
    // Only slot 1 gets an ID and a split, and it is the one of type Set ID, whose row shows the
    // number.
    pblock->SetValue(kInsertId, 0, 5, 1);
    pblock->SetValue(kInsertSplit, 0, 1, 1);
    EXPECT_TRUE(Reads(inserts, 2, "a"));
    EXPECT_TRUE(Reads(inserts, 17, "b | id: 5 | split"));
    EXPECT_TRUE(Reads(inserts, 32, "c | hole"));
    EXPECT_TRUE(Reads(inserts, 47, "d | region"));
}

TEST_F(NodeList, ALongNameIsCutBetweenCharacters) {
    // In UTF-8 the é takes two bytes, and the single x shifts them all by one, so a cut after an
    // even number of bytes would split a character.
    std::string name = "x";
    while (name.size() < 1000) name += "é";
    Pick(kSplineNode, AddShape(app.scene, name, {}));
    EXPECT_TRUE(Reads(splines, 2, name));
}

TEST_F(NodeList, ANewNodeTakesTheFirstEmptySlotButSplinesShowsItLast) {
    Fill(kSplineNode, "a.bcdefghij");
    Fill(kInsertNode, "a.b");
    Add(splines, "k");
    Add(inserts, "k");
    // Both lists put k into the gap at slot 1. Splines keep a display order of their own, with the
    // new row last, and scroll to it; inserts show slot order.
    EXPECT_EQ(Slots(kSplineNode), "akbcdefghij");
    EXPECT_EQ(Rows(splines), "bcdefghijK");
    EXPECT_EQ(Rows(inserts), "aKb");

    // Opening the panel again reads the rows from the slots, which drops the selection and the
    // splines' own order.
    app.BeginEditing(node);
    EXPECT_EQ(Rows(splines), "akbcdefghi");
    EXPECT_EQ(Rows(inserts), "akb");
}

TEST_F(NodeList, AFullTableTakesNoMore) {
    // One slot stays free, so b gets in and c is turned away.
    for (int slot = 0; slot < kSlotCount - 1; ++slot) pblock->SetValue(kSplineNode, 0, Named('a'), slot);
    Add(splines, "bc");
    EXPECT_EQ(Slots(kSplineNode), std::string(kSlotCount - 1, 'a') + 'b');
}

// No object of this host converts to a spline without being a shape, so the pick mode cannot offer one.
TEST_F(NodeList, InsertsAreShapes) {
    InsertListBoxView list;
    list.Attach(nullptr, pblock);
    for (const char name : {'q', 'a'}) list.AddNode(Named(name));
    EXPECT_EQ(Slots(kInsertNode), "a");
}

TEST_F(NodeList, RemovingLeavesGaps) {
    Add(splines, "abcd");
    // Added rows are all selected, so Ctrl takes b out and Remove deletes the other three. The
    // second Remove finds nothing selected.
    splines.ClickLine(1, VK_LCONTROL);
    splines.Press("Remove");
    splines.Press("Remove");
    EXPECT_EQ(Slots(kSplineNode), ".b");
    EXPECT_EQ(Rows(splines), "b");

    // The anchor is now beyond the last row.
    splines.ClickLine(0, VK_LSHIFT);
    EXPECT_EQ(Rows(splines), "B");
}

TEST_F(NodeList, ADeletedNodeDisappears) {
    Add(splines, "abcdefghijk");
    Add(inserts, "ab");
    inserts.ClickLine(1);
    app.scene.DeleteNode(Named('b'));
    EXPECT_EQ(Rows(splines), "ACDEFGHIJK");
    EXPECT_EQ(Rows(inserts), "a");
    EXPECT_EQ(inserts.Shown(kInsertIdEdit), "");

    // Its slot is taken again before the list has heard of the deletion.
    Click(splines.AddButton());
    app.scene.DeleteNode(Named('c'));
    for (const char name : {'l', 'm'}) app.ClickViewport(app.viewport.Project(PlaceOf(name)));
    // The new nodes fill the slots of b and c, in that order, while the list shows them at its
    // end: of a, d to k, l and m, the last ten rows are visible.
    EXPECT_EQ(Slots(kSplineNode), "almdefghijk");
    EXPECT_EQ(Rows(splines), "DEFGHIJKLM");
}

TEST_F(NodeList, ARowMovesWithItsValuesAcrossGaps) {
    const struct {
        const OpenRollout& rollout;
        ParamID nodes;
        std::vector<ParamID> wholeValues, values;
    } lists[] = {{inserts, kInsertNode, {kInsertId, kInsertType, kInsertSplit}, {}},
                 {strips, kStripNode, {kStripChannel}, {kStripWidth, kStripZone, kStripAngle}}};
    for (const auto& list : lists) {
        Fill(list.nodes, "ab.c");
        for (const ParamID table : list.wholeValues) pblock->SetValue(table, 0, 1, 3);
        for (const ParamID table : list.values) pblock->SetValue(table, 0, 2.5f, 3);

        list.rollout.ClickLine(2);
        // The last row cannot go down. Moving up swaps c with b across the gap, from slot 3 to
        // slot 1; of the next three presses the second does nothing at the top, and the third
        // brings c back to slot 1.
        list.rollout.Press("DW");
        EXPECT_EQ(Slots(list.nodes), "ab.c");
        list.rollout.Press("UP");
        EXPECT_EQ(Slots(list.nodes), "ac.b");
        for (const char* button : {"UP", "UP", "DW"}) list.rollout.Press(button);
        EXPECT_EQ(Rows(list.rollout), "aCb");

        for (const ParamID table : list.wholeValues) {
            EXPECT_EQ(pblock->GetInt(table, 0, 1), 1) << table;
            // The neighbour's values must have moved the other way, not been overwritten.
            EXPECT_NE(pblock->GetInt(table, 0, 3), 1) << table;
        }
        for (const ParamID table : list.values) EXPECT_EQ(pblock->GetFloat(table, 0, 1), 2.5f) << table;
    }
}

}  // namespace
