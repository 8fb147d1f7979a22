/*
 * Compares BoxTree with a plain loop over all boxes, for trees of 0 to 299 random boxes and 20
 * random queries on each.
 */
#include "generation/box_tree.h"

#include <algorithm>
#include <array>
#include <random>

#include <gtest/gtest.h>

namespace {

// Small whole numbers, so that boxes touch and repeat, and now and then a number that is out of the ordinary.
FBox2 RandomBox(std::mt19937& random) {
    constexpr std::array kOddities{FBox2::kFar, -FBox2::kFar, 3e38f, -3e38f, std::numeric_limits<float>::quiet_NaN()};
    const auto number = [&](unsigned limit) {
        return random() % 50 == 0 ? kOddities[random() % kOddities.size()] : static_cast<float>(random() % limit);
    };
    const Point2 corner{number(20), number(20)};
    // Adds 0, 1 or 2 to each coordinate, so many boxes have no width or no height.
    return {corner, corner + Point2{number(3), number(3)}};
}

TEST(BoxTree, FindsWhatAPlainSearchFinds) {
    std::mt19937 random(1);
    for (int count = 0; count < 300; ++count) {
        std::vector<FBox2> boxes(count);
        std::generate(boxes.begin(), boxes.end(), [&] { return RandomBox(random); });
        const BoxTree tree(boxes);

        for (int query = 0; query < 20; ++query) {
            const FBox2 box = RandomBox(random);
            std::vector<int> expected, found;
            for (int item = 0; item < count; ++item) {
                // A box that does not contain its own pmin, as when a coordinate is NaN or pmax
                // lies below pmin, is not expected to be found.
                if (boxes[item].Contains(boxes[item].pmin) && boxes[item].Overlaps(box)) expected.push_back(item);
            }
            tree.ForEachOverlapping(box, [&](int item) { found.push_back(item); });
            // The tree may report in any order, but an item reported twice still fails.
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, expected) << count << " boxes";
        }
    }
}

}  // namespace
