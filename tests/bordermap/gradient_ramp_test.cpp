/*
 * Builds colour ramps from lists of markers and checks what they give at chosen positions. A fresh
 * fixture starts with black at 0, grey at 0.5 and white at 1. Level reads the ramp as a sample is
 * shaded, through EvalColor, while ColorAt gives the displayed colour, and the two part near
 * markers and where base maps are used. The later tests edit the list, where one edit can shift
 * the indices that the next one uses.
 */
#include "bordermap/gradient_ramp.h"

#include <gtest/gtest.h>

#include "host/driver/sample_context.h"
#include "support/plain_map.h"

namespace {

using enum FalloffType;

// The falloff levels are rounded to four places, so they can be off by 0.00005.
constexpr float kTolerance = 1e-4f;

class Ramp : public testing::Test {
protected:
    float Level(float x) { return ramp.EvalColor(x, sc).g; }
    void LeaveBlackAndWhite() { ramp.markers.erase(ramp.markers.begin() + 1); }

    std::vector<float> Positions() const {
        std::vector<float> positions;
        for (const RampMarker& marker : ramp.markers) positions.push_back(marker.pos);
        return positions;
    }

    GradientRampData ramp;
    standin::SampleContext sc{nullptr, 0};
};

// A span blends from the colour 0.01 to the left of its first marker. From 0.5 to 1 that start is
// 0.49, so at 0.75 the level is 0.49 + 0.5 * 0.51 = 0.745.
TEST_F(Ramp, EachSpanStartsFromTheColourAStepToItsLeft) {
    const struct {
        float x, rendered, displayed;
    } cases[] = {{-3, 0, 0},
                 {0, 0, 0},
                 {0.00005f, 0, 0.00005f},
                 {0.25f, 0.25f, 0.25f},
                 {0.49995f, 0.5f, 0.49995f},
                 {0.5f, 0.5f, 0.49f},
                 {0.75f, 0.745f, 0.745f},
                 {1, 1, 1},
                 {1.7f, 1, 1}};
    for (const auto& c : cases) {
        // EvalColor snaps to a marker that is very near, so 0.49995 gives 0.5. ColorAt does not,
        // and shows 0.49 even at 0.5.
        EXPECT_NEAR(Level(c.x), c.rendered, 1e-6f) << c.x;
        EXPECT_NEAR(ramp.ColorAt(c.x).g, c.displayed, 1e-6f) << c.x;
        EXPECT_FLOAT_EQ(ramp.EvalColor(c.x, sc).a, 1) << c.x;
    }
}

// The left marker's outType and the right one's inType shape the span together. Linear with NO
// gives the product of x and 1 - x: at 0.25 that is 0.25 * 0.75 = 0.1875. Values outside the enum
// give the linear levels.
TEST_F(Ramp, FalloffsShapeTheSpan) {
    const struct {
        FalloffType out, in;
        float levels[3];
    } cases[] = {
        {Linear, Linear, {0.25f, 0.5f, 0.75f}},
        {Exponential, Exponential, {0.4049f, 0.5f, 0.5951f}},
        {Gamma, Gamma, {0.2255f, 0.5f, 0.7745f}},
        {Solid, Solid, {0.25f, 0.5f, 0.75f}},
        {NO, NO, {0.75f, 0.5f, 0.25f}},
        {Linear, NO, {0.1875f, 0.25f, 0.1875f}},
        {FalloffType{9}, FalloffType{-1}, {0.25f, 0.5f, 0.75f}},
    };
    LeaveBlackAndWhite();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ramp.markers[0].outType = c.out;
        ramp.markers[1].inType = c.in;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(Level(0.25f * (i + 1)), c.levels[i], kTolerance);
            EXPECT_NEAR(ramp.ColorAt(0.25f * (i + 1)).g, c.levels[i], kTolerance);
        }
    }
    EXPECT_EQ(RampFalloff(0.99f, Exponential), 0);
}

// White transparency stops the blend at its start, 0.49. A value of 0.5 halves it: 0.49 + 0.5 *
// 0.5 * 0.51 = 0.6175.
TEST_F(Ramp, TransparencyColourHidesTheSpanButNotTheMarker) {
    ramp.markers[2].transpColor = {1, 1, 1, 0};
    EXPECT_NEAR(Level(0.9f), 0.49f, kTolerance);
    EXPECT_EQ(Level(1), 1);
    ramp.markers[2].transpColor = {0.2f, 0.5f, 0.8f, 0};
    EXPECT_NEAR(Level(0.75f), 0.6175f, kTolerance);
    EXPECT_NEAR(ramp.ColorAt(0.75f).g, 0.6175f, kTolerance);
}

// A white map on the right marker moves the blend halfway on, from 0.5 to 0.75, and one on the
// left moves it halfway back, to 0.25. Together they cancel out.
TEST_F(Ramp, TransparencyMapsBendTheBlend) {
    PlainMap white(Grey(1));
    LeaveBlackAndWhite();
    ramp.markers[1].transpMap = &white;
    EXPECT_FLOAT_EQ(Level(0.5f), 0.75f);
    ramp.markers[0].transpMap = &white;
    EXPECT_FLOAT_EQ(Level(0.5f), 0.5f);
    ramp.markers[1].useTranspMap = false;
    EXPECT_FLOAT_EQ(Level(0.5f), 0.25f);
}

