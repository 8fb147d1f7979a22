/*
 * Checks the controls of the terrain's rollouts: pick buttons, spinners, radio buttons and the
 * buttons that run commands. The tests add nodes by clicking them in the viewport, select rows and
 * use a control, then read the value back from the parameter block or from the control, so both
 * directions are covered. Some rules run through them: a control acts on all selected rows, shows
 * nothing where their numbers differ, and a pick mode belongs to one list at a time. The last
 * tests switch terrains, close the panel in two ways and measure labels.
 */
#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "terrain/brontel.h"

using namespace standin;

namespace {

class Rollouts : public PanelTest {
protected:
    float Stored(ParamID table, int slot) const {
        // Integer and float tables need different getters, so the table's description decides. The
        // result is a float for both, which lets one test loop cover all spinners.
        const bool whole = pblock->GetDesc()->FindParam(table)->type == TYPE_INT_TAB;
        return whole ? static_cast<float>(pblock->GetInt(table, 0, slot)) : pblock->GetFloat(table, 0, slot);
    }

    // The captions of what is checked in the Insert rollout.
    std::string InsertChecks() const {
        std::string captions;
        // The fixed order of the IDs fixes the order of the captions, so a result such as "Set
        // ID;Split;" can be compared as a whole.
        for (const int id : {kNoneRadio, kSetIdRadio, kHoleRadio, kRegionRadio, kSplitCheck}) {
            if (IsDlgButtonChecked(inserts.Dialog(), id)) captions += inserts.Shown(id) + ";";
        }
        return captions;
    }
};

TEST_F(Rollouts, EachPickModeTakesItsKindOfNodeOnce) {
    // Each list gets the same five clicks, on the shapes b and a and the mesh r, with b and r
    // twice. It keeps the nodes of its own kind, in the order of the clicks and without the
    // repeats.
    for (const OpenRollout* rollout : {&splines, &platforms, &inserts, &strips}) Add(*rollout, "brarb");
    EXPECT_EQ(Slots(kSplineNode), "ba");
    EXPECT_EQ(Slots(kPlatformNode), "r");
    EXPECT_EQ(Slots(kInsertNode), "ba");
    EXPECT_EQ(Slots(kStripNode), "ba");
}

TEST_F(Rollouts, ATerrainIsNotItsOwnPlatform) {
    const Point3 onIcon{100, 0, 0};
    // A plain pick at this point does find the terrain, so the empty table below is due to the
    // pick mode and not to a click that missed.
    ASSERT_EQ(app.PickNode(nullptr, app.viewport.Project(onIcon), nullptr), node);
    platforms.Add({onIcon});
    EXPECT_EQ(Slots(kPlatformNode), "");
}

TEST_F(Rollouts, APickModeShowsOnItsButtonAndListUntilAnotherStarts) {
    const auto picking = [](const OpenRollout& rollout) {
        // While a list is being picked for, its button is down and the list is disabled; otherwise
        // it is the other way round. The two states may never agree.
        EXPECT_NE(IsPressed(rollout.AddButton()), IsWindowEnabled(rollout.List()) != FALSE);
        return IsPressed(rollout.AddButton());
    };
    // Neither a picked node nor a second press of the button ends the mode.
    for (int press = 0; press < 2; ++press) {
        Click(splines.AddButton());
        app.ClickViewport(app.viewport.Project(PlaceOf('a')));
        EXPECT_TRUE(picking(splines));
    }
    Click(inserts.AddButton());
    EXPECT_FALSE(picking(splines));
    EXPECT_TRUE(picking(inserts));
    app.RightClickViewport();
    EXPECT_FALSE(picking(inserts));
    EXPECT_FALSE(app.InPickMode());
}

TEST_F(Rollouts, SpinnersShowAndSetTheSelectedRowsWithinTheirLimits) {
    const struct {
        const OpenRollout& rollout;
        int edit;
        ParamID table;
        float low, high;
    } spinners[] = {
        {platforms, kSlopeUpEdit, kSlopeUp, 5, 85},          {platforms, kSlopeDownEdit, kSlopeDown, 5, 85},
        {platforms, kBaseIdEdit, kPlatformId, 2, 256},       {platforms, kSlopeUpIdEdit, kSlopeUpId, 2, 256},
        {platforms, kSlopeDownIdEdit, kSlopeDownId, 2, 256}, {inserts, kInsertIdEdit, kInsertId, 2, 256},
        {strips, kStripChannelEdit, kStripChannel, 2, 99},   {strips, kStripWidthEdit, kStripWidth, 0.001f, 1e7},
        {strips, kStripZoneEdit, kStripZone, 0.001f, 1e7},   {strips, kStripAngleEdit, kStripAngle, 0, 360},
    };
    // No row exists yet, so no field has a value to show.
    for (const auto& spinner : spinners) EXPECT_EQ(spinner.rollout.Shown(spinner.edit), "");
    Add(platforms, "qr");
    Add(strips, "ab");
    Add(inserts, "ab");
    // The ID spinner is enabled only for inserts of this type.
    inserts.Press("Set ID");

    for (const auto& spinner : spinners) {
        SCOPED_TRACE(spinner.table);
        const OpenRollout& rollout = spinner.rollout;
        rollout.ClickLine(0);
        // The values -1 and 1e8 lie outside all the ranges above, so each is pulled to the nearer
        // limit.
        rollout.Enter(spinner.edit, "-1");
        rollout.ClickLine(1);
        rollout.Enter(spinner.edit, "1e8");
        EXPECT_EQ(Stored(spinner.table, 0), spinner.low);
        EXPECT_EQ(Stored(spinner.table, 1), spinner.high);

        rollout.ClickLine(0);
        EXPECT_EQ(std::stof(rollout.Shown(spinner.edit)), spinner.low);
        rollout.ClickLine(1, VK_LCONTROL);
        // The two rows now hold the low and the high limit, and a selection with different values
        // shows an empty field. Typing into it writes to both rows; 60 lies within every range.
        EXPECT_EQ(rollout.Shown(spinner.edit), "");
        rollout.Enter(spinner.edit, "60");
        EXPECT_EQ(Stored(spinner.table, 0), 60);
        EXPECT_EQ(Stored(spinner.table, 1), 60);
    }
}

TEST_F(Rollouts, ADraggedValueIsWrittenOnRelease) {
    Add(strips, "a");
    strips.Enter(kStripWidthEdit, "200");
    HWND spinner = strips.Item(kStripWidthSpinner);
    MouseDown(spinner, {4, 4});
    // The pointer moves up by ten pixels, which turns 200 into 220, one percent of the value for
    // each pixel. The block keeps the old value until the button is released.
    MouseMove(spinner, {4, -6});
    EXPECT_EQ(Stored(kStripWidth, 0), 200);
    MouseUp(spinner, {4, -6});
    EXPECT_FLOAT_EQ(Stored(kStripWidth, 0), 220);
    // A right click resets the spinner and is written at once.
    RightClick(spinner, {4, 4});
    EXPECT_EQ(Stored(kStripWidth, 0), 1);
}

TEST_F(Rollouts, AnEmptySlotKeepsItsValuesForTheNextNode) {
    Add(platforms, "qrs");
    platforms.ClickLine(1);
    platforms.Press("Remove");
    EXPECT_EQ(platforms.Shown(kSlopeUpEdit), "");
    platforms.ClickLine(0);
    // The rows are now q in slot 0 and s in slot 2, and the range between them takes in the empty
    // slot 1. The 20 is written there too, so when t gets that slot, the three selected rows agree
    // and the field still shows a number.
    platforms.ClickLine(1, VK_LSHIFT);
    platforms.Enter(kSlopeUpEdit, "20");
    Add(platforms, "t");
    EXPECT_EQ(Rows(platforms), "QTS");
    EXPECT_EQ(platforms.Shown(kSlopeUpEdit), "20");
}

TEST_F(Rollouts, InsertTypeAndSplitFollowTheSelection) {
    const auto idEnabled = [&] { return IsWindowEnabled(inserts.Item(kInsertIdSpinner)); };
    EXPECT_EQ(InsertChecks(), "");
    EXPECT_FALSE(idEnabled());

    Add(inserts, "ab");
    const std::pair<const char*, InsertType> radios[] = {
        {"Region", kInsertRegion}, {"None", kInsertNone}, {"Set ID", kInsertSetId}, {"Hole", kInsertHole}};
    // Both added rows are selected, so each press has to change both. The last press leaves them
    // as holes, which the check of row 0 below relies on.
    for (const auto& [caption, type] : radios) {
        inserts.Press(caption);
        EXPECT_EQ(Stored(kInsertType, 0), type);
        EXPECT_EQ(Stored(kInsertType, 1), type);
        EXPECT_EQ(idEnabled(), type == kInsertSetId);
    }

    inserts.ClickLine(1);
    inserts.Press("Set ID");
    inserts.Press("Split");
    inserts.ClickLine(0);
    EXPECT_EQ(InsertChecks(), "Hole;");
    inserts.ClickLine(1);
    EXPECT_EQ(InsertChecks(), "Set ID;Split;");
    EXPECT_TRUE(idEnabled());
    inserts.ClickLine(0, VK_LCONTROL);
    // The selected rows are a hole and a Set ID insert, so no radio button fits and the ID field
    // is off. Split is still checked, although only b has it.
    EXPECT_EQ(InsertChecks(), "Split;");
    EXPECT_FALSE(idEnabled());
}

// The removed row's slot stays selected, so the block is written although no row is.
TEST_F(Rollouts, AWrittenValueLeavesTheControlsAsTheUserSetThem) {
    Add(inserts, "a");
    inserts.Press("Remove");
    inserts.Press("Set ID");
    inserts.Enter(kInsertIdEdit, "7");
    // This writes the block from another rollout, after which the insert controls must still show
    // what was entered.
    strips.Enter(kGlobalWidthEdit, "5");
    EXPECT_EQ(InsertChecks(), "Set ID;");
    EXPECT_EQ(inserts.Shown(kInsertIdEdit), "7");
}

TEST_F(Rollouts, OnlyWidthAndOutlineRebuildTheStripOutline) {
    Add(strips, "a");
    for (const int edit : {kStripChannelEdit, kStripAngleEdit, kStripWidthEdit, kStripZoneEdit}) {
        // A copy, not a reference, so that the next drawing is compared with this one and not with
        // itself.
        const Image before = app.DrawViewport();
        strips.Enter(edit, "9");
        EXPECT_EQ(app.DrawViewport() != before, edit == kStripWidthEdit || edit == kStripZoneEdit) << edit;
    }
}

TEST_F(Rollouts, GenerateSurfaceAndUpdateTellWhatIsDrapedOnTheTerrain) {
    PickShape(kSplineNode, HillContours());
    Node* draped = AddMesh(app.scene, "draped", Quad({0, 0}, {1, 0}, {1, 1}, {0, 1}));
    draped->AddModifier(new Brontel);
    draped->TopModifier()->GetParamBlock(0)->SetValue(Brontel::kLandObject, 0, node);
    const auto height = [&] { return EvaluatedMesh(draped).verts[0].z; };
    EXPECT_EQ(height(), 0);
    // The draped node is evaluated through the host, so its new height shows that the button also
    // told the nodes that depend on the terrain.
    parameters.Press("Generate Surface");
    EXPECT_NEAR(height(), 47, 5);

    // The mesh is changed behind the host's back, so only the button can make the draped node follow.
    BOOL needDelete = FALSE;
    for (Point3& vertex : land->GetRenderMesh(0, node, nullptr, needDelete)->verts) vertex.z = 7;
    strips.Press("Update");
    EXPECT_FLOAT_EQ(height(), 7);
}

TEST_F(Rollouts, FollowTheTerrainThatIsEdited) {
    Add(platforms, "q");
    Node* other = app.scene.AddNode("other", new LandObject);
    // The panel goes to the other terrain without EndEditing in between. The lists must drop the
    // first terrain's rows, and later picks must go into the other block only.
    app.BeginEditing(other);
    EXPECT_EQ(Rows(platforms), "");
    Add(platforms, "r");
    EXPECT_EQ(other->GetObjectRef()->GetParamBlock(0)->GetINode(kPlatformNode), Named('r'));
    EXPECT_EQ(Slots(kPlatformNode), "q");
    EXPECT_EQ(parameters.Shown(kVersionLabel), "Vesion: 1.43");
}

TEST_F(Rollouts, LeaveNothingBehindHoweverTheyClose) {
    // The panel is closed first, so the count of windows is taken without it and can be compared
    // after each round.
    app.EndEditing();
    const int windows = LiveWindows();
    Fill(kInsertNode, "ab");
    for (const bool closeMessage : {false, true}) {
        for (const OpenRollout* rollout : {&splines, &platforms, &inserts, &strips}) {
            app.BeginEditing(node);
            // A pick mode is running when the panel closes, and closing has to end it.
            Click(rollout->AddButton());
            if (closeMessage) {
                SendMessageA(rollout->Dialog(), WM_CLOSE, 0, 0);
                // After WM_CLOSE a click on the rollout's button must not start a pick mode again,
                // and EndEditing still has to work on a rollout closed this way.
                Click(rollout->AddButton());
                EXPECT_FALSE(app.InPickMode());
            }
            app.EndEditing();
            EXPECT_FALSE(app.InPickMode());
            EXPECT_EQ(LiveWindows(), windows);
            EXPECT_EQ(LiveGdiObjects(), 0);
            EXPECT_EQ(LiveControlInterfaces(), 0);
        }
    }
}

// Windows cut their text off, so a label that is too long for its box would lose its end.
TEST_F(Rollouts, LabelsFitTheirBoxes) {
    const std::pair<const OpenRollout&, const char*> tightest[] = {
        {platforms, "Down Slope ID:"}, {platforms, "Base ID:"}, {platforms, "Up Slope:"}, {parameters, "Dummy Size:"}};
    for (const auto& [rollout, caption] : tightest) {
        RECT box;
        RECT text;
        HWND label = rollout.Item(caption);
        // A client rectangle starts at 0, so its right side is the width that the label has for
        // its text.
        GetClientRect(label, &box);
        HDC dc = GetDC(label);
        DrawTextA(dc, caption, -1, &text, DT_CALCRECT);
        ReleaseDC(label, dc);
        EXPECT_LE(text.right, box.right) << caption;
    }
}

}  // namespace
