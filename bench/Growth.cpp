/*
 * Measures whether the heap keeps growing as the player moves from scene to scene, by comparing
 * its size after 20 and after 200 switches in one running game.
 */
#include <malloc.h>

#include "bench/Figures.h"
#include "support/game/GameTest.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/ISceneSwitchService.h"

namespace Bench {
namespace {

using namespace VEK::Pelora;

constexpr int kSceneCount = 3;
constexpr int kLakePass = 2;

/// In use, and without what the fixture itself has recorded.
double HeapMebibytes(Testing::GameTest& game) {
    game.server.ForgetTraffic();
    const auto heap = mallinfo2();
    // Bytes in use from the arenas plus those of blocks mapped on their own, which malloc counts
    // apart.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

Figures MeasureGrowth() {
    Stage<Testing::GameTest> game;
    game.EnterGame([](Testing::GameTest::Player& player) { player.stickers.insert(kLakePass); });
    int switches = 0;
    // `count` is a running total: after `heapAfter(20)`, `heapAfter(200)` makes 180 more switches.
    const auto heapAfter = [&](int count) {
        while (switches < count) {
            // Goes through scenes 2, 3, 1 and round again. 20 and 200 both leave a remainder of 2,
            // so both readings are taken in scene 3 and compare like with like.
            const int sceneId = ++switches % kSceneCount + 1;
            game.Await(Toolbox::Get<ILoadingScreenService>()->ShowAsync(""));
            game.Await(Toolbox::Get<ISceneSwitchService>()->SwitchSceneAsync({.SceneId = sceneId}));
            game.WaitForScene(sceneId);
        }
        return HeapMebibytes(game);
    };
    const double early = heapAfter(20);
    const double late = heapAfter(200);
    return {{"growth_percent", (late / early - 1) * 100, 2, "heap growth from the 20th to the 200th scene switch"},
            {"heap_mib", early, {}, "at the 20th, with the local server in the same process"}};
}

}  // namespace Bench
