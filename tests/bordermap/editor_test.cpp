// The border map's rollout and its ramp control, used as a person would in the material editor.
#include <vector>

#include "bordermap/ui/control_ids.h"
#include "bordermap/ui/rollout.h"
#include "host/driver/chunk_stream.h"
#include "host/driver/controls.h"
#include "host/driver/material_editor.h"
#include "support/border_fixture.h"
#include "windows/driver/desktop.h"

namespace {

using namespace standin;

// The control is 306 pixels wide, and the ramp begins half a marker in.
constexpr int kRampLeft = 4;
constexpr int kColumns = 299;
// Column 149, or 0.498 of the ramp. A marker is several pixels wide, so a click here takes the
// default one at 0.5 and leaves it where it is.
constexpr int kMiddle = kColumns / 2;

constexpr AColor kOrange{1, 0.4f, 0.123f, 1};
constexpr AColor kBlue{0, 0, 1, 1};

constexpr POINT At(int column) { return {kRampLeft + column, 20}; }
constexpr float Pos(int column) { return static_cast<float>(column) / kColumns; }

class BorderEditor : public BorderTest {
protected:
    BorderEditor() { editor.Open(map); }

    HWND Dialog() const { return editor.panel.Rollout("Parameters"); }
    HWND Item(int id) const { return GetDlgItem(Dialog(), id); }
    HWND RampWindow() const { return Item(kRampControl); }
    const std::vector<RampMarker>& Markers() const { return map->Ramp().markers; }

    std::vector<float> Positions() const {
        std::vector<float> positions;
        for (const RampMarker& marker : Markers()) positions.push_back(marker.pos);
        return positions;
    }

    // Slowly, so that the mouse visits every pixel on the way.
    void Drag(int from, int to) const {
        MouseDown(RampWindow(), At(from));
        // Stops one column short of `to`; the release brings the marker the rest of the way.
        for (int column = from; column != to; column += from < to ? 1 : -1) MouseMove(RampWindow(), At(column));
        MouseUp(RampWindow(), At(to));
    }

    void ClickWithKey(int key, int column) const {
        const HeldKey held(key);
        Click(RampWindow(), At(column));
    }

    void ChooseColor(int swatch, AColor color) const {
        // Must exist before the click, because the click opens the dialog that it answers.
        const ColorDialogUser user(color);
        Click(Item(swatch));
    }

    COLORREF RampPixel(int column, int y) const { return Screenshot(RampWindow()).Pixel(kRampLeft + column, y); }