TEST_F(Ramp, ABaseMapInUseReplacesColourAndBumpButIsNotDisplayed) {
    const Point3 east{1, 0, 0};
    PlainMap green({0, 0.5f, 0, 1});
    LeaveBlackAndWhite();
    ramp.markers[1].baseMap = &green;
    EXPECT_EQ(Level(0.5f), 0.25f);
    EXPECT_EQ(ramp.EvalNormalPerturb(0.5f, sc, east), (Point3{0, 0.25f, 0}));
    EXPECT_EQ(ramp.ColorAt(0.5f), Grey(0.5f));

    ramp.markers[1].useBaseMap = false;
    EXPECT_EQ(Level(0.5f), 0.5f);
    EXPECT_EQ(ramp.EvalNormalPerturb(0.5f, sc, east), (Point3{0.5f, 0, 0.5f}));
}

TEST_F(Ramp, EvaluatesAListThatIsOutOfOrderOrHasOneMarker) {
    // The list now runs 0.8, 0.5, 1. Up to 0.8 the first marker's black holds. At 0.9 the span
    // from 0.5 to 1 applies, starting from the black at 0.49, so the level is 0.4 / 0.5 = 0.8.
    ramp.markers[0].pos = 0.8f;
    EXPECT_EQ(Level(0.6f), 0);
    EXPECT_FLOAT_EQ(Level(0.9f), 0.8f);
    ramp.markers.erase(ramp.markers.begin(), ramp.markers.end() - 1);
    EXPECT_EQ(Level(0.3f), 1);
}

// Once sorted, 0.30006 is too near 0.3 and is dropped. 0.30012 is then measured from 0.3, not from
// the dropped marker, and stays.
TEST_F(Ramp, SortingComparesEachMarkerWithTheLastOneKept) {
    ramp.markers = {{.pos = 0.30012f}, {.pos = 0.30006f}, {.pos = 0.3f}, {.pos = 0.1f}};
    ramp.SortMarkers();
    EXPECT_EQ(Positions(), (std::vector{0.1f, 0.3f, 0.30012f}));
}

TEST_F(Ramp, NewMarkersTakeTheirPlaceInOrder) {
    ramp.SetDisplayColors(Grey(0.1f), Grey(0.2f));
    RampMarker expected{.pos = 0.25f, .activeColor = Grey(0.1f), .reactiveColor = Grey(0.2f), .baseColor = Grey(0.9f)};
    EXPECT_EQ(*ramp.AddMarker(0.25f, Grey(0.9f)), expected);

    ramp.SelectMarker(1);
    ramp.markers[1].inType = expected.inType = Gamma;
    expected.pos = 0.75f;
    EXPECT_EQ(*ramp.DuplicateSelected(0.75f), expected);

    // The marker already at 0.5 is returned unchanged, and none is added.
    EXPECT_EQ(ramp.AddMarker(0.5f, Grey(0))->baseColor, Grey(0.5f));
    EXPECT_EQ(Positions(), (std::vector{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(Ramp, DeletionSelectsTheMarkerBeforeAndLeavesTwo) {
    ramp.DeleteMarkerAt(0.8f, 0.04f);
    EXPECT_EQ(ramp.markers.size(), 3u);
    ramp.DeleteMarkerAt(0.98f, 0.04f);
    EXPECT_EQ(ramp.FindFirstWithFlag(MARKER_SELECTED), &ramp.markers[1]);
    // This marker is in reach, but two are left, so it stays.
    ramp.DeleteMarkerAt(0.5f, 0.04f);
    EXPECT_EQ(Positions(), (std::vector{0.0f, 0.5f}));
}

TEST_F(Ramp, FindsTheDraggedMarkerOrElseTheLastOneNear) {
    ramp.markers = {{.pos = 0.1f}, {.pos = 0.895f}, {.pos = 0.905f}};
    EXPECT_EQ(ramp.FindMarkerAt(0.9f, 0.01f), &ramp.markers[2]);
    EXPECT_EQ(ramp.FindMarkerAt(0.5f, 0.01f), nullptr);
    ramp.markers[0].flags = MARKER_DRAGGING;
    // A dragged marker is found at any distance, here from 0.9 although it lies at 0.1.
    EXPECT_EQ(ramp.FindMarkerAt(0.9f, 0.01f), &ramp.markers[0]);
}

TEST_F(Ramp, SelectionFallsBackOnTheFirstMarker) {
    ramp.SelectMarker(7);
    EXPECT_EQ(ramp.FindFirstWithFlag(MARKER_SELECTED), nullptr);
    // This call also changes the ramp: with nothing selected, it selects the first marker.
    EXPECT_EQ(ramp.SelectedIndex(MARKER_SELECTED), 0);
    EXPECT_EQ(ramp.markers[0].flags, MARKER_SELECTED);
    ramp.SelectMarker(2);
    ramp.SelectMarker(-5);
    EXPECT_EQ(ramp.markers, GradientRampData().markers);
}

}  // namespace
