/*
 * Checks that triangulating a planar graph reports failure by an empty result, both under a tight
 * memory cap and for input that cannot be triangulated.
 */
#include "generation/triangulation.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

PlanarGraph Oblong(float width, float height) {
    return {{{0, 0}, {width, 0}, {width, height}, {0, height}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}};
}

// Under the sanitizers, these two also show that a failure leaks nothing.
TEST(Triangulate, GivesUpAtTheMemoryCapWhereverThatFalls) {
    const PlanarGraph sliver = Oblong(10000, 1);
    // Growing by a quarter plus one, 1, 2, 3, 4, 6 and so on, lets the memory run out at many
    // different points before an attempt succeeds.
    std::size_t cap = 1;
    while (cap < 16 * kMegabyte && !Triangulate(sliver, Refinement::kQuality, cap)) cap += cap / 4 + 1;
    EXPECT_GT(cap, kMegabyte);
    EXPECT_LT(cap, 16 * kMegabyte);
}

TEST(Triangulate, ComesBackWhenTriangleWouldExit) {
    EXPECT_FALSE(Triangulate({{{0, 0}, {1, 0}}, {}}, Refinement::kNone, kMegabyte));
    EXPECT_EQ(Triangulate(Oblong(9, 1), Refinement::kNone, kMegabyte).value().triangles.size(), 2);
}

}  // namespace