    MaterialEditor editor;
};

TEST_F(BorderEditor, MarkersAreAddedDraggedDuplicatedRecolouredAndDeleted) {
    Click(RampWindow(), At(60));
    EXPECT_EQ(Positions(), (std::vector<float>{0, Pos(60), 0.5f, 1}));
    EXPECT_EQ(SwatchColor(Item(kBaseSwatch)), Grey(Pos(60)));
    ChooseColor(kBaseSwatch, kOrange);
    ChooseItem(Item(kOutTypeCombo), static_cast<int>(FalloffType::Gamma));
    // A straight blend from black would give 59 / 60 of 255, about 251, so 253 shows the Gamma
    // falloff on the marker's left side.
    EXPECT_EQ(RampPixel(59, 20), RGB(253, 101, 31));

    // The marker takes its map along past the grey one, and shares it with its duplicate.
    auto* blue = new PlainMap(kBlue);
    DropOn(Item(kBaseMapButton), blue);
    EXPECT_EQ(WindowText(Item(kBaseMapButton)), "(Plain)");
    Drag(60, 200);
    ClickWithKey(VK_LSHIFT, 250);
    Click(Item(kUseBaseMapCheck));
    Click(Item(kTranspMapButton));
    // The duplicate is marker 3 by now, after 0, 0.5 and Pos(200), and its transparency map is
    // sub-map 2 * 3 + 1 = 7.
    EXPECT_EQ(editor.MapRequests(), (std::vector<MaterialEditor::MapRequest>{{7, map}}));

    // Three pixels off the centre still hits the marker. The first marker is selected in its
    // place, so the controls show its values.
    RightClick(RampWindow(), At(kMiddle + 3));
    EXPECT_EQ(Positions(), (std::vector<float>{0, Pos(200), Pos(250), 1}));
    EXPECT_EQ(WindowText(Item(kPositionEdit)), "0");
    EXPECT_EQ(WindowText(Item(kBaseMapButton)), "None");
    EXPECT_TRUE(IsDlgButtonChecked(Dialog(), kUseBaseMapCheck));

    // The ramp is 10 units long, so these are the places of the two markers. The first shows its
    // map, the duplicate its own colour, because its map was switched off above.
    EXPECT_EQ(ColorInside(10 * Pos(200)), kBlue);
    EXPECT_EQ(ColorInside(10 * Pos(250)), kOrange);

    ChunkWriter writer;
    ASSERT_EQ(map->Save(&writer), IO_OK);
    ChunkReader reader(writer.Bytes());
    const Ref<GradientEdge> loaded(new GradientEdge);
    ASSERT_EQ(loaded->Load(&reader), IO_OK);
    // Sub-maps are references, which these bytes do not hold, so the expected markers name none.
    const std::vector<RampMarker> expected{
        {.flags = MARKER_SELECTED, .baseColor = Grey(0)},
        {.pos = Pos(200), .baseColor = kOrange, .outType = FalloffType::Gamma},
        {.pos = Pos(250), .baseColor = kOrange, .useBaseMap = false, .outType = FalloffType::Gamma},
        {.pos = 1, .baseColor = Grey(1)},
    };
    EXPECT_EQ(loaded->Ramp().markers, expected);

    // The map goes with the last marker that has it, and two markers always stay.
    for (const int column : {200, 250, 0}) RightClick(RampWindow(), At(column));
    EXPECT_EQ(Positions(), (std::vector<float>{0, 1}));
    EXPECT_EQ(PlainMap::living, 0);
}

TEST_F(BorderEditor, TheTransparencyRowAndTheInRampHaveTheirOwnFields) {
    ChooseColor(kTranspSwatch, kOrange);
    Click(Item(kUseTranspMapCheck));
    ChooseItem(Item(kInTypeCombo), static_cast<int>(FalloffType::Solid));
    EXPECT_EQ(Markers()[0], (RampMarker{.flags = MARKER_SELECTED,
                                        .baseColor = Grey(0),
                                        .transpColor = kOrange,
                                        .useTranspMap = false,
                                        .inType = FalloffType::Solid}));

    // Selecting another marker and coming back fills the controls anew from the marker.
    for (const int column : {kMiddle, 0}) Click(RampWindow(), At(column));
    EXPECT_EQ(SwatchColor(Item(kTranspSwatch)), kOrange);
    EXPECT_FALSE(IsDlgButtonChecked(Dialog(), kUseTranspMapCheck));
    EXPECT_EQ(SendMessageA(Item(kInTypeCombo), CB_GETCURSEL, 0, 0), static_cast<int>(FalloffType::Solid));
}

TEST_F(BorderEditor, OnlyADropMakesOneMarkerOfTwo) {
    Click(RampWindow(), At(100));
    Click(RampWindow(), At(50));
    // Passes over the marker at 100 without merging, as the button is still down there.
    Drag(50, 120);
    EXPECT_EQ(Positions(), (std::vector<float>{0, Pos(100), Pos(120), 0.5f, 1}));

    // The dragged marker goes, and the controls show the one that stays.
    Drag(120, 100);
    EXPECT_EQ(Positions(), (std::vector<float>{0, Pos(100), 0.5f, 1}));
    EXPECT_EQ(Markers()[1].flags, MARKER_SELECTED);
    // The greys tell the two apart: the dragged marker was made at 50, the one that stays at 100.
    EXPECT_EQ(SwatchColor(Item(kBaseSwatch)), Grey(Pos(100)));

    // Positions outside the ramp are clamped, so these two drops land on the end markers and merge
    // with them.
    Drag(100, -20);
    Drag(kMiddle, kColumns + 20);
    EXPECT_EQ(Positions(), (std::vector<float>{0, 1}));
    // With two markers left a merge would leave one, so the dragged marker stops one column away
    // from 0.
    Drag(kColumns, -20);
    EXPECT_EQ(Positions(), (std::vector<float>{0, Pos(1)}));
}

TEST_F(BorderEditor, AKeyHoldsADraggedMarkerStill) {
    MouseDown(RampWindow(), At(kMiddle));
    MouseMove(RampWindow(), At(200));
    EXPECT_EQ(WindowText(Item(kPositionEdit)), "0.668896");
    const HeldKey held(VK_LCONTROL);
    MouseMove(RampWindow(), At(220));
    EXPECT_EQ(Markers()[1].pos, Pos(200));
    // The key is still held, yet the release moves the marker.
    MouseUp(RampWindow(), At(240));
    EXPECT_EQ(Markers()[1].pos, Pos(240));
}

TEST_F(BorderEditor, AControlClickRecoloursTheMarkersThemselves) {
    EXPECT_EQ(RampPixel(0, 2), RGB(255, 0, 0));
    const ColorDialogUser user(kBlue);
    // No marker is here, so no dialog opens and, unlike with a plain click, no marker is added.
    ClickWithKey(VK_LCONTROL, 60);
    EXPECT_EQ(user.Caption(), "");

    ClickWithKey(VK_LCONTROL, kMiddle);
    EXPECT_EQ(user.Caption(), "Setup reactive marker color");
    // The two colours are separate: the selected marker at 0 stays red while an unselected one
    // turns blue.
    EXPECT_EQ(RampPixel(0, 2), RGB(255, 0, 0));
    EXPECT_EQ(RampPixel(kColumns, 38), RGB(0, 0, 255));

    ClickWithKey(VK_LCONTROL, 0);
    EXPECT_EQ(user.Caption(), "Setup active marker color");
    EXPECT_EQ(RampPixel(0, 2), RGB(0, 0, 255));
    EXPECT_EQ(Positions(), (std::vector<float>{0, 0.5f, 1}));
}

TEST_F(BorderEditor, APositionIsTypedAsAFractionOrInUnits) {
    Click(RampWindow(), At(kMiddle));
    TypeValue(Item(kPositionEdit), "0.5");
    Click(Item(kPositionInUnitsCheck));
    EXPECT_EQ(WindowText(Item(kPositionEdit)), "5");

    // Each row starts from the one before. A new distance keeps the fraction, so 0.25 shows as 10
    // of 40 and as 2 of 8. At distance 0 a typed position changes nothing, as there is no length
    // to divide by. 100 of 8 units is clamped to 1, which shows as 8.
    const struct {
        const char* typed;
        int edit;
        float pos;
        const char* shown;
    } steps[] = {
        {"2.5", kPositionEdit, 0.25f, "2.5"}, {"40", kDistanceEdit, 0.25f, "10"}, {"0", kDistanceEdit, 0.25f, "0"},
        {"3", kPositionEdit, 0.25f, "0"},     {"8", kDistanceEdit, 0.25f, "2"},   {"100", kPositionEdit, 1, "8"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        TypeValue(Item(step.edit), step.typed);
        EXPECT_EQ(WindowText(Item(kPositionEdit)), step.shown);
        EXPECT_EQ(Markers()[1].pos, step.pos);
    }
    EXPECT_EQ(map->rampDistance, 8);

    // An animated distance follows the editor's time.
    pblock->SetValue(kBorderDistance, 100, 16.0f);
    editor.SetTime(50);
    PumpMessages();
    EXPECT_EQ(WindowText(Item(kPositionEdit)), "12");
}

TEST_F(BorderEditor, APositionStepsAwayFromZeroOnALongRamp) {
    TypeValue(Item(kDistanceEdit), "500");
    Click(Item(kPositionInUnitsCheck));
    // A step of 0.01 is 0.00002 of 500 units. If so small a fraction were rounded to 0, the clicks
    // would not add up.
    for (int click = 0; click < 3; ++click) ClickArrow(Item(kPositionSpinner), Arrow::kUp);
    EXPECT_EQ(WindowText(Item(kPositionEdit)), "0.03");
}

TEST_F(BorderEditor, ControlsThatDoNotApplyAreGreyed) {
    const auto enabled = [&] {
        std::vector<int> ids;
        for (const int id : {kAngleEdit, kSmoothEqualsRadio, kMatIdDifferenceRadio, kMatIdRangeCheck, kMatId2Spinner}) {
            if (IsWindowEnabled(Item(id))) ids.push_back(id);
        }
        return ids;
    };
    // The state carries over from row to row. In the first, the range check is itself disabled and
    // the click is lost, which is why the click in the third turns it on.
    const struct {
        int clicked;
        std::vector<int> enabled;
    } steps[] = {
        {kMatIdRangeCheck, {}},
        {kMatIdCheck, {kMatIdDifferenceRadio, kMatIdRangeCheck}},
        {kMatIdRangeCheck, {kMatIdDifferenceRadio, kMatIdRangeCheck, kMatId2Spinner}},
        {kMatIdCheck, {}},
        {kSmoothCheck, {kSmoothEqualsRadio}},
        {kComplanarCheck, {kAngleEdit, kSmoothEqualsRadio}},
    };
    for (const auto& step : steps) {
        Click(Item(step.clicked));
        EXPECT_EQ(enabled(), step.enabled) << step.clicked;
    }
    EXPECT_EQ(WindowText(Item(kComplanarCheck)), "Complanar faces, °:");
}

TEST_F(BorderEditor, TheOpenRolloutGoesOnToAnotherMap) {
    auto* other = new GradientEdge;
    other->EditRamp([](GradientRampData& ramp) { ramp.AddMarker(0.75f, kOrange); });
    other->EditRamp([](GradientRampData& ramp) { ramp.SelectMarker(2); });
    other->GetParamBlock(0)->SetValue(kBorderSmooth, 0, TRUE);

    // The first map is deleted with a notification about its marker still on the way.
    HWND dialog = Dialog();
    // From here until it is set to `other`, `map` points to a deleted object.
    app.scene.DeleteNode(node);
    SendMessageA(RampWindow(), WM_RBUTTONUP, 0, 0);
    editor.Open(other);
    map = other;
    PumpMessages();
    // No handle is used twice, so an equal one means the same window.
    EXPECT_EQ(Dialog(), dialog);
    EXPECT_EQ(WindowText(Item(kPositionEdit)), "0.75");
    EXPECT_EQ(SwatchColor(Item(kBaseSwatch)), kOrange);
    // 0.75 * 299 is column 224, and red is the colour of the selected marker.
    EXPECT_EQ(RampPixel(224, 2), RGB(255, 0, 0));
    EXPECT_TRUE(IsWindowEnabled(Item(kSmoothEqualsRadio)));

    DropOn(Item(kTranspMapButton), other);  // A map cannot be its own sub-map.
    EXPECT_EQ(WindowText(Item(kTranspMapButton)), "None");
    DropOn(Item(kTranspMapButton), new PlainMap(kBlue));
    EXPECT_EQ(WindowText(Item(kTranspMapButton)), "(Plain)");
    EXPECT_NE(Markers()[2].transpMap, nullptr);

    Click(FindByText(editor.panel.Rollout("Output"), "Invert"));
    EXPECT_EQ(static_cast<TextureOutput*>(other->GetReference(GradientEdge::kOutputRef))->Filter(Grey(1)), Grey(0));
}

TEST_F(BorderEditor, WithoutAMapTheRolloutIsBlankAndChangesNothing) {
    // Taken before the map is detached, because that clears map->paramDlg.
    GradientEdgeDlgProc* rollout = map->paramDlg;
    rollout->SetThing(nullptr);
    EXPECT_EQ(map->paramDlg, nullptr);
    EXPECT_FALSE(IsDlgButtonChecked(Dialog(), kUseBaseMapCheck));
    rollout->ReloadDialog();
    Click(RampWindow(), At(60));
    ChooseItem(Item(kInTypeCombo), 1);
    // The temporary Ref holds the map until the drop is over, so a refused map is deleted and not
    // leaked.
    DropOn(Item(kBaseMapButton), Ref<Texmap>(new PlainMap(kBlue)).Get());
    EXPECT_EQ(Markers(), GradientRampData().markers);

    rollout->SetThing(map);
    Click(RampWindow(), At(60));
    EXPECT_EQ(Markers().size(), 4);
    rollout->SetThing(nullptr);
    editor.Close();
    EXPECT_EQ(LiveControlInterfaces(), 0);
}

TEST_F(BorderEditor, ARolloutWithoutControlsCanBeReloaded) {
    GradientEdgeDlgProc unopened(map, &editor, nullptr);
    GradientEdgeDlgProc* closed = map->paramDlg;
    SendMessageA(Dialog(), WM_CLOSE, 0, 0);
    const int samples = editor.SampleRequests();
    unopened.ReloadDialog();
    closed->ReloadDialog();
    // Each of the two reloads asks for one new sample, although there are no controls to fill.
    EXPECT_EQ(editor.SampleRequests(), samples + 2);
}

TEST_F(BorderEditor, WithNoMarkerSelectedOnlyAMapButtonActs) {
    map->EditRamp([](GradientRampData& ramp) { ramp.ClearSelection(); });
    // A copy, because Markers returns a reference to the live ramp, which would equal itself
    // whatever changed.
    const std::vector<RampMarker> before = Markers();
    TypeValue(Item(kPositionEdit), "0.3");
    ChooseColor(kTranspSwatch, kOrange);
    ChooseItem(Item(kInTypeCombo), 1);
    EXPECT_EQ(Markers(), before);

    // With nothing selected the button falls back on the first marker: it selects it and asks for
    // sub-map 0.
    Click(Item(kBaseMapButton));
    EXPECT_EQ(editor.MapRequests(), (std::vector<MaterialEditor::MapRequest>{{0, map}}));
    EXPECT_EQ(Markers()[0].flags, MARKER_SELECTED);
}

TEST_F(BorderEditor, OpeningAndClosingLeaksNothing) {
    editor.Close();
    // The counts to return to, taken with the editor closed. They need not be 0.
    const int windows = LiveWindows();
    const int gdiObjects = LiveGdiObjects();
    // The middle round closes the dialog ahead of the editor, and the last shows that the rollout
    // opens normally after that.
    for (const bool closedFirst : {false, true, false}) {
        const int samples = editor.SampleRequests();
        editor.Open(map);
        // No release follows on the ramp, so its window goes in the middle of a drag.
        MouseDown(RampWindow(), At(kMiddle));
        EXPECT_EQ(editor.SampleRequests(), samples + 1);
        if (closedFirst) SendMessageA(Dialog(), WM_CLOSE, 0, 0);
        Click(Item(kSmoothCheck));
        editor.Close();

        EXPECT_EQ(LiveWindows(), windows);
        EXPECT_EQ(LiveGdiObjects(), gdiObjects);
        EXPECT_EQ(LiveControlInterfaces(), 0);
        EXPECT_EQ(map->paramDlg, nullptr);
    }
}

}  // namespace
