/*
 * Checks which maps the border map refers to, and for how long it keeps them alive. Ramp markers
 * hold the maps, and the sub-map slots and references are numbered from the markers, so an edit to
 * the ramp renumbers them. EditRamp makes the edits, SubMaps reads the slots back, and
 * PlainMap::living shows whether a map was freed once its last marker was gone.
 */
#include <vector>

#include "support/border_fixture.h"

namespace {

using namespace standin;
using Maps = std::vector<Texmap*>;

// Sub-maps follow three other references, so slot i must also be reference 3 + i.
Maps SubMaps(Texmap& map) {
    Maps maps;
    for (int i = 0; i < map.NumSubTexmaps(); ++i) {
        maps.push_back(map.GetSubTexmap(i));
        EXPECT_EQ(map.GetReference(3 + i), maps.back());
    }
    EXPECT_EQ(map.NumRefs(), 3 + map.NumSubTexmaps());
    return maps;
}

// The grey marker has a base map, and the white one a transparency map.
class BorderReferences : public BorderTest {
protected:
    BorderReferences() {
        // Marker i has its base map in slot 2 * i and its transparency map in slot 2 * i + 1, so
        // these are markers 1 and 2.
        map->SetSubTexmap(2, base);
        map->SetSubTexmap(5, transp);
    }

    ~BorderReferences() override {
        // The scene has to go first, so that the map lets go of its marker maps before they are
        // counted.
        app.scene.Clear();
        EXPECT_EQ(PlainMap::living, 0);
    }

