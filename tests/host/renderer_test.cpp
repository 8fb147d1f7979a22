/*
 * Renders small scenes and checks the middle of the picture, or the whole of it, for depth order,
 * distance from the origin and geometry that cannot be drawn.
 */
#include "host/driver/renderer.h"

#include <set>

#include <gtest/gtest.h>

#include "support/plain_map.h"
#include "support/scenery.h"

namespace {

using namespace standin;

constexpr int kWidth = 120;
constexpr int kHeight = 80;

class Renderer : public testing::Test {
protected:
    // A square about the origin, which its map makes all red or all blue.
    Node* AddSheet(float half, float z, AColor tint) {
        const Mesh mesh = Quad({-half, -half, z}, {half, -half, z}, {half, half, z}, {-half, half, z});
        Node* node = AddMesh(scene, "sheet", mesh);
        node->SetMap(new PlainMap(tint));
        return node;
    }

    // The colours in the middle of the picture.
    std::set<COLORREF> Middle() {
        const Image image = RenderScene(scene, 0, kWidth, kHeight);
        std::set<COLORREF> colors;
        for (int y = -5; y <= 5; ++y) {
            // The 11 by 11 pixels collapse to their distinct colours, so an evenly covered middle
            // gives a set of one.
            for (int x = -5; x <= 5; ++x) colors.insert(image.Pixel(kWidth / 2 + x, kHeight / 2 + y));
        }
        return colors;
    }

    Scene scene;
};

TEST_F(Renderer, ShowsTheNearerNodeAndOfTwoThatCoincideTheLater) {
    // A sheet 0.05 below the first counts as coinciding, so the later one still shows; at 5 below
    // it is hidden.
    const struct {
        float z;
        bool shows;
    } cases[] = {{5, true}, {0, true}, {-0.05f, true}, {-5, false}};
    for (const auto& c : cases) {
        scene.Clear();
        AddSheet(50, 0, {1, 0, 0, 1});
        AddSheet(37, c.z, {0, 0, 1, 1});
        const std::set<COLORREF> colors = Middle();
        // Two colours here would mean that the sheets show through each other in places.
        ASSERT_EQ(colors.size(), 1u) << c.z;
        EXPECT_EQ(GetBValue(*colors.begin()) > 0, c.shows) << c.z;
        EXPECT_EQ(GetRValue(*colors.begin()) > 0, !c.shows) << c.z;
    }
}

TEST_F(Renderer, DrawsASceneFarFromTheOriginAlike) {
    Node* node = AddSheet(50, 0, Grey(1));
    const Image near = RenderScene(scene, 0, kWidth, kHeight);
    node->SetTransform(TransMatrix({500'000, 5'400'000, 0}));
    // Near 5.4e6 a float has steps of 0.5, yet the two pictures must be equal.
    EXPECT_TRUE(RenderScene(scene, 0, kWidth, kHeight) == near);
}

TEST_F(Renderer, LeavesOutWhatCannotBeDrawn) {
    const std::set<COLORREF> backdrop = Middle();
    AddShape(scene, "line", {Ring({}, 10)});
    AddSheet(0, 0, Grey(1));
    AddSheet(10, NAN, Grey(1));
    EXPECT_EQ(Middle(), backdrop);

    AddSheet(10, 0, Grey(NAN));
    // A colour that is not a number comes out as black.
    EXPECT_EQ(Middle(), std::set{RGB(0, 0, 0)});
    AddSheet(3e38f, 0, Grey(1));
    // The sheet's width of 6e38 is beyond a float. Middle returns at least one colour whenever it
    // returns, so what counts is that rendering comes back.
    EXPECT_FALSE(Middle().empty());
}

}  // namespace
