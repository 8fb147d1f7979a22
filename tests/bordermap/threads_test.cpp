#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "host/driver/renderer.h"
#include "support/border_fixture.h"

namespace {

using namespace standin;

using BorderThreads = BorderTest;

// Every ramp here is one colour from end to end, by way of maps that the next edit deletes. So a sample that saw half
// an edit would have a colour that no ramp has.
TEST_F(BorderThreads, EightShadeOneMapWhileItsRampIsEdited) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 60;
    const auto paint = [&](int round) {
        map->EditRamp([&](GradientRampData& ramp) {
            ramp.markers.assign(1, {.baseMap = new PlainMap(Grey(round % 2))});
            for (int i = round % 7; i >= 0; --i) ramp.DuplicateSelected(1 - 0.1f * i);
        });
    };
    paint(0);

    // The threads also race to make the edge caches, two of them for each node. So they set off together.
    std::vector<Node*> nodes(kThreads / 2);
    for (Node*& instance : nodes) {
        instance = app.scene.AddNode("instance", node->GetObjectRef());
        instance->EvalWorldState(0);
    }

    std::atomic<int> samples = 0, mixed = 0;
    std::latch start(kThreads);
    const auto shade = [&](const std::stop_token& stop, Node* shaded) {
        SampleContext sc(shaded, 0);
        start.arrive_and_wait();
        for (int i = 0; !stop.stop_requested(); ++i) {
            sc.At({0.1f * (i % 100), 50, 0});
            for (const float level : {map->EvalMono(sc), map->EvalNormalPerturb(sc).z}) {
                if (std::abs(level - std::round(level)) > 1e-5f) ++mixed;
            }
            // Relaxed, so that counting does not order the threads and hide a race from the sanitizer.
            samples.fetch_add(1, std::memory_order_relaxed);
        }
    };
    std::vector<std::jthread> threads(kThreads);
    for (int i = 0; i < kThreads; ++i) threads[i] = std::jthread(shade, nodes[i / 2]);

    for (int round = 1; round <= kRounds; ++round) {
        const int before = samples.load(std::memory_order_relaxed);
        while (samples.load(std::memory_order_relaxed) < before + 100) std::this_thread::yield();
        paint(round);
        map->SetSubTexmap(0, new PlainMap(Grey(round % 2)));
        map->rampDistance = 10 - round % 3;
        EXPECT_EQ(PlainMap::living, 2);
    }
    threads.clear();
    EXPECT_EQ(mixed, 0);
}

TEST_F(BorderThreads, ARenderShowsTheBorderAndIsTheSameEveryTime) {
    const auto render = [&] { return RenderScene(app.scene, 0, 96, 64); };
    const Image bordered = render();
    EXPECT_TRUE(render() == bordered);

    node->SetMap(nullptr);
    const Image plain = render();
    EXPECT_EQ(bordered.Pixel(48, 32), plain.Pixel(48, 32));
    int darker = 0;
    for (int x = 0; x < plain.Width(); ++x) darker += GetGValue(bordered.Pixel(x, 32)) < GetGValue(plain.Pixel(x, 32));
    // The row crosses two borders, each a tenth of the square's 75 pixels.
    EXPECT_NEAR(darker, 15, 2);
}

}  // namespace