    PlainMap* base = new PlainMap(Grey(0.1f));
    PlainMap* transp = new PlainMap(Grey(0.2f));
};

TEST_F(BorderReferences, AreNumberedAndNamed) {
    EXPECT_EQ(map->GetReference(5), base);
    EXPECT_EQ(map->Ramp().markers[1].baseMap, base);
    EXPECT_EQ(map->Ramp().markers[2].transpMap, transp);
    EXPECT_EQ(map->GetReference(9), nullptr);
    EXPECT_EQ(map->GetSubTexmap(6), nullptr);

    std::vector<CStr> names(6);
    for (int i = 0; i < 6; ++i) names[i] = map->SubAnimName(i);
    EXPECT_EQ(names,
              (std::vector<CStr>{"Coordinates", "Parameters", "Output", "Marker color: None", "None", "(Plain)"}));
    EXPECT_EQ(map->SubAnim(0), map->GetTheUVGen());
    EXPECT_EQ(map->SubAnim(1), map->GetParamBlockByID(0));

    GetParamName request;
    // The address of the request travels as the PartID, and the name is written back through it.
    pblock->NotifyDependents(FOREVER, reinterpret_cast<PartID>(&request), REFMSG_GET_PARAM_NAME);
    EXPECT_EQ(request.name, "Marker color");
}

TEST_F(BorderReferences, FollowTheirMarkersThroughEveryEdit) {
    map->EditRamp([](GradientRampData& ramp) { ramp.AddMarker(0.25f, Grey(0)); });
    EXPECT_EQ(SubMaps(*map), (Maps{{}, {}, {}, {}, base, {}, {}, transp}));

    // White moves to 0.1 with its transparency map, which puts grey at index 3. The copy of grey
    // at 0.9 refers to the same base map, not to a new one.
    map->EditRamp([](GradientRampData& ramp) {
        ramp.markers[3].pos = 0.1f;
        ramp.SortMarkers();
        ramp.SelectMarker(3);
        ramp.DuplicateSelected(0.9f);
    });
    EXPECT_EQ(SubMaps(*map), (Maps{{}, {}, {}, transp, {}, {}, base, {}, base, {}}));

    map->EditRamp([](GradientRampData& ramp) { ramp.DeleteMarkerAt(0.5f, 0.01f); });
    // The marker at 0.9 still uses the base map, so deleting the one at 0.5 does not free it.
    EXPECT_EQ(PlainMap::living, 2);
    EXPECT_EQ(ColorInside(9), base->color);

    // Dropped onto another marker, the last one that has the base map is merged away.
    map->EditRamp([](GradientRampData& ramp) {
        ramp.markers[3].pos = 0.25f;
        ramp.SortMarkers();
    });
    EXPECT_EQ(SubMaps(*map), (Maps{{}, {}, {}, transp, {}, {}}));
    EXPECT_EQ(PlainMap::living, 1);
}

TEST_F(BorderReferences, ResetRestoresTheRampButNotTheParameters) {
    map->EditRamp([](GradientRampData& ramp) { ramp.AddMarker(0.25f, Grey(0)); });
    map->SetSubTexmap(0, base);
    map->SetOutputLevel(0, 0.5f);
    EXPECT_EQ(pblock->Count(kBorderMarkerMap), 8);

    map->Reset();
    EXPECT_EQ(map->Ramp().markers, GradientRampData().markers);
    EXPECT_EQ(PlainMap::living, 0);
    // The distance is still 10, so 2.5 is a quarter of the ramp. The output level is back at 1, as
    // 0.5 would have given 0.125.
    EXPECT_EQ(ColorInside(2.5f), Grey(0.25f));
    // The count stays at two for each of the three markers, whatever is asked for.
    pblock->SetCount(kBorderMarkerMap, 40);
    EXPECT_EQ(pblock->Count(kBorderMarkerMap), 6);
}

TEST_F(BorderReferences, AMapThatTheHostDeletesIsNoLongerShaded) {
    EXPECT_EQ(ColorInside(5), base->color);
    base->DeleteMe();
    EXPECT_EQ(ColorInside(5), Grey(0.5f));
}

// A map that shaded itself would never finish. Both ways of setting it are refused: slot 2 keeps
// its old map and slot 0 stays empty.
TEST_F(BorderReferences, AMapCannotBeItsOwnMarkerMap) {
    map->SetSubTexmap(2, map);
    map->EditRamp([&](GradientRampData& ramp) { ramp.markers[0].baseMap = map; });
    EXPECT_EQ(SubMaps(*map), (Maps{{}, {}, base, {}, {}, transp}));
    EXPECT_EQ(ColorInside(0), Grey(0));
}

TEST_F(BorderReferences, ACloneHasItsOwnOfEverythingAndOutlivesItsSource) {
    map->SetName("rim");
    map->SetOutputLevel(0, 2);
    map->InitSlotType(MAPSLOT_ENVIRON);
    map->EditRamp([](GradientRampData& ramp) {
        ramp.SelectMarker(1);
        ramp.DuplicateSelected(0.75f)->flags = MARKER_DRAGGING;
    });

    auto* clone = static_cast<GradientEdge*>(RemapDir().CloneRef(map));
    Texmap* baseClone = clone->GetSubTexmap(2);
    EXPECT_NE(baseClone, base);
    // The markers at 0.5 and 0.75 share one base map, and their clones share one too. So four maps
    // are alive, not five.
    EXPECT_EQ(clone->GetSubTexmap(4), baseClone);
    EXPECT_EQ(PlainMap::living, 4);

    // This releases the source, so the fixture's own pointer moves to the clone as well.
    node->SetMap(map = clone);
    EXPECT_EQ(PlainMap::living, 2);
    EXPECT_EQ(clone->GetFullName(), "rim (VormexBorder)");
    EXPECT_EQ(clone->GetParamBlock(0)->GetFloat(kBorderDistance), 10);
    EXPECT_EQ(clone->LocalRequirements(0), 0u);
    EXPECT_EQ(ColorInside(7.5f), Grey(0.1f) * 2);
    for (const RampMarker& marker : clone->Ramp().markers)
        EXPECT_EQ(marker.flags, marker.pos == 0 ? MARKER_SELECTED : 0);
}

TEST_F(BorderReferences, ValidityIsThatOfTheParametersAndTheMarkerMaps) {
    EXPECT_EQ(map->Validity(0), FOREVER);
    transp->validity = {-5, 500};
    Interval valid{-900, 400};
    map->Update(0, valid);
    EXPECT_EQ(valid, (Interval{-5, 400}));

    // The distance now runs from 10 at time 0 to 30 at time 100. At 50 it is 20 and holds for that
    // instant alone, and Validity also stores it in rampDistance.
    pblock->SetValue(kBorderDistance, 100, 30.0f);
    EXPECT_EQ(map->Validity(50), (Interval{50, 50}));
    EXPECT_EQ(map->rampDistance, 20);
}

}  // namespace
